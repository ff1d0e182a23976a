/*
 * Turns view commands, wheel turns and mouse events of an OpenGL panel into changes of the
 * device's view state. After a change it rebuilds projection and matrices through ricostruisci, so
 * later pixel-to-point conversions use the new view, and repaints the panel. Press, move and
 * release share the drag flags on FDCOGL and the view's input state (button pressed, anchor, band
 * mode, given line or rectangle). inputFinestraGL runs its own event loop and reads that state to
 * get a rectangle or a line from the user. zoomFinestra builds on it to zoom onto a dragged
 * rectangle.
 */
#include "foundations/gui/ComandiVistaOGL.h"

#include <QEventLoop>

#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TDlgZoomW_OGL.h"
#include "foundations/gui/TFormOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/CursoriSchermo.h"

namespace {

constexpr int kCursoreZoomDinamico = 5;
constexpr int kCursoreRuota = 6;
constexpr int kCursorePan1 = 7;
constexpr int kCursorePan2 = 8;
constexpr int kCursoreCroce = 9;
// Presets in perspective run three projections with the perspective off first.
constexpr int kProiezioniPreliminari = 3;

bool pannelloVisibile(const FDCOGL& d) {
    return d.pannello != nullptr && d.pannello->isVisible();
}

// The matrices are read after the projection is set, so they reflect it.
void ricostruisci(FDCOGL& d) {
    impostaProiezione(d);
    d.leggiMatrici();
}

void ridisegna(FDCOGL& d) {
    if (d.pannello != nullptr) d.pannello->update();
}

// y from the top of the panel to OpenGL window coordinates.
int yFinestra(const FDCOGL& d, int y) {
    // OpenGL counts y from the bottom: with a height of 600, y = 10 from the top becomes 590.
    return d.vista.altezza - y;
}

void impostaCursore(FDCOGL& d, int numero) {
    if (d.pannello != nullptr) d.pannello->setCursor(cursoreSchermo(numero));
}

void cursoreNormale(FDCOGL& d) {
    if (d.pannello != nullptr) d.pannello->unsetCursor();
}

// While input is active and a band is drawn, the band follows a view change.
void bandaDopoCambioVista(FDCOGL& d, bool soloSeMosso) {
    VistaOGL& v = d.vista;
    if (!v.inputAttivo || !(v.input.pulsantePremuto || v.ancoraFissa != 0)) return;
    // With soloSeMosso, a band whose current point has not moved is left as drawn.
    if (soloSeMosso && v.puntoCorrente == v.input.ultimoPunto) return;
    d.cancellaElastico();
    v.aggiornaAncora();
    d.disegnaRettangoloElastico();
    v.input.ultimoPixel = v.pixelCorrente;
    v.input.ultimoPunto = v.puntoCorrente;
}

void zoomRotella(FDCOGL& d, bool piu, QPoint posizioneMouse) {
    if (!pannelloVisibile(d) || !d.vista.zoomMouseAttivo) return;
    const QPoint p = d.pannello->mapFromGlobal(posizioneMouse);
    // A zero size is taken as 1 so the division cannot fail; the pointer goes as a fraction of the
    // panel, e.g. x = 200 on a width of 800 gives 0.25.
    const double w = d.pannello->width() > 0 ? d.pannello->width() : 1;
    const double h = d.pannello->height() > 0 ? d.pannello->height() : 1;
    d.vista.zoomRotella(piu, p.x() / w, p.y() / h);
    ricostruisci(d);
    ridisegna(d);
    // After zooming in the band is always redrawn; after zooming out only when the current point
    // differs from the last one.
    bandaDopoCambioVista(d, !piu);
}

}  // namespace

void rotazioneDefault(FDCOGL& d) {
    d.vista.rotazioneDefault();
}

void vistaPrecedente(FDCOGL& d) {
    d.ripristinaVista();
}

void adattaVista(FDCOGL& d, TFormOGL* finestra) {
    if (finestra == nullptr) return;
    finestra->centraScena();
    finestra->adattaScena();
    // In perspective a second pass starts from the result of the first.
    if (d.vista.prospettiva) {
        finestra->centraScena();
        finestra->adattaScena();
    }
}

void aggiornaVista(FDCOGL& d, TFormOGL* finestra) {
    VistaOGL& v = d.vista;
    auto proiezione = [&] {
        ricostruisci(d);
        if (v.adattaAutomatico) adattaVista(d, finestra);
    };
    // In perspective the projection runs three times with the perspective off, reading the
    // matrices each time, and only then once with it on; the flag is set back before that final
    // pass.
    if (v.prospettiva) {
        v.prospettiva = false;
        for (int i = 0; i < kProiezioniPreliminari; ++i) {
            proiezione();
            d.leggiMatrici();
        }
        v.prospettiva = true;
    }
    proiezione();
}

void comandoVista(FDCOGL& d, TFormOGL* finestra, int tag) {
    VistaOGL& v = d.vista;
    // The view is stored before any tag is handled.
    d.memorizzaVista();
    if (tag == TagVistaOGL::ZoomFinestra) {
        zoomFinestra(d);
    } else if (tag == TagVistaOGL::AdattaVista) {
        adattaVista(d, finestra);
    } else if (VistaOGL::vistaPreimpostata(tag)) {
        // Preset views start from no translation; in perspective the preset and the update run
        // twice.
        v.traslazione[0] = v.traslazione[1] = v.traslazione[2] = 0.0f;
        const int volte = v.prospettiva ? 2 : 1;
        for (int i = 0; i < volte; ++i) {
            v.eseguiComando(tag);
            aggiornaVista(d, finestra);
        }
    } else {
        v.eseguiComando(tag);
    }
    // The anchor is recomputed after every tag, so a band keeps to its 3D point under the new
    // view.
    d.aggiornaAncora();
    if (pannelloVisibile(d)) ricostruisci(d);
    ridisegna(d);
}

void zoomRotellaPiu(FDCOGL& d, Qt::KeyboardModifiers, QPoint posizioneMouse) {
    zoomRotella(d, true, posizioneMouse);
}

void zoomRotellaMeno(FDCOGL& d, Qt::KeyboardModifiers, QPoint posizioneMouse) {
    zoomRotella(d, false, posizioneMouse);
}

int pressioneMouseVista(FDCOGL& d, Qt::MouseButton pulsante, Qt::MouseButtons pulsanti,
                        Qt::KeyboardModifiers tasti, int x, int y) {
    // Returns 1 when the press is taken by point input or the device is busy, 0 otherwise.
    if (d.occupato) return 1;
    VistaOGL& v = d.vista;
    if (d.pannello != nullptr) d.pannello->setFocus();
    y = yFinestra(d, y);
    const bool ctrl = tasti & Qt::ControlModifier;
    const bool shift = tasti & Qt::ShiftModifier;
    const bool alt = tasti & Qt::AltModifier;
    const bool sinistro = pulsante == Qt::LeftButton;
    if (pannelloVisibile(d) && v.zoomMouseAttivo) {
        // The drag start point is recorded here, and later trascina calls move from it.
        v.puntoBoxSottoPixel(x, y, v.puntoTrascinamento[0], v.puntoTrascinamento[1]);
        d.trascinamento = true;
        // A left press during input belongs to the band: the view is not stored and the cursor is
        // left as it is.
        if (!(sinistro && v.inputAttivo)) {
            d.memorizzaVista();
            if (sinistro && !ctrl && !shift && v.ruotaConMouse)
                impostaCursore(d, kCursoreRuota);
            else if (pulsanti & Qt::MiddleButton)
                impostaCursore(d, kCursorePan1);
        }
    }
    if (sinistro && !ctrl && !shift && !alt && v.inputAttivo) {
        v.input.pulsantePremuto = true;
        // Modes 1 (line) and 2 (rectangle) anchor at the pressed pixel, unless a fixed anchor is
        // already set.
        if ((v.input.modoElastico == 1 || v.input.modoElastico == 2) && v.ancoraFissa == 0) {
            v.pixelAncora = {x, y};
            // The band stays on the pressed point when the view changes under it.
            v.pixelAPunto3D(x, y, v.puntoAncora);
        }
        return 1;
    }
    v.input.pulsantePremuto = false;
    return 0;
}

// y is taken by reference and comes back flipped to window coordinates; the result is always 1.
int movimentoMouseVista(FDCOGL& d, Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x, int& y) {
    if (d.occupato) return 1;
    VistaOGL& v = d.vista;
    y = yFinestra(d, y);
    const bool ctrl = tasti & Qt::ControlModifier;
    const bool shift = tasti & Qt::ShiftModifier;
    const bool alt = tasti & Qt::AltModifier;
    const bool sinistro = pulsanti & Qt::LeftButton;
    const bool altri = pulsanti & (Qt::MiddleButton | Qt::RightButton);
    const bool bandaInCorso = v.inputAttivo && (v.input.pulsantePremuto || v.ancoraFissa != 0);
    bool vistaCambiata = false;
    if (pannelloVisibile(d) && v.zoomMouseAttivo && pulsanti != Qt::NoButton) {
        d.trascinamento = true;
        d.trascinato = true;
        bool mossa = true;
        // Rotation: a plain left drag outside a band, or an Alt left drag during one. mossa =
        // false keeps the pan below from also running.
        if (sinistro && ((!ctrl && !shift && !bandaInCorso) || (alt && bandaInCorso))) {
            if (v.ruotaConMouse) {
                impostaCursore(d, kCursoreRuota);
                vistaCambiata = v.trascina(TrascinamentoOGL::Ruota, x, y);
                d.ruotato = vistaCambiata;
            }
            mossa = false;
        } else if (sinistro && shift) {
            impostaCursore(d, kCursoreZoomDinamico);
            vistaCambiata = v.trascina(TrascinamentoOGL::Zoom, x, y);
            mossa = false;
        }
        // Pan: middle or right drag outside input, or Ctrl left drag.
        if (mossa && ((altri && !v.inputAttivo) || (sinistro && ctrl))) {
            impostaCursore(d, kCursorePan2);
            vistaCambiata = v.trascina(TrascinamentoOGL::Sposta, x, y);
        }
        if (vistaCambiata) {
            ricostruisci(d);
            ridisegna(d);
        }
    }
    if (v.inputAttivo && !ctrl && !shift && !alt) {
        v.pixelCorrente = {x, y};
        // A pixel that gives no 3D point ends the tracking for this move.
        if (!v.pixelAPunto3D(x, y, v.puntoCorrente)) return 1;
        if (v.snap) {
            v.arrotondaSnap(v.puntoCorrente.x, v.puntoCorrente.y, v.puntoCorrente.z);
            // After snapping, the pixel is recomputed from the snapped point so the band ends
            // exactly on it.
            v.pixelCorrente = v.punto3DAPixel(v.puntoCorrente.x, v.puntoCorrente.y, v.puntoCorrente.z);
        }
        // The same point under an unchanged view needs no redraw.
        if (!vistaCambiata && v.puntoCorrente == v.input.ultimoPunto) return 1;
        if (v.input.pulsantePremuto || v.ancoraFissa != 0) {
            d.cancellaElastico();
            if (vistaCambiata) v.aggiornaAncora();
            d.disegnaRettangoloElastico();
        }
        v.input.ultimoPixel = v.pixelCorrente;
        v.input.ultimoPunto = v.puntoCorrente;
    }
    return 1;
}

// Returns false when the release belongs to a band of point input, true otherwise.
bool rilascioMouseVista(FDCOGL& d, Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y,
                        bool& clickDestro) {
    VistaOGL& v = d.vista;
    cursoreNormale(d);
    d.trascinamento = false;
    y = yFinestra(d, y);
    bool risultato = true;
    if (pulsante == Qt::RightButton) {
        // A right release asks the input loop to end; it counts as a click only if no drag
        // happened since the press.
        v.input.richiestaAnnullo = true;
        if (!d.trascinato) clickDestro = true;
    } else if (v.inputAttivo && (v.input.pulsantePremuto || v.ancoraFissa != 0)) {
        const bool tastiPremuti = tasti & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        // A release on the anchor pixel gives a point (puntoDato) but no line or rectangle.
        const bool lontanoDaAncora = x != v.pixelAncora.x || y != v.pixelAncora.y;
        // Another button, or a held modifier, only erases the band.
        if (pulsante != Qt::LeftButton || tastiPremuti) {
            if (lontanoDaAncora) d.cancellaElastico();
        } else {
            v.input.pulsantePremuto = false;
            v.input.rettangoloDato = false;
            v.input.lineaData = false;
            if (lontanoDaAncora) {
                v.pixelCorrente = {x, y};
                if (v.input.modoElastico == 2) v.input.rettangoloDato = true;
                if (v.input.modoElastico == 1) v.input.lineaData = true;
                d.cancellaElastico();
            }
            v.input.puntoDato = true;
        }
        risultato = false;
    }
    ridisegna(d);
    d.trascinato = false;
    return risultato;
}

void centraSuPunto(FDCOGL& d, int px, int py) {
    d.vista.centraSuPunto(px, py);
    ricostruisci(d);
}

void adattaRettangolo(FDCOGL& d, int x1, int x2, int y1, int y2) {
    d.vista.adattaRettangolo(x1, x2, y1, y2);
    ricostruisci(d);
}

// Returns 2 at once without a visible panel. Anchor, fixed anchor, snap, device mode and, when
// nested, the whole input state are saved before the loop and put back after it.
int inputFinestraGL(FDCOGL& d, int& x1, int& x2, int& y1, int& y2, int modo, const std::string& titolo,
                    const std::string& messaggio) {
    VistaOGL& v = d.vista;
    // Without a panel on the screen there is nothing to point at.
    if (!pannelloVisibile(d)) return 2;
    const int valori[4] = {x1, x2, y1, y2};
    const int ancoraFissaSalvata = v.ancoraFissa;
    v.ancoraFissa = 0;
    // A call made while input is already active keeps the cross cursor and restores the outer
    // input state at the end.
    const bool annidato = v.inputAttivo;
    StatoInputOGL salvato;
    if (annidato) v.salvaStatoInput(salvato);
    v.azzeraInput();
    if (!annidato) {
        v.inputAttivo = true;
        impostaCursore(d, kCursoreCroce);
    }
    int risultato = 1;
    d.snapSalvato = v.snapAttivo();
    v.impostaSnap(false);
    const PuntoPixel ancoraSalvata = v.pixelAncora;

    TDlgZoomW_OGL& prompt = TDlgZoomW_OGL::istanza();
    prompt.collega(d.proprietario, &d);
    prompt.impostaTesti(modo, titolo, messaggio);
    // impostaModo returns the mode it replaces, which is put back after the loop.
    const int modoSalvato = d.impostaModo(0);
    if (modo == 1)
        v.elasticoLinea();
    else
        v.elasticoRettangolo();
    prompt.mostra();
    v.input.puntoDato = false;
    v.input.richiestaAnnullo = false;

    QEventLoop ciclo;
    for (;;) {
        // Waits up to 50 ms for events, then checks the flags the mouse handlers set.
        ciclo.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // A window closed meanwhile ends the input.
        if (v.input.richiestaAnnullo || !pannelloVisibile(d)) {
            prompt.fine = 1;
            v.input.richiestaAnnullo = false;
        }
        if (prompt.fine != 0) {
            risultato = v.input.rettangoloDato && v.input.lineaData ? 1 : 2;
            break;
        }
        if (v.input.rettangoloDato || v.input.lineaData) {
            const bool rettangolo = v.input.rettangoloDato;
            v.input.rettangoloDato = v.input.lineaData = false;
            // The anchor becomes the second point and the current pixel the first. A rectangle is
            // ordered so x1 ≥ x2 and y1 ≥ y2: anchor (100, 50) and current (40, 80) give x1 = 100,
            // x2 = 40, y1 = 80, y2 = 50.
            x2 = v.pixelAncora.x;
            y2 = v.pixelAncora.y;
            x1 = v.pixelCorrente.x;
            y1 = v.pixelCorrente.y;
            if (rettangolo) {
                if (x1 < x2) std::swap(x1, x2);
                if (y1 < y2) std::swap(y1, y2);
            }
            // A result with no width or no height (a horizontal line too) gives back the caller's
            // values, though the result is still 1.
            if (x1 == x2 || y1 == y2) {
                x1 = valori[0];
                x2 = valori[1];
                y1 = valori[2];
                y2 = valori[3];
            }
            risultato = 1;
            break;
        }
    }

    v.impostaSnap(d.snapSalvato);
    v.pixelAncora = ancoraSalvata;
    v.ancoraFissa = ancoraFissaSalvata;
    d.impostaModo(modoSalvato);
    d.cancellaElastico();
    if (!annidato) {
        v.inputAttivo = false;
        cursoreNormale(d);
    } else {
        v.ripristinaStatoInput(salvato);
    }
    prompt.nascondi();
    // The band mode is cleared last, so later moves draw no band.
    v.input.modoElastico = 0;
    return risultato;
}

void zoomFinestra(FDCOGL& d) {
    d.zoomFinestraInCorso = true;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Centres on the rectangle's midpoint, then fits it: x from 40 to 100 centres at 70.
    if (inputFinestraGL(d, x1, x2, y1, y2, 0, "", "") == 1 && x1 != x2 && y1 != y2) {
        centraSuPunto(d, (x1 + x2) / 2, (y1 + y2) / 2);
        adattaRettangolo(d, x1, x2, y1, y2);
    }
    d.zoomFinestraInCorso = false;
}
