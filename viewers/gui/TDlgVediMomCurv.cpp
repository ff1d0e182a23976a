#include "viewers/gui/TDlgVediMomCurv.h"

#include <GL/gl.h>

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundations/gui/ComandiVistaOGL.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/GestoreBarre.h"
#include "platform/gui/GruppoRadio.h"
#include "reports/ImmagineRtf.h"
#include "viewers/gui/ComandiVisualizzatori.h"
#include "viewers/gui/TDlgParamVisibDom.h"

namespace {

constexpr int kTagVistaPianta = 1790;
constexpr int kChiaveTitolo = 29975;
constexpr int kChiaveCurve = 29976;

}  // namespace

TDlgVediMomCurv::TDlgVediMomCurv(const ContestoVisualizzatore& contesto, QWidget* owner)
    : VistaMomCurv(contesto), FormVisualizzatore(owner, this) {
    for (const ComandoDominio& c : comandiVisualizzatore())
        if (flagVista(c.tag) != nullptr && !interruttoreAttivo(c.tag))
            for (const char* nome : {c.menu, c.pulsante}) BarreStrumenti2->voce(nome)->setEnabled(false);
    // The window is the diagram's, not the domain's: its own title, and no
    // domain type to choose (the stored type stays as it is).
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    sezioneAiuto = ImpostazioniDominio::kSezioneAiutoMomCurv;
    GroupBoxSinComb->setTitle(qs(testoMessaggio(kChiaveCurve)));
    RadioGroupTipoDom->setEnabled(false);
    RadioGroupTipoDom->hide();
    adattaPannello();
    // The bars are laid out at once: an animated layout resizes the view
    // while the window opens, and every resize paints the whole diagram.
    setAnimated(false);
}

TDlgVediMomCurv::~TDlgVediMomCurv() {
    FormDestroy();
}

bool TDlgVediMomCurv::interruttoreAttivo(int tag) {
    switch (tag) {
        case 1497:  // readout label
        case 1498:  // values at the marked points of every curve
        case 1508:  // grid
        case 1512:  // grid numbers
            return true;
        default: return false;
    }
}

void TDlgVediMomCurv::dopoImpostazioni() {
    if (proprietario != nullptr)
        installaModelloExcelIn(cartellaProgramma() + VistaDominio::kModelloExcel);
}

void TDlgVediMomCurv::showEvent(QShowEvent* e) {
    const bool prima = !mostrata;
    if (!prima) {
        FormVisualizzatore::showEvent(e);
        return;
    }
    // While the window opens its view is resized a few times (the geometry,
    // the panel filled, the bars), and each resize paints at once: until the
    // layout has settled only the background is painted, then the diagram
    // once.
    soloSfondo = true;
    FormVisualizzatore::showEvent(e);
    vistaPiana();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    soloSfondo = false;
    ridisegna();
}

std::array<int, 4> TDlgVediMomCurv::marginiScena() const {
    // The scene's texts: the moments' values 50 pixels left of their axis,
    // the curvatures' 16 below theirs, the names and the acting moment's
    // label 4 past the axes' ends.
    const QFontMetrics m(fdc->fontTesto());
    const int nome = std::max(m.horizontalAdvance(QStringLiteral("chi (1/m)")),
                              m.horizontalAdvance(QString::fromStdString(testoMomentoAgente())));
    return {50 + 4, 4 + nome + 4, 16 + m.descent() + 4, 4 + m.ascent() + 4};
}

void TDlgVediMomCurv::vistaPiana() {
    VistaOGL& v = fdc->vista;
    v.traslazione[0] = v.traslazione[1] = v.traslazione[2] = 0.0f;
    abilitaComandi3D(false);
    comandoVista(*fdc, this, kTagVistaPianta);
    adattaScena();
    ridisegna();
}

bool TDlgVediMomCurv::stampaRelazione() {
    if (proprietario == nullptr) return false;
    ImmagineRtf immagine;
    bool conImmagine = false;
    const QImage vista = risultatiValidi ? immagineVista() : QImage();
    if (!vista.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (vista.save(&buffer, "PNG"))
            conImmagine = immagineDaByte(std::vector<std::uint8_t>(png.begin(), png.end()), immagine);
    }
    if (!scriviRelazione(conImmagine ? &immagine : nullptr)) return false;
    proprietario->apriRelazioneInEditor(percorsoRelazione());
    return true;
}

void TDlgVediMomCurv::impostaEtichetteCurve() {
    const QString f = QString::fromStdString(etichettaForza), m = f + QStringLiteral("m");
    LabelNS->setText(QStringLiteral("N (") + f + QStringLiteral("):"));
    LabelMxS->setText(QString::fromUtf8("\xcf\x87y (1/m):"));
    LabelMyS->setText(QStringLiteral("My (") + m + QStringLiteral("):"));
    LabelNR->setText(QString::fromUtf8("\xcf\x87u (1/m):"));
    LabelMxR->setText(QStringLiteral("Mu (") + m + QStringLiteral("):"));
    LabelMyR->setText(QString::fromUtf8("\xcf\x87u/\xcf\x87y:"));
    LabelSollS->setText(QStringLiteral("MS (") + m + QStringLiteral("):"));
    // Mu once: the resistance row of the domain's panel is not used here.
    LabelResR->setVisible(false);
    EditR->setVisible(false);
}

void TDlgVediMomCurv::RadioGroupSistemaClick(QObject* sender) {
    const int indice = RadioGroupSistema->indice();
    if (sender == RadioGroupSistema && indice == sistemaRiferimento) return;
    sistemaRiferimento = indice;
    if (!inApertura) scriviImpostazioni();
    const int r = ricostruisciDati();
    // Without results of this run nothing is shown or said of the combinations.
    GroupBoxSinComb->setVisible(risultatiValidi && !curve.empty());
    GroupBoxVerNrd->setVisible(risultatiValidi);
    impostaEtichetteCurve();
    if (r == 0) {
        ridisegna();
        return;
    }
    if (!inApertura) {
        ComboBoxCombiChange();
        riempiRiepilogo();
    }
    ridisegna();
}

bool TDlgVediMomCurv::opzioniVisualizzazione() {
    TDlgParamVisibDom d(this, this, proprietario, etichettaForza);
    if (d.exec() != 1) return false;
    scriviImpostazioni();
    ridisegna();
    return true;
}

void TDlgVediMomCurv::disegnaDominio() {
    coloreSfondoGL(coloreSfondo);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (soloSfondo) return;
    if (ComboBoxCombi != nullptr) combCorrente = std::max(ComboBoxCombi->currentIndex(), 0);
    const StatoScena stato{*this, combCorrente, {}};
    // The scene and its arrays are made once per change of data or settings.
    const ScenaDominio& scena = scenaDaDisegnare(stato, [this](ScenaDominio& s) { costruisciScena(s); });
    disegnaScena(*fdc, scena, scenaPreparata());
}
