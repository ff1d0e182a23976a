/*
 * Gives OpenGL windows their shared wiring. A panel is made only when the display can create a
 * context; otherwise the user is told and null is returned. `collegaPannello` connects each panel
 * signal to the device functions, and `comandoVistaOGL` and `vistaPrecedenteOGL` change the view
 * and then write the viewpoint file.
 */
#include "foundations/gui/TFormOGL.h"

#include <GL/gl.h>

#include <QPointer>
#include <QTimer>

#include "foundations/Messaggi.h"
#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"

namespace {
constexpr int kChiaveContestoMancante = 29499;
}  // namespace

TFormOGL::TFormOGL(QWidget* owner) : QMainWindow(owner) {}

void segnalaContestoOpenGLMancante() {
    errore(kChiaveContestoMancante);
}

// The availability probe runs before the panel exists, because a panel made without OpenGL cannot
// be composed into its window.
TOpenGLLumoPanel* TFormOGL::creaPannelloOGL(QWidget* genitore) {
    if (TOpenGLLumoPanel::openGLDisponibile()) return new TOpenGLLumoPanel(genitore);
    segnalaContestoOpenGLMancante();
    return nullptr;
}

void TFormOGL::collegaPannello(TOpenGLLumoPanel* pannello, FDCOGL& d, std::function<void()> disegnaScena,
                               std::function<std::string()> cartellaVista,
                               std::function<bool()> fotogrammaAttuale, std::function<void(MotoMouse)> moto) {
    if (pannello == nullptr) return;
    // The lambdas keep this raw pointer, so the device must live as long as the panel; the
    // connections end with the panel, which is their context object.
    FDCOGL* dp = &d;
    QObject::connect(pannello, &TOpenGLLumoPanel::inizializzazione, pannello, [dp] {
        inizializzaGL(*dp);
        dp->vista.boxAttivo = true;
    });
    QObject::connect(pannello, &TOpenGLLumoPanel::ridimensionato, pannello,
                     [dp](int, int) { ridimensionaVista(*dp); });
    QObject::connect(pannello, &TOpenGLLumoPanel::mostrato, pannello, [dp, pannello] {
        rotazioneDefault(*dp);
        dp->pronto = 1;
        // The context is made when the panel first shows with a size; a
        // panel that still has none afterwards never will.
        QPointer<TOpenGLLumoPanel> p(pannello);
        QTimer::singleShot(0, pannello, [p] {
            if (p && p->isVisible() && !p->size().isEmpty() && !p->contestoPronto() &&
                !p->property("contestoSegnalato").toBool()) {
                p->setProperty("contestoSegnalato", true);
                segnalaContestoOpenGLMancante();
            }
        });
    });
    QObject::connect(pannello, &TOpenGLLumoPanel::disegno, pannello, [dp, disegnaScena, fotogrammaAttuale] {
        dp->aggiornaArea();
        glViewport(0, 0, dp->vista.larghezza, dp->vista.altezza);
        impostaProiezione(*dp);
        // The matrices are read before the kept-frame check, so the device's matrices match the
        // projection even when the old frame is reused.
        dp->leggiMatrici();
        if (fotogrammaAttuale && fotogrammaAttuale()) return;
        // Order matters: clear, queued texts, the scene, and the rubber band last so it lies over
        // the scene.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        dp->inviaTestiInAttesa();
        if (disegnaScena) disegnaScena();
        dp->ridisegnaElastico();
    });
    QObject::connect(pannello, &TOpenGLLumoPanel::rotella, pannello,
                     [dp, moto](int angolo, Qt::KeyboardModifiers tasti, QPoint globale) {
                         // The view values are compared before and after, so a wheel turn that
                         // leaves them unchanged (or an angle of 0) tells `moto` nothing.
                         const ValoriVistaOGL prima = dp->vista.valoriVista();
                         if (angolo > 0) zoomRotellaPiu(*dp, tasti, globale);
                         if (angolo < 0) zoomRotellaMeno(*dp, tasti, globale);
                         if (moto && dp->vista.valoriVista() != prima) moto(MotoMouse::Rotella);
                     });
    QObject::connect(pannello, &TOpenGLLumoPanel::mousePremuto, pannello,
                     [dp](Qt::MouseButton b, Qt::MouseButtons bs, Qt::KeyboardModifiers t, int x, int y) {
                         pressioneMouseVista(*dp, b, bs, t, x, y);
                     });
    QObject::connect(pannello, &TOpenGLLumoPanel::mouseMosso, pannello,
                     [dp, moto](Qt::MouseButtons bs, Qt::KeyboardModifiers t, int x, int y) {
                         const ValoriVistaOGL prima = dp->vista.valoriVista();
                         movimentoMouseVista(*dp, bs, t, x, y);
                         if (moto && dp->vista.valoriVista() != prima) moto(MotoMouse::Trascinamento);
                     });
    QObject::connect(pannello, &TOpenGLLumoPanel::mouseRilasciato, pannello,
                     [dp, cartellaVista, moto](Qt::MouseButton b, Qt::KeyboardModifiers t, int x, int y) {
                         bool clickDestro = false;
                         // The viewpoint file is written only when `rilascioMouseVista` returns
                         // true and a folder callback was given. `Rilascio` is sent on every
                         // release either way.
                         if (rilascioMouseVista(*dp, b, t, x, y, clickDestro) && cartellaVista)
                             dp->scriviVista(cartellaVista(), dp->vista.nomeVista);
                         if (moto) moto(MotoMouse::Rilascio);
                     });
}

void TFormOGL::comandoVistaOGL(FDCOGL& d, int tag, const std::string& cartellaVista) {
    comandoVista(d, this, tag);
    d.scriviVista(cartellaVista, d.vista.nomeVista);
}

void TFormOGL::vistaPrecedenteOGL(FDCOGL& d, const std::string& cartellaVista) {
    // The projection and matrices are refreshed at once for the restored view. With no panel
    // nothing is repainted, but the file is still written.
    vistaPrecedente(d);
    impostaProiezione(d);
    d.leggiMatrici();
    if (d.pannello != nullptr) d.pannello->update();
    d.scriviVista(cartellaVista, d.vista.nomeVista);
}
