#include "model/gui/TDlgInputDatiSez.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "foundations/FDC.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgElabSez.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 11071;
constexpr int kChiaveGruppoForma = 11077;
constexpr int kChiavePrimoTipo = 11078;  // one caption a type, 14 in all
constexpr int kNumTipi = 14;
constexpr int kChiaveElabora = 11162;
constexpr int kChiaveAnnullaModifiche = 11102;
constexpr int kChiaveSalvaDefault = 10271;
constexpr int kChiaveSuggerimentoSalvaDefault = 10270;
constexpr int kChiaveRotazione = 11105;
constexpr int kChiaveGradi = 11106;

// Captions of the vertex tools, in the order of their tags 1 to 7.
constexpr int kChiaviVertici[] = {11138, 11139, 11140, 11192, 11142, 11195, 11194};
constexpr std::size_t kNumStrumentiVertici = std::size(kChiaviVertici);

// Error boxes of the checks.
constexpr int kErrDimensioni = 10357;
constexpr int kErrSpessoriOrizzontali = 10358;
constexpr int kErrSpessoriVerticali = 10359;
constexpr int kErrSpessore = 10355;
constexpr int kErrNumeroLati = 10360;
constexpr int kErrAltezzaAla = 10361;
constexpr int kErrLarghezzaAli = 10362;
constexpr int kErrSommaAli = 10365;
constexpr int kErrNegative = 10364;
constexpr int kErrAltezzaPiede = 10366;

// The first design code of the family that asks for the minimum wall of a generic outline.
constexpr int kPrimaNormaAmericana = 71;
// A rectangle whose sides differ by less than this is made just not square.
constexpr double kScartoQuadrato = 1e-6;
// A dimension typed as zero.
constexpr double kDimensioneNulla = 1.0;
// Most sides the OK accepts for the regular polygons.
constexpr int kMaxLatiAccettati = 100;

// Ranges shown in the hints.
constexpr double kMin = 0.01;
constexpr double kMax300 = 300.0;
constexpr double kMax500 = 500.0;
constexpr double kMax800 = 800.0;
constexpr double kMax1000 = 1000.0;
constexpr double kMaxRotazione = 360.0;
constexpr double kMinDiametro = 1.0;
constexpr double kMinSpesMin = 0.1;
constexpr int kLunghezzaLati = 4;

// Tags of the tool buttons.
namespace Tag {
constexpr int Aggiungi = 1;
constexpr int Modifica = 2;
constexpr int Elimina = 3;
constexpr int EliminaTutti = 4;
constexpr int Chiudi = 5;
constexpr int Importa = 6;
constexpr int Griglia = 7;
constexpr int Elabora = 8;
constexpr int AnnullaModifiche = 9;
}  // namespace Tag

// Top of the window while a tool runs: out of sight.
constexpr int kTopFuoriVista = 10000;
// The view-settings file of the work folder.
constexpr const char* kVistaDati = "dati";

QString testo(int chiave) {
    return qs(testoMessaggio(chiave));
}

QString conCm(int chiave) {
    return testo(chiave) + " (cm):";
}

bool positivi(std::initializer_list<double> valori) {
    for (double v : valori)
        if (!(v > 0.0)) return false;
    return true;
}

}  // namespace

TDlgInputDatiSez::TDlgInputDatiSez(QWidget* owner)
    : QDialog(owner),
      ButtonOk(new QPushButton(this)),
      ButtonCancel(new QPushButton(this)),
      ButtonHelp(new QPushButton(this)),
      ButtonElab(new QPushButton(this)),
      GroupBoxFor(new QGroupBox(this)),
      ComboBoxFor(new QComboBox(GroupBoxFor)),
      ButtonSalvaDef(new QPushButton(this)),
      ButtonAggVert(new QPushButton(this)),
      ButtonModifVert(new QPushButton(this)),
      ButtonElimVert(new QPushButton(this)),
      ButtonElimTuttVert(new QPushButton(this)),
      ButtonChiudiSez(new QPushButton(this)),
      ButtonGrid(new QPushButton(this)),
      ButtonAnn(new QPushButton(this)),
      ButtonImpFile(new QPushButton(this)) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    creaComponenti();
}

TDlgInputDatiSez::~TDlgInputDatiSez() = default;

std::array<QPushButton*, 9> TDlgInputDatiSez::pulsantiVertici() const {
    // Indexed by tag - 1.
    return {ButtonAggVert, ButtonModifVert, ButtonElimVert, ButtonElimTuttVert, ButtonChiudiSez,
            ButtonImpFile, ButtonGrid,      ButtonElab,     ButtonAnn};
}

void TDlgInputDatiSez::creaComponenti() {
    ComboBoxFor->setMaxVisibleItems(15);
    auto* gruppo = new QVBoxLayout(GroupBoxFor);
    gruppo->addWidget(ComboBoxFor);

    auto* campi = new QGridLayout;
    for (int k = 0; k < kNumEdit; ++k) {
        Label[k] = new QLabel(this);
        Edit[k] = new QLineEdit(this);
        Label[k]->setBuddy(Edit[k]);
        campi->addWidget(Label[k], k, 0);
        campi->addWidget(Edit[k], k, 1);
        connect(Edit[k], &QLineEdit::editingFinished, this, &TDlgInputDatiSez::Edit1Change);
    }

    auto* strumenti = new QVBoxLayout;
    const auto pulsanti = pulsantiVertici();
    for (std::size_t i = 0; i < pulsanti.size(); ++i) {
        strumenti->addWidget(pulsanti[i]);
        const int tag = static_cast<int>(i) + 1;
        connect(pulsanti[i], &QPushButton::clicked, this, [this, tag] { ButtonVert(tag); });
    }
    strumenti->addWidget(ButtonSalvaDef);

    auto* conferma = new QHBoxLayout;
    conferma->addWidget(ButtonOk);
    conferma->addWidget(ButtonCancel);
    conferma->addWidget(ButtonHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxFor);
    layout->addLayout(campi);
    layout->addLayout(strumenti);
    layout->addStretch();
    layout->addLayout(conferma);

    ButtonOk->setDefault(true);
    ButtonOk->setAutoDefault(false);
    connect(ComboBoxFor, &QComboBox::currentIndexChanged, this, &TDlgInputDatiSez::ComboBoxForChange);
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonCancelClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonHelpClick);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgInputDatiSez::ButtonSalvaDefClick);
}

TDlgInputDatiSez* DlgInputDatiSez = nullptr;

void TDlgInputDatiSez::imposta(const ContestoEditore& contestoEditore, FormaSez* outline) {
    contesto = contestoEditore;
    forma = outline;
    copiaForma = std::make_unique<FormaSez>(outline->proprietario, outline->nome, outline->sigla);
    copiaForma->copia(*outline);
    copiaPosizioniFerri.clear();
    if (const Ferri* barre = contesto.ferri()) copiaPosizioniFerri = barre->posizioni;
    if (!dialoghi) dialoghi = std::make_unique<DialoghiFormaQt>(this);
    forma->dialoghi = dialoghi.get();

    setWindowTitle(testo(kChiaveTitolo));
    GroupBoxFor->setTitle(testo(kChiaveGruppoForma));
    {
        const QSignalBlocker blocco(ComboBoxFor);
        ComboBoxFor->clear();
        for (int k = 0; k < kNumTipi; ++k) ComboBoxFor->addItem(testo(kChiavePrimoTipo + k));
        ComboBoxFor->setCurrentIndex(forma->tipoForma - 1);
    }
    tipoMostrato = forma->tipoForma;

    ButtonElab->setText(testo(kChiaveElabora));
    ButtonAnn->setText(testo(kChiaveAnnullaModifiche));
    ButtonSalvaDef->setText(testo(kChiaveSalvaDefault));
    impostaSuggerimento(ButtonSalvaDef, testoMessaggio(kChiaveSuggerimentoSalvaDefault));
    const auto pulsanti = pulsantiVertici();
    for (std::size_t i = 0; i < std::size(kChiaviVertici); ++i)
        pulsanti[i]->setText(testo(kChiaviVertici[i]));
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgInputDatiSez::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow(true);
}

void TDlgInputDatiSez::nascondiCampi() {
    for (int k = 0; k < kNumEdit; ++k) {
        Label[k]->hide();
        Edit[k]->hide();
    }
    for (QPushButton* p : pulsantiVertici()) p->hide();
    ButtonAnn->show();
}

void TDlgInputDatiSez::FormShow(bool reale) {
    if (!forma) return;
    nascondiCampi();
    ButtonElab->setVisible(forma->tipoForma == TipoForma::Generica);
    contesto.impostaModoRidisegno(2);
    if (reale && contesto.iniziaModoGrafico) contesto.iniziaModoGrafico(1);
    if (contesto.mostraBarraVista) contesto.mostraBarraVista(ComboBoxFor->currentIndex() + 1 == TipoForma::Generica);
    forma->mostraNumVertici = 0;
    impostaPannello(ComboBoxFor->currentIndex() + 1);
    if (ComboBoxFor->currentIndex() + 1 != TipoForma::Generica) ridisegna();
}

void TDlgInputDatiSez::campo(int k, const QString& etichetta, double valore, double minimo, double massimo,
                             int lunghezza, int decimali) {
    Label[k]->setText(etichetta);
    impostaEditNumero(Edit[k], valore, minimo, massimo, lunghezza, decimali);
    Label[k]->show();
    Edit[k]->show();
}

void TDlgInputDatiSez::campoRotazione(int k) {
    campo(k, testo(kChiaveRotazione) + " " + testo(kChiaveGradi), forma->rotazione, -kMaxRotazione,
          kMaxRotazione);
}

void TDlgInputDatiSez::impostaPannello(int tipo) {
    FormaSez& f = *forma;
    if (tipo != TipoForma::Generica && (tipoMostrato != tipo || f.numVertici == 0)) {
        tipoMostrato = tipo;
        impostaTipoForma(f, tipo);
    }
    switch (tipo) {
        case TipoForma::Generica:
            // The view commands act on the drawing while the vertices are edited.
            if (contesto.comandiVista) contesto.comandiVista();
            contesto.impostaModoRidisegno(1);
            f.tipoForma = TipoForma::Generica;
            f.mostraNumVertici = 1;
            if (contesto.lavoro && contesto.codiceNormativa() < kPrimaNormaAmericana)
                campo(0, testo(11190), f.diamInscritto, kMinDiametro, kMax300);
            else
                campo(0, testo(11191), f.spesMin, kMinSpesMin, kMax300);
            for (std::size_t i = 0; i < kNumStrumentiVertici; ++i) pulsantiVertici()[i]->show();
            f.numLati = f.contaLati();
            ridisegna();
            break;
        case TipoForma::Rettangolare:
            campo(0, testo(11103), f.base, kMin, kMax800);
            campo(1, testo(11104), f.altezza, kMin, kMax800);
            campoRotazione(2);
            break;
        case TipoForma::RettangolareCava:
            campo(0, testo(11103), f.base, kMin, kMax800);
            campo(1, testo(11104), f.altezza, kMin, kMax800);
            campo(2, testo(11169), f.spessore, kMin, kMax300);
            campo(3, testo(11170), f.spessore2, kMin, kMax300);
            campoRotazione(4);
            break;
        case TipoForma::Circolare:
            campo(0, conCm(11164), f.base, kMin, kMax300);
            break;
        case TipoForma::CircolareCava:
            campo(0, conCm(11164), f.base, kMin, kMax300);
            campo(1, testo(11122), f.spessore, kMin, f.base);
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
            campo(0, testo(11165) + ":", f.numLati, kMinLatiPoligono, kMaxLatiAccettati, kLunghezzaLati, 0);
            campo(1, testo(11124), f.base, -kMax300, kMax300);
            if (tipo == TipoForma::Poligonale) {
                campoRotazione(2);
            } else {
                campo(2, testo(11122), f.spessore, kMin, kMax300);
                campoRotazione(3);
            }
            break;
        case TipoForma::Trapezoidale:
            campo(0, conCm(11163), f.baseSup, kMin, kMax800);
            campo(1, testo(11168), f.baseInf, kMin, kMax800);
            campo(2, testo(11104), f.altezza, kMin, kMax800);
            campoRotazione(3);
            break;
        case TipoForma::SezT:
            campo(0, conCm(11166), f.base, kMin, kMax300);
            campo(1, conCm(11167), f.altezza, kMin, kMax800);
            campo(2, testo(11179), f.spessore, kMin, kMax300);
            campo(3, testo(11178), f.baseSup, kMin, kMax300);
            campoRotazione(4);
            break;
        case TipoForma::SezI:
            campo(0, conCm(11166), f.base, kMin, kMax300);
            campo(1, conCm(11167), f.altezza, kMin, kMax800);
            campo(2, testo(11180), f.baseSup, kMin, kMax1000);
            campo(3, testo(11181), f.spessore, kMin, kMax800);
            campo(4, testo(11182), f.baseInf, kMin, kMax800);
            campo(5, testo(11183), f.spessore2, kMin, kMax800);
            campoRotazione(6);
            break;
        case TipoForma::SezC:
        case TipoForma::SezL:
            campo(0, conCm(11166), f.base, kMin, kMax300);
            campo(1, conCm(11167), f.altezza, kMin, tipo == TipoForma::SezC ? kMax800 : kMax300);
            campo(2, testo(tipo == TipoForma::SezC ? 11171 : 11178), f.baseInf, kMin, kMax300);
            campo(3, testo(tipo == TipoForma::SezC ? 11172 : 11179), f.spessore2, kMin, kMax300);
            campoRotazione(4);
            break;
        case TipoForma::SezV:
            campo(0, testo(11173), f.altezza, kMin, kMax300);
            campo(1, testo(11174), f.base, kMin, kMax300);
            campo(2, testo(11175), f.baseInf, kMin, kMax300);
            campo(3, testo(11176), f.spessore2, kMin, kMax300);
            campo(4, testo(11177), f.inclinazione, kMin, kMax300);
            campoRotazione(5);
            break;
        case TipoForma::TRovescia:
            campo(0, testo(11184), f.base, kMin, kMax300);
            campo(1, testo(11185), f.altezza, kMin, kMax500);
            campo(2, testo(11186), f.spessore, kMin, kMax300);
            campo(3, testo(11187), f.spessore2, kMin, kMax300);
            campo(4, testo(11188), f.baseSup, kMin, kMax300);
            campo(5, testo(11189), f.baseInf, kMin, kMax300);
            campoRotazione(6);
            break;
        default:
            break;
    }
}

double TDlgInputDatiSez::leggi(int k) const {
    return leggiRealeControllo(Edit[k]);
}

double TDlgInputDatiSez::leggiPositivo(int k) const {
    const double v = std::fabs(leggi(k));
    return v > 0.0 ? v : kDimensioneNulla;
}

int TDlgInputDatiSez::leggiForm() {
    FormaSez& f = *forma;
    f.tipoForma = ComboBoxFor->currentIndex() + 1;
    const auto nonNullo = [](double v) { return v > 0.0 ? v : kDimensioneNulla; };
    switch (f.tipoForma) {
        case TipoForma::Generica:
            if (contesto.lavoro && contesto.codiceNormativa() < kPrimaNormaAmericana)
                f.diamInscritto = std::fabs(leggi(0));
            else
                f.spesMin = std::fabs(leggi(0));
            return 1;
        case TipoForma::Rettangolare:
        case TipoForma::RettangolareCava:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            if (std::fabs(f.base - f.altezza) < kScartoQuadrato) f.altezza += kScartoQuadrato;
            if (f.tipoForma == TipoForma::Rettangolare) {
                f.rotazione = leggi(2);
                break;
            }
            f.spessore = leggiPositivo(2);
            if (2.0 * f.spessore > f.altezza) f.spessore = f.altezza / 2.0;
            f.spessore2 = leggiPositivo(3);
            if (2.0 * f.spessore2 > f.base) f.spessore2 = f.base / 2.0;
            f.rotazione = leggi(4);
            break;
        case TipoForma::Circolare:
            f.base = leggiPositivo(0);
            break;
        case TipoForma::CircolareCava:
            f.base = leggiPositivo(0);
            f.spessore = leggiPositivo(1);
            if (f.spessore > f.base) f.spessore = f.base;
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava: {
            const int massimo =
                f.tipoForma == TipoForma::Poligonale ? kMaxLatiPoligono : kMaxLatiPoligonoCavo;
            f.numLati = std::clamp(leggiInteroControllo(Edit[0]), kMinLatiPoligono, massimo);
            const double lato = leggi(1);
            f.base = std::fabs(lato) > 0.0 ? lato : kDimensioneNulla;
            if (f.tipoForma == TipoForma::Poligonale) {
                f.rotazione = leggi(2);
                break;
            }
            f.spessore = leggiPositivo(2);
            const double d = 2.0 * std::numbers::pi / f.numLati;
            const double R = raggioPoligono(f.base, f.numLati);
            if (R - f.spessore / std::cos(d / 2.0) <= 0.0) f.spessore = std::cos(d / 2.0) * (R - 1.0);
            f.rotazione = leggi(3);
            break;
        }
        case TipoForma::Trapezoidale:
            f.baseSup = leggiPositivo(0);
            f.baseInf = leggiPositivo(1);
            f.altezza = leggiPositivo(2);
            f.rotazione = leggi(3);
            break;
        case TipoForma::SezT:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.spessore = std::min(leggiPositivo(2), f.altezza);
            f.baseSup = std::max(leggiPositivo(3), f.base);
            f.rotazione = leggi(4);
            break;
        case TipoForma::SezI:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.baseSup = leggiPositivo(2);
            f.spessore = leggiPositivo(3);
            f.baseInf = leggiPositivo(4);
            f.spessore2 = leggiPositivo(5);
            f.rotazione = leggi(6);
            break;
        case TipoForma::SezC:
        case TipoForma::SezL:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.baseInf = leggiPositivo(2);
            f.spessore2 = leggiPositivo(3);
            f.rotazione = leggi(4);
            if (f.tipoForma == TipoForma::SezC) {
                f.baseSup = nonNullo(f.baseInf);
                f.spessore = nonNullo(f.spessore2);
            }
            break;
        case TipoForma::SezV:
            f.altezza = leggiPositivo(0);
            f.base = leggiPositivo(1);
            f.baseInf = leggiPositivo(2);
            f.spessore2 = leggiPositivo(3);
            f.inclinazione = leggi(4);
            f.rotazione = leggi(5);
            break;
        case TipoForma::TRovescia:
            f.base = leggiPositivo(0);
            f.altezza = leggiPositivo(1);
            f.spessore = leggiPositivo(2);
            f.spessore2 = std::fabs(leggi(3));
            f.baseSup = std::fabs(leggi(4));
            f.baseInf = std::fabs(leggi(5));
            f.rotazione = leggi(6);
            break;
        default:
            return 1;
    }
    return aggiornaForma(f);
}

bool TDlgInputDatiSez::controllaDati() {
    const FormaSez& f = *forma;
    bool ok = true;
    // A failing check shows its box; those of a type's last group end the checks.
    const auto verifica = [&ok](bool condizione, int chiave) {
        if (condizione) return true;
        errore(chiave);
        ok = false;
        return false;
    };
    switch (f.tipoForma) {
        case TipoForma::Rettangolare:
            verifica(positivi({f.base, f.altezza}), kErrDimensioni);
            break;
        case TipoForma::RettangolareCava:
            verifica(positivi({f.base, f.altezza, f.spessore, f.spessore2}), kErrDimensioni);
            verifica(2.0 * f.spessore < f.altezza, kErrSpessoriOrizzontali);
            verifica(2.0 * f.spessore2 < f.base, kErrSpessoriVerticali);
            break;
        case TipoForma::Circolare:
            verifica(positivi({f.base}), kErrDimensioni);
            break;
        case TipoForma::CircolareCava:
            verifica(positivi({f.base, f.spessore}), kErrDimensioni);
            verifica(f.spessore < f.base, kErrSpessore);
            break;
        case TipoForma::Poligonale:
        case TipoForma::PoligonaleCava:
            verifica(f.numLati <= kMaxLatiAccettati, kErrNumeroLati);
            break;
        case TipoForma::Trapezoidale:
            verifica(positivi({f.altezza, f.baseSup, f.baseInf}), kErrDimensioni);
            break;
        case TipoForma::SezT:
            verifica(positivi({f.base, f.altezza, f.spessore, f.baseSup}), kErrDimensioni);
            verifica(f.altezza > f.spessore, kErrAltezzaAla);
            verifica(f.baseSup > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezI:
            verifica(positivi({f.base, f.altezza, f.spessore, f.baseSup, f.baseInf, f.spessore2}),
                     kErrDimensioni);
            verifica(f.spessore + f.spessore2 < f.altezza, kErrSommaAli);
            verifica(f.baseSup > f.base && f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezC:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            verifica(2.0 * f.spessore2 < f.altezza, kErrSommaAli);
            verifica(f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezL:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            verifica(f.altezza > f.spessore2, kErrSommaAli);
            verifica(f.baseInf > f.base, kErrLarghezzaAli);
            break;
        case TipoForma::SezV:
            verifica(positivi({f.base, f.altezza, f.baseInf, f.spessore2}), kErrDimensioni);
            break;
        case TipoForma::TRovescia:
            verifica(f.base >= 0.0 && f.altezza >= 0.0 && f.spessore >= 0.0 && f.spessore2 >= 0.0 &&
                         f.baseSup >= 0.0 && f.baseInf >= 0.0,
                     kErrNegative);
            verifica(f.spessore + f.spessore2 <= f.altezza, kErrAltezzaPiede);
            break;
        default:
            break;
    }
    return ok;
}

void TDlgInputDatiSez::ridisegna() {
    contesto.ridisegna();
}

void TDlgInputDatiSez::ComboBoxForChange(int indice) {
    if (!forma || indice < 0) return;
    forma->tipoForma = indice + 1;
    FormShow(false);
    ridisegna();
}

void TDlgInputDatiSez::Edit1Change() {
    const auto* edit = qobject_cast<const QLineEdit*>(sender());
    if (!forma || !edit || !edit->isModified()) return;
    const_cast<QLineEdit*>(edit)->setModified(false);
    double valore = 0.0;
    if (!testoInReale(cp(edit->text()), valore)) return;
    leggiForm();
    ridisegna();
}

void TDlgInputDatiSez::ButtonOkClick() {
    if (!forma || strumentoAttivo) return;
    // An outline that cannot be closed (its list is full) is not accepted open.
    const bool chiusa = forma->chiudi();
    forma->controllaVerso();
    const int generata = leggiForm();
    puoChiudere = 1;
    // Dimensions the generator refused never reach the job.
    if (!chiusa || !generata || !controllaDati()) {
        puoChiudere = 0;
        return;
    }
    if (!copiaForma->uguale(*forma) || ferriSpostati()) contesto.segnaModificato();
    forma->fineInput();
}

bool TDlgInputDatiSez::ferriSpostati() const {
    const Ferri* barre = contesto.ferri();
    if (!barre) return false;
    const Ferri& f = *barre;
    const std::size_t n = std::min(copiaPosizioniFerri.size(), f.posizioni.size());
    return !std::equal(copiaPosizioniFerri.begin(), copiaPosizioniFerri.begin() + n, f.posizioni.begin());
}

void TDlgInputDatiSez::ripristina() {
    forma->copia(*copiaForma);
    Ferri* barre = contesto.ferri();
    if (barre && barre->posizioni.size() == copiaPosizioniFerri.size()) barre->posizioni = copiaPosizioniFerri;
}

void TDlgInputDatiSez::ButtonCancelClick() {
    if (!forma || strumentoAttivo) return;
    ripristina();
    forma->fineInput();
}

void TDlgInputDatiSez::reject() {
    ButtonCancelClick();
}

void TDlgInputDatiSez::ButtonSalvaDefClick() {
    if (!forma || strumentoAttivo) return;
    forma->chiudi();
    forma->controllaVerso();
    leggiForm();
    forma->salvaDefault();
}

void TDlgInputDatiSez::ButtonVert(int tag) {
    if (!forma || strumentoAttivo) return;
    salvaPosizioneDialogo(this);
    const QPoint dove = pos();
    strumentoAttivo = true;
    move(dove.x(), kTopFuoriVista);
    switch (tag) {
        case Tag::Aggiungi:
            forma->aggiungiVertici();
            break;
        case Tag::Modifica:
            forma->modificaVertice();
            break;
        case Tag::Elimina:
            forma->eliminaVertice();
            break;
        case Tag::EliminaTutti:
            forma->eliminaTuttiVertici();
            break;
        case Tag::Chiudi:
            forma->chiudi();
            break;
        case Tag::Importa: {
            std::string senzaConfigurazione;
            std::string* cartella = contesto.cartellaImport();
            forma->importaVertici(cartella ? *cartella : senzaConfigurazione);
            break;
        }
        case Tag::Griglia:
            if (contesto.fdc) {
                dialogoGriglia(*contesto.fdc, 1, this);
                contesto.fdc->scriviVista(contesto.cartellaLavoro(), kVistaDati);
            }
            ridisegna();
            break;
        case Tag::Elabora:
            // This window stays out of sight until the processing window puts it back.
            strumentoAttivo = false;
            if (DlgElabSez) {
                DlgElabSez->imposta(contesto, forma, this);
                DlgElabSez->show();
            } else {
                move(dove);
            }
            return;
        case Tag::AnnullaModifiche:
            ripristina();
            {
                const QSignalBlocker blocco(ComboBoxFor);
                ComboBoxFor->setCurrentIndex(forma->tipoForma - 1);
            }
            // The restored outline is the panel's own: no built-in dimensions over it.
            tipoMostrato = forma->tipoForma;
            FormShow(false);
            break;
        default:
            break;
    }
    // The side count of a generic outline follows its list; a generated one keeps
    // its generator's (a ring's closing vertex equals its first only within rounding).
    if (forma->tipoForma == TipoForma::Generica) forma->numLati = forma->contaLati();
    move(dove);
    strumentoAttivo = false;
    if (isVisible()) activateWindow();
}

void TDlgInputDatiSez::ButtonHelpClick() {
    contesto.aiutoContesto(kContestoAiuto);
}

void TDlgInputDatiSez::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    // Enter in a dimension field commits the value (the field has already
    // regenerated the outline) and leaves the window open.
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (invio && std::find(Edit.begin(), Edit.end(), focusWidget()) != Edit.end()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgInputDatiSez::closeEvent(QCloseEvent* e) {
    // Editing ends only through OK or Cancel, which hide the window.
    e->ignore();
    if (isVisible()) ButtonCancelClick();
}

void TDlgInputDatiSez::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        salvaPosizioneDialogo(this);
}

void FormaSez::inputDati(const ContestoEditore& contesto) {
    if (!DlgInputDatiSez) return;
    DlgInputDatiSez->imposta(contesto, this);
    DlgInputDatiSez->show();
}

void FormaSez::fineInput() {
    if (DlgInputDatiSez) DlgInputDatiSez->hide();
    if (DlgElabSez) DlgElabSez->hide();
    dialoghi = nullptr;
    const ContestoEditore contesto = DlgInputDatiSez ? DlgInputDatiSez->contestoEditore() : ContestoEditore{};
    contesto.impostaModoRidisegno(2);
    if (numVertici == 0 && contesto.lavoroPresente) *contesto.lavoroPresente = 0;
    mostraNumVertici = 0;
    if (proprietario) proprietario->ridisegna();
    if (contesto.terminaModoGrafico) contesto.terminaModoGrafico(1);
    // The next editor of the succession may start its own graphic editing.
    if (contesto.continuaSuccessione) contesto.continuaSuccessione(1);
}
