// The per-combination panel and its summary, the pointer's readout over the
// view and the once-only mouse hint.
#include "viewers/gui/FormVisualizzatore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

#include "foundations/Dialoghi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/TOpenGLLumoPanel.h"
#include "foundations/gui/Testo.h"
#include "viewers/VistaBase.h"
#include "viewers/gui/ComandiVisualizzatori.h"

namespace {

constexpr int kChiaveSuggerimentoMouse = 10438;
// The readout label stands this many pixels away from the pointer.
constexpr int kSpostamentoLettura = 10;  // pixels

// A read-only field wide enough for its whole text: the panel widens with it.
void adattaCampo(QLineEdit* e) {
    // The needed width is the text's advance plus two frame widths, the text margins and 8. With a
    // 100-pixel text, a frame of 2 and no margins, that is 112. The minimum width only ever grows,
    // so it never shrinks back for a shorter text.
    const int cornice = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    const QMargins m = e->textMargins();
    const int serve = e->fontMetrics().horizontalAdvance(e->text()) + 2 * cornice + m.left() + m.right() + 8;
    if (e->minimumWidth() < serve) e->setMinimumWidth(serve);
}

// letturaVista receives this function together with the VistaOGL as its context, to bring scene
// points to window pixels. It returns false when the point cannot be projected.
bool proiettaFinestra(void* contesto, const Punto3D& p, double& x, double& y) {
    PuntoFinestra f;
    if (!static_cast<const VistaOGL*>(contesto)->modelloAFinestra(p.x, p.y, p.z, f)) return false;
    x = f.x;
    y = f.y;
    return true;
}

}  // namespace

void FormVisualizzatore::Timer1Timer() {
    // verificaFileSegnale answers 1 while the marker is missing.
    ServiziProgramma* proprietario = vista->proprietario;
    // The marker is created before the message is shown, so later openings find it and stay
    // silent.
    if (proprietario == nullptr || proprietario->verificaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse) == 0)
        return;
    proprietario->creaFileSegnale(ImpostazioniDominio::kFileSegnaleMouse);
    dialoghi().box({kChiaveSuggerimentoMouse, "Info", "", Mb::Ok | Mb::IconAsterisk});
}

void FormVisualizzatore::ComboBoxCombiChange() {
    // The readout is hidden only when it belongs to the combination and the combination actually
    // changes. A -1 index counts as combination 0.
    if (letturaDellaCombinazione() && vista->combCorrente != std::max(ComboBoxCombi->currentIndex(), 0))
        nascondiLettura();
    vista->combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    // pannelloVista receives the raw index, which may be -1.
    const PannelloCombinazione p = pannelloVista(ComboBoxCombi->currentIndex());
    LabelVerifComb->clear();
    // When the panel is not shown, the fields keep their previous text and only the verification
    // label is cleared.
    if (!p.mostra) return;
    LabelTipoVer->setText(qs(p.tipo));
    const std::pair<QLineEdit*, const std::string*> campi[] = {
        {EditNS, &p.nS}, {EditMxS, &p.mxS}, {EditMyS, &p.myS}, {EditNR, &p.nR}, {EditMxR, &p.mxR},
        {EditMyR, &p.myR}, {EditS, &p.s},   {EditR, &p.r},     {EditRsuS, &p.rSuS}};
    for (const auto& [campo, testo] : campi) {
        campo->setText(qs(*testo));
        // The cursor is put at 0 so each field shows the start of its text.
        campo->setCursorPosition(0);
        adattaCampo(campo);
    }
    // An empty safety caption leaves the label's previous text.
    if (!p.etichettaSicurezza.empty()) LabelSic->setText(qs(p.etichettaSicurezza));
    coloraEtichetta(LabelVerifComb, p.verifica);
    coloraEtichetta(LabelVerifEcc, p.eccentricita);
    coloraEtichetta(LabelVerifEcc2, p.eccentricita2);
    adattaPannello();
    ridisegna();
}

void FormVisualizzatore::SpeedButtonCombiSinClick() {
    if (!combinazioniVisibili()) return;
    // The previous combination is computed from the current index and the count. The panel is then
    // refilled by calling ComboBoxCombiChange directly.
    ComboBoxCombi->setCurrentIndex(VistaDominio::combinazionePrecedente(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void FormVisualizzatore::SpeedButtonCombiDesClick() {
    if (!combinazioniVisibili()) return;
    ComboBoxCombi->setCurrentIndex(VistaDominio::combinazioneSuccessiva(ComboBoxCombi->currentIndex(), ComboBoxCombi->count()));
    ComboBoxCombiChange();
}

void FormVisualizzatore::riempiRiepilogo() {
    const RiepilogoDominio r = riepilogoVista();
    LabelVerCombTotali->setVisible(r.totaliVisibile);
    if (r.totaliVisibile) coloraEtichetta(LabelVerCombTotali, r.totali);
    EditNrd->setText(qs(r.nrd));
    EditNrd->setCursorPosition(0);
    adattaCampo(EditNrd);
    coloraEtichetta(LabelVerifNrd, r.verificaNrd);
    adattaPannello();
}

void FormVisualizzatore::nascondiLettura() {
    if (PannelloStato != nullptr) PannelloStato->clear();
    // When the label is already hidden there is nothing to redraw.
    if (StaticText1 == nullptr || !StaticText1->isVisible()) return;
    StaticText1->hide();
    ridisegna();  // without the readout's mark
}

void FormVisualizzatore::letturaMouse(int x, int y) {
    if (StaticText1 == nullptr || OpenGLLumoPanel1 == nullptr) return;
    VistaOGL& v = fdc->vista;
    if (v.input.modoElastico == 2 && v.input.pulsantePremuto) return;  // a zoom window is being drawn
    const int altezza = OpenGLLumoPanel1->height();
    // The panel's y runs downward and the device's upward. With a height of 400, a pointer at y 10
    // becomes 390.
    const double yb = altezza - y;
    Punto3D p;
    // A pixel with no scene point leaves the status bar and the label as they are.
    if (!fdc->pixelAPunto3D(x, yb, p)) return;
    PannelloStato->setText(qs(coordinateVista(p.x, p.y, p.z)));
    // With the label option off, only the status bar shows the coordinates.
    if (!vista->vediEtichetta) return;
    const LetturaDominio l = letturaVista(x, yb, proiettaFinestra, &v);
    if (!l.trovata) {
        StaticText1->hide();
        return;
    }
    StaticText1->setText(qs(l.testo));
    StaticText1->adjustSize();
    // The label goes right of the pointer unless it would pass the panel's edge, in which case it
    // goes left. With a width of 500, x 450 and a label 80 wide: 460 + 80 > 500, so the label is
    // placed at 450 - 80 - 10 = 360.
    int sinistra = x + kSpostamentoLettura;
    if (sinistra + StaticText1->width() > OpenGLLumoPanel1->width())
        sinistra = x - StaticText1->width() - kSpostamentoLettura;
    // The label goes above the pointer. If that would be off the top, it goes 20 pixels below the
    // pointer instead.
    int alto = y - StaticText1->height() - kSpostamentoLettura;
    if (alto < 0) alto = y + kSpostamentoLettura + kSpostamentoLettura;  // below the pointer near the top edge
    StaticText1->move(sinistra, alto);
    StaticText1->show();
    // The viewer's hook runs only after the label shows a point that was found.
    dopoLettura(l);
}
