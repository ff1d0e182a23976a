/*
 * Edits the load combinations of up to four sets, one grid per tab: the first set and, when
 * present, the rare, frequent and quasi-permanent ones. The constructor copies each present set
 * into a working DatiSoll. The grids show these copies and are read back into them. Only an OK
 * after every grid reads back without error writes changed copies into the caller's sets. Values
 * are kept in internal units with Mx's sign opposite to the grid's. File imports append rows after
 * the last filled one and warn when rows are dropped.
 */
#include "model/gui/TDlgSollec2.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/SegniNumero.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/Unita.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/Testo.h"
#include "model/AzioniFuoriLimite.h"
#include "model/DatiOpzioni.h"
#include "model/LetturaImportSoll.h"
#include "model/gui/TDlgImportSoll.h"
#include "model/gui/TDlgSelezEliminaTut.h"
#include "platform/gui/GrigliaStringhe.h"
#include "platform/gui/GruppoRadio.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 20504;
constexpr int kChiaveAvvisoN = 20505;
constexpr int kChiaveNumeroComb = 20507;
constexpr int kChiaveEliminaTutte = 20508;
constexpr int kChiaveConferma = 20509;
constexpr int kChiaveImportaFile = 20510;
constexpr int kChiaveEliminaSelezionate = 20511;
constexpr int kChiaveEliminaTutteBottone = 20512;
constexpr int kChiaveImportaCombi = 20513;
constexpr int kChiaveSchedaTA = 20519;
constexpr int kChiaveSchedaSlu = 20520;  // then rare, frequent, quasi-permanent
constexpr int kChiaveEtichettaTA = 20525;
constexpr int kChiaveEtichettaSlu = 20526;  // then rare, frequent, quasi-permanent
constexpr int kChiaveDomandaSelezionate = 20130;
constexpr int kChiaveValoreNonNumerico = 29420;
constexpr int kChiaveCarattereAccanto = 32747;
constexpr int kChiaveValoreFuoriLimiti = 31687;
constexpr int kChiaveTroppeCombinazioni = 29421;
constexpr int kContestoAiuto = 104;
constexpr int kChiaveTitoloTesto = 20524;
constexpr int kChiaveFiltroTesto = 20532;
constexpr int kChiaveTitoloCsp = 20530;
constexpr int kChiaveFiltroCsp = 20531;
constexpr int kChiaveEccedenti = 20129;
constexpr int kChiaveNonScritto = 10317;
constexpr const char* kEstensioneCsp = ".csp";

constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;

constexpr const char* kSezioneFinestra = "DLGSOLL";

// Columns of the grids.
constexpr int kColN = 1;
constexpr int kColMx = 2;
constexpr int kColMy = 3;
constexpr int kColTx = 4;
constexpr int kColTy = 5;
constexpr int kColMt = 6;

// Grid metrics: row height = font height + margin; column width = row height x factor.
constexpr int kPuntiPerPollice = 72;
constexpr int kMargineRiga = 7;
constexpr int kFattoreLarghezza = 5;
constexpr int kSpazioPulsanti = 5;
constexpr int kSpazioImportaCombi = 20;

constexpr int kDecimaliT = 2;  // loads shown in t (kN)
constexpr int kDecimaliKg = 0;

const char* const kMarcaNumeroComb = "<P align=\"center\"> <FONT  color=\"clGreen\">%s</P></FONT>";
const char* const kMarcaForza = "<P align=\"center\"> <FONT  color=\"clBlue\">%s (%s)</P></FONT>";
const char* const kMarcaMomento = "<P align=\"center\"> <FONT  color=\"clBlue\">%s (%s*m)</P></FONT>";
const char* const kMarcaTorsione = "<P align=\"center\"> <FONT  color=\"clBlue\">Mt (%s*m)</P></FONT>";
const char* const kMarcaTorsioneAmericana =
    "<P align=\"center\"> <FONT  color=\"clBlue\">Tu (%s*m)</P></FONT>";
const char* const kMarcaRiga = "<P align=\"left\"> <FONT  color=\"clGreen\">%10d</P></FONT>";

// Colour of each tab's label, indexed by set.
const char* const kColoriEtichette[TDlgSollec2::kInsiemi] = {"#808000", "#008000", "#000080", "#800080"};

// Takes up to two string arguments; snprintf cuts any result longer than 255 bytes.
QString formato(const char* f, const char* a, const char* b = "") {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a, b);
    return qs(buf);
}

// Loads are shown in t when sollecitazioniK is 1, otherwise in the user's base unit.
bool loadsInT() {
    return sollecitazioniK == 1;
}

// Internal value (kg, kg*m) -> the number shown in a cell.
double valoreMostrato(double v) {
    const double u = forzaUtenteBase(v);
    return loadsInT() ? u * kTPerKg : u;
}

// The number typed in a cell -> internal value.
double valoreInterno(double v) {
    // Inverse of valoreMostrato, so a value shown and typed back unchanged maps to the same
    // internal value, up to the decimals shown.
    const double f = forzaInterna(v);
    return loadsInT() ? f * kKgPerT : f;
}

// A number shown in a cell, already multiplied by the display factor.
QString testoMostrato(double mostrato) {
    char buf[64];
    // + 0.0 turns a negative zero into zero, so that no "-0" is shown.
    std::snprintf(buf, sizeof buf, "%0.*f", loadsInT() ? kDecimaliT : kDecimaliKg, mostrato + 0.0);
    return QString::fromLatin1(buf);
}

QString testoValore(double v) {
    return testoMostrato(valoreMostrato(v));
}

// The user's base unit (kg or N) -> the number shown in a cell.
double mostratoDaBase(double v) {
    return loadsInT() ? v * kTPerKg : v;
}

// Index 0 is the row-number column and has no vector, so the array index equals the grid column
// from kColN to kColMt.
std::array<std::vector<double>*, TDlgSollec2::kColonne> colonneSoll(DatiSoll& s) {
    return {nullptr, &s.n, &s.mx, &s.my, &s.tx, &s.ty, &s.mt};
}

// Columns 1 to 3 are always read; shear columns only with conTaglio, Mt only with conTorsione;
// column 0 is never read.
bool colonnaLetta(const DatiSoll& s, int c) {
    if (c == kColTx || c == kColTy) return s.conTaglio != 0;
    if (c == kColMt) return s.conTorsione != 0;
    return c >= kColN && c <= kColMy;
}

// Column 2 shows Mx with the opposite sign.
double segnoColonna(int c) {
    return c == kColMx ? -1.0 : 1.0;
}

}  // namespace

TDlgSollec2::TDlgSollec2(QWidget* owner, const DatiOpzioni& opzioni, DatiSoll* slu, DatiSoll* rare,
                         DatiSoll* freq, DatiSoll* qPerm, int tensioniAmmissibili, std::string* cartellaImport)
    : QDialog(owner),
      opzioni(opzioni),
      tensioniAmmissibili(tensioniAmmissibili),
      soll{slu, rare, freq, qPerm} {
    fuocoSulPrimoCampo(this);
    if (cartellaImport) this->cartellaImport = cartellaImport;
    // With allowable stresses, or with any service set missing, only the first set is edited;
    // nulling soll[1..3] also leaves their copies null.
    if (tensioniAmmissibili || !rare || !freq || !qPerm) soll[1] = soll[2] = soll[3] = nullptr;
    for (int k = 0; k < kInsiemi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!soll[i]) continue;
        // Working copy with room for kMaxCombinazioni; the caller's set is untouched until OK.
        copie[i] = std::make_unique<DatiSoll>(soll[i]->proprietario, 1, 1, kMaxCombinazioni);
        copie[i]->copia(*soll[i]);
    }
    creaControlli();
    disponiControlli();
    FormShow();
}

// Runs on every close, OK or not, saving the window's place under kSezioneFinestra.
TDlgSollec2::~TDlgSollec2() {
    salvaPosizioneFinestra(this, kSezioneFinestra);
}

int TDlgSollec2::inputDati(QWidget* owner, const DatiOpzioni& opzioni, DatiSoll* slu, DatiSoll* rare,
                           DatiSoll* freq, DatiSoll* qPerm, int tensioniAmmissibili, std::string* cartellaImport) {
    // Modal: returns 1 for OK and 2 for Cancel or Esc, and the caller's sets change only on 1.
    TDlgSollec2 dlg(owner, opzioni, slu, rare, freq, qPerm, tensioniAmmissibili, cartellaImport);
    return dlg.exec();
}

void TDlgSollec2::creaControlli() {
    PageControl1 = new QTabWidget(this);
    for (int k = 0; k < kInsiemi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        TabSheet[i] = new QWidget;
        Label[i] = new QLabel(TabSheet[i]);
        Label[i]->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(kColoriEtichette[i]));
        Griglia[i] = new GrigliaStringhe(kColonne, TabSheet[i]);
        Griglia[i]->impostaColonnaNumeri(true);
        auto* l = new QVBoxLayout(TabSheet[i]);
        l->addWidget(Label[i]);
        l->addWidget(Griglia[i], 1);
        PageControl1->addTab(TabSheet[i], QString());
        GrigliaStringhe* g = Griglia[i];
        // Clicking a cell grows the grid so that free rows stay below it.
        connect(g, &GrigliaStringhe::cellaCliccata, this,
                [this, g](int colonna, int riga) { AdvStringClickCell(g, colonna, riga); });
    }
    LabelAvvN = new QLabel(qs(testoMessaggio(kChiaveAvvisoN)), this);
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::StyledPanel);
    ButtonElSing = new QPushButton(this);
    ButtonElTut = new QPushButton(this);
    ButtonImpDaFile = new QPushButton(this);
    ButtonImportDaCombi = new QPushButton(this);
    ButtonCalcAutoACI = new QPushButton(this);
    // Created and laid out but hidden and disabled, so it can never be pressed.
    ButtonCalcAutoACI->hide();
    ButtonCalcAutoACI->setEnabled(false);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    // Enter confirms a cell: no button of the dialog is pressed by it (the
    // first one would delete the selected combinations).
    for (QPushButton* b : {ButtonElSing, ButtonElTut, ButtonImpDaFile, ButtonImportDaCombi, ButtonCalcAutoACI, ButtonOk,
                           ButtonCancel, ButtonHelp}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(ButtonOk, &QPushButton::clicked, this, &TDlgSollec2::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDlgSollec2::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgSollec2::ButtonHelpClick);
    connect(ButtonElSing, &QPushButton::clicked, this, &TDlgSollec2::ButtonElSingClick);
    connect(ButtonElTut, &QPushButton::clicked, this, &TDlgSollec2::ButtonElTutClick);
    connect(ButtonImpDaFile, &QPushButton::clicked, this, &TDlgSollec2::ButtonImpDaFileClick);
    connect(ButtonImportDaCombi, &QPushButton::clicked, this, &TDlgSollec2::ButtonImportDaCombiClick);
    connect(ButtonCalcAutoACI, &QPushButton::clicked, this, &TDlgSollec2::ButtonCalcAutoACIClick);
}

void TDlgSollec2::disponiControlli() {
    auto* sopra = new QHBoxLayout;
    sopra->setSpacing(kSpazioPulsanti);
    sopra->addStretch();
    sopra->addWidget(ButtonImpDaFile);
    sopra->addWidget(ButtonElSing);
    sopra->addWidget(ButtonElTut);
    auto* sotto = new QHBoxLayout;
    sotto->setSpacing(kSpazioPulsanti);
    sotto->addStretch();
    sotto->addWidget(ButtonCalcAutoACI);
    sotto->addWidget(ButtonImportDaCombi);
    // Added to the spacing of 5, this gives a gap of 20 before OK.
    sotto->addSpacing(kSpazioImportaCombi - kSpazioPulsanti);
    sotto->addWidget(ButtonOk);
    sotto->addWidget(ButtonCancel);
    sotto->addWidget(ButtonHelp);
    auto* bevel = new QVBoxLayout(Bevel1);
    bevel->addWidget(PageControl1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelAvvN);
    layout->addWidget(Bevel1, 1);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
    impostaGriglie();
}

// Row height comes from the font: for example, 8 pt at 96 dpi gives 8 * 96 / 72 = 10 pixels plus
// 7, so rows of 17 and columns of 85. A pixel-sized font, whose point size is not positive, counts
// as 1 point.
void TDlgSollec2::impostaGriglie() {
    for (GrigliaStringhe* g : Griglia) {
        const QFont f = g->font();
        const int punti = f.pointSize() > 0 ? f.pointSize() : 1;
        const int altezza = std::abs(punti * g->logicalDpiY() / kPuntiPerPollice) + kMargineRiga;
        g->impostaAltezzaRiga(altezza);
        g->impostaLarghezzaColonna(kFattoreLarghezza * altezza);
    }
}

void TDlgSollec2::FormShow() {
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    // The first set is always shown, so soll[0] must not be null.
    riempiGriglia(Griglia[0], *soll[0]);
    PageControl1->setTabText(0, qs(testoMessaggio(tensioniAmmissibili ? kChiaveSchedaTA : kChiaveSchedaSlu)));
    Label[0]->setText(qs(testoMessaggio(tensioniAmmissibili ? kChiaveEtichettaTA : kChiaveEtichettaSlu)));
    if (tensioniAmmissibili) ButtonImportDaCombi->hide();
    // The service tabs are filled only when conServizio holds; otherwise they are hidden, and
    // their grids stay empty.
    for (int k = 1; k < kInsiemi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (conServizio()) {
            PageControl1->setTabText(k, qs(testoMessaggio(kChiaveSchedaSlu + k)));
            Label[i]->setText(qs(testoMessaggio(kChiaveEtichettaSlu + k)));
            riempiGriglia(Griglia[i], *soll[i]);
        }
        PageControl1->setTabVisible(k, conServizio());
    }
    PageControl1->setCurrentIndex(0);
    ButtonElSing->setText(qs(testoMessaggio(kChiaveEliminaSelezionate)));
    ButtonElTut->setText(qs(testoMessaggio(kChiaveEliminaTutteBottone)));
    ButtonImpDaFile->setText(qs(testoMessaggio(kChiaveImportaFile)));
    ButtonImportDaCombi->setText(qs(testoMessaggio(kChiaveImportaCombi)));
    LabelAvvN->hide();
    posizionaFinestra();
}

void TDlgSollec2::posizionaFinestra() {
    collocaFinestra(this, kSezioneFinestra);
}

// Row 0 holds the headers; row i holds combination i. Each cell keeps both its text and the
// internal value, which leggiGriglia reuses while the cell is left alone.
void TDlgSollec2::riempiGriglia(GrigliaStringhe* g, const DatiSoll& s) {
    const bool americana = opzioni.norma > kSogliaNormeAmericane;
    const auto nomi = nomiColonneAzioni(opzioni.norma, opzioni.sollNote);
    const char* unita = loadsInT() ? umForza : umForzaBase;
    // Every header is blanked first, so a column whose condition no longer holds keeps no old
    // header.
    for (int c = 0; c < kColonne; ++c) g->impostaCella(c, 0, QString());
    g->impostaCella(0, 0, formato(kMarcaNumeroComb, testoMessaggio(kChiaveNumeroComb)));
    g->impostaCella(kColN, 0, formato(kMarcaForza, nomi[0], unita));
    g->impostaCella(kColMx, 0, formato(kMarcaMomento, nomi[1], unita));
    g->impostaCella(kColMy, 0, formato(kMarcaMomento, nomi[2], unita));
    if (s.conTaglio) {
        g->impostaCella(kColTx, 0, formato(kMarcaForza, nomi[3], unita));
        g->impostaCella(kColTy, 0, formato(kMarcaForza, nomi[4], unita));
    }
    if (s.conTorsione)
        g->impostaCella(kColMt, 0, formato(americana ? kMarcaTorsioneAmericana : kMarcaTorsione, unita));
    // A column the set does not have is not shown: nothing typed there would be kept.
    g->setColumnHidden(kColTx, !s.conTaglio);
    g->setColumnHidden(kColTy, !s.conTaglio);
    g->setColumnHidden(kColMt, !s.conTorsione);

    g->clearContents();
    // Data rows 1 to numComb, then kRigheLibere empty rows to type into.
    g->impostaNumRighe(s.numComb + kRigheLibere + 1);
    numeraRighe(g);
    // colonneSoll takes a non-const set, but the vectors are only read here.
    auto colonne = colonneSoll(const_cast<DatiSoll&>(s));
    for (int i = 0; i < s.numComb; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        for (int c = kColN; c < kColonne; ++c) {
            if (!colonnaLetta(s, c)) continue;
            const double v = (*colonne[static_cast<std::size_t>(c)])[ii];
            // With 0 decimals in kg, a stored 12.4 shows as "12"; since the exact value stays with
            // the cell, leaving it alone does not round the load.
            g->impostaCellaValore(c, i + 1, testoValore(segnoColonna(c) * v), v);
        }
    }
    // What the user types first goes to the first combination's N.
    g->setCurrentCell(0, kColN);
}

// Rebuilds s from rows 1 onward. It stops with false at the first unparsable or out-of-limit cell,
// selecting its tab and cell, or when there are more filled rows than s.capacita. numComb is reset
// first, so after a failure s holds a partial read; OK then returns before anything reaches the
// caller's sets.
bool TDlgSollec2::leggiGriglia(GrigliaStringhe* g, DatiSoll& s) {
    s.numComb = 0;
    auto colonne = colonneSoll(s);
    int righePiene = 0;
    for (int r = 1; r < g->numRighe(); ++r) {
        std::array<double, kColonne> v{};
        bool piena = false;
        // A row whose every cell still holds the value it was filled with
        // (a stored or imported combination the user left alone) is kept as
        // it is, nil actions included: only what the user changed can
        // change the set.
        bool intatta = true;
        for (int c = kColN; c < kColonne; ++c) {
            if (!colonnaLetta(s, c)) continue;
            const auto ci = static_cast<std::size_t>(c);
            const QString testo = g->cella(c, r).trimmed();
            // The stored value is used only while the cell is untouched; otherwise the typed text
            // is parsed, and the row counts as changed.
            if (!g->valoreCella(c, r, v[ci])) {
                intatta = false;
                double numero = 0.0;
                const NumeroDigitato d = numeroDigitato(testo);
                if (d.rifiutato != 0 || !testoInReale(d.testo, numero)) {
                    PageControl1->setCurrentWidget(g->parentWidget());
                    g->setCurrentCell(r - 1, c);
                    const std::string colonna = nomiColonneAzioni(opzioni.norma, opzioni.sollNote)[ci - kColN];
                    // A rejected character gets its own message naming it; any other unreadable
                    // text gets the generic message.
                    if (d.rifiutato != 0)
                        errore(kChiaveCarattereAccanto, r, colonna.c_str(), descrizioneCarattere(d.rifiutato).c_str(),
                               testoDigitato(testo).c_str());
                    else
                        errore(kChiaveValoreNonNumerico, r, colonna.c_str(), testoDigitato(testo).c_str());
                    return false;
                }
                // The typed number is in shown units with the shown sign. For example, 2 typed in
                // column 2 becomes -valoreInterno(2).
                v[ci] = segnoColonna(c) * valoreInterno(numero);
            }
            // What the calculation would refuse is refused here, typed or
            // imported alike (a cell holding an imported value keeps it).
            if (!(std::fabs(v[ci]) <= kLimiteAzione)) {
                PageControl1->setCurrentWidget(g->parentWidget());
                g->setCurrentCell(r - 1, c);
                errore(kChiaveValoreFuoriLimiti, r, nomiColonneAzioni(opzioni.norma, opzioni.sollNote)[ci - kColN],
                       testoDigitato(testo).c_str(), testoLimiteAzioni().c_str());
                return false;
            }
            piena = piena || v[ci] != 0.0;
        }
        // A changed row whose read values are all zero is dropped; an untouched row is kept even
        // when all zero.
        if (!piena && !intatta) continue;
        // Rows past capacity are still counted, so the error below reports the full number.
        if (++righePiene > s.capacita) continue;
        const auto i = static_cast<std::size_t>(s.numComb);
        for (int c = kColN; c < kColonne; ++c)
            if (colonnaLetta(s, c))
                (*colonne[static_cast<std::size_t>(c)])[i] = v[static_cast<std::size_t>(c)];
        ++s.numComb;
    }
    if (righePiene > s.capacita) {
        PageControl1->setCurrentWidget(g->parentWidget());
        errore(kChiaveTroppeCombinazioni, righePiene, static_cast<int>(s.capacita));
        return false;
    }
    return true;
}

// Empties both the grid and the working copy, leaving only the free rows.
void TDlgSollec2::svuotaGriglia(GrigliaStringhe* g, DatiSoll& s) {
    for (int r = 1; r < g->numRighe(); ++r)
        for (int c = kColN; c < kColonne; ++c) g->svuotaCella(c, r);
    s.numComb = 0;
    g->impostaNumRighe(kRigheLibere + 1);
    numeraRighe(g);
}

void TDlgSollec2::numeraRighe(GrigliaStringhe* g) {
    char buf[128];
    for (int r = 1; r < g->numRighe(); ++r) {
        std::snprintf(buf, sizeof buf, kMarcaRiga, r);
        g->impostaCella(0, r, QString::fromLatin1(buf));
    }
}

// Any cell still being edited is committed first. Every present set is then read into its copy,
// and the dialog stays open at the first set that fails.
void TDlgSollec2::ButtonOkClick() {
    for (GrigliaStringhe* g : Griglia) g->confermaModifica();
    for (int k = 0; k < kInsiemi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (copie[i] && !leggiGriglia(Griglia[i], *copie[i])) return;
    }
    FormCloseQuery(kRisultatoOk);
    done(kRisultatoOk);
}

void TDlgSollec2::reject() {
    FormCloseQuery(kRisultatoAnnulla);
    done(kRisultatoAnnulla);
}

// Only on OK: copies back each set whose copy differs from the caller's and marks that set's owner
// modified, so an unchanged set is left as it was.
void TDlgSollec2::FormCloseQuery(int risultato) {
    if (risultato == kRisultatoAnnulla) return;
    for (int k = 0; k < kInsiemi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!copie[i] || sollUguali(*copie[i], *soll[i])) continue;
        soll[i]->copia(*copie[i]);
        if (soll[i]->proprietario) soll[i]->proprietario->segnaModificato();
    }
}

int TDlgSollec2::insiemeCorrente() const {
    // currentIndex is -1 when no tab is current; the clamp keeps the index usable with the arrays.
    return std::clamp(PageControl1->currentIndex(), 0, kInsiemi - 1);
}

std::string TDlgSollec2::nomeInsieme(int k) const {
    return testoMessaggio(kChiaveSchedaSlu + k);
}

// Rows are removed from the bottom up so the indices still to remove stay valid. The working copy
// changes only when OK reads the grid.
void TDlgSollec2::ButtonElSingClick() {
    if (domandaNo(kChiaveDomandaSelezionate) != Id::Yes) return;
    GrigliaStringhe* g = Griglia[static_cast<std::size_t>(insiemeCorrente())];
    const std::vector<int> righe = g->righeSelezionate(kColN);
    for (auto r = righe.rbegin(); r != righe.rend(); ++r) g->eliminaRiga(*r);
    numeraRighe(g);
}

void TDlgSollec2::ButtonElTutClick() {
    const int k = insiemeCorrente();
    const auto corrente = static_cast<std::size_t>(k);
    if (conServizio()) {
        const auto dlg = std::make_unique<TDlgSelezEliminaTut>(this, nomeInsieme(k));
        // Anything but OK, Cancel included, leaves the grids as they are.
        if (dlg->exec() != kRisultatoOk) return;
        if (dlg->RadioGroup1->indice() == 0) {
            svuotaGriglia(Griglia[corrente], *copie[corrente]);
        } else {
            // Empties every grid together with its working copy.
            for (std::size_t i = 0; i < Griglia.size(); ++i) svuotaGriglia(Griglia[i], *copie[i]);
        }
        return;
    }
    RichiestaBox r;
    r.chiave = kChiaveEliminaTutte;
    r.titolo = testoMessaggio(kChiaveConferma);
    r.testo = testoMessaggio(kChiaveEliminaTutte);
    r.flags = Mb::YesNo | Mb::IconExclamation | Mb::DefButton2;
    // Without service sets a plain yes/no box decides; its default button is No.
    if (dialoghi().box(r) == Id::Yes) svuotaGriglia(Griglia[corrente], *copie[corrente]);
}

ServiziProgramma* TDlgSollec2::programma() const {
    return soll[0] ? soll[0]->proprietario : nullptr;
}

// Loads the saved import settings, lets the user edit them, and writes them back only after OK. A
// failed write is reported, but the import still goes on with the chosen settings.
int TDlgSollec2::chiediImpostazioniImport(ImpostazioniImportSoll& impostazioni) {
    ServiziProgramma* prog = programma();
    const std::string cartella = prog ? prog->cartellaDelProgramma() : cartellaProgrammaPredefinita();
    impostazioni = leggiImpostazioniImportSoll(cartella, unitaTecniche);
    TDlgImportSoll dlg(this, prog, impostazioni, opzioni.norma > kSogliaNormeAmericane);
    const int risultato = dlg.exec();
    if (risultato != kRisultatoOk) return risultato;
    if (!scriviImpostazioniImportSoll(cartella, impostazioni))
        errore(kChiaveNonScritto,
               testoDaPercorso(unisciPercorso(cartella, kFileImpostazioniImportSoll)).c_str());
    return risultato;
}

// Returns false when the sets have no owner. The remembered folder changes only when a file is
// chosen; the configuration is written either way.
bool TDlgSollec2::scegliFileImport(int chiaveTitolo, int chiaveFiltro, const std::string& estensione,
                                   std::string& scelto) {
    ServiziProgramma* prog = programma();
    if (!prog) return false;
    // The dialog shows the first description of the filter.
    std::string descrizione = testoMessaggio(chiaveFiltro);
    // For example, "Text files (*.txt)" becomes "Text files".
    descrizione = descrizione.substr(0, descrizione.find(" ("));
    const RichiestaFile r{testoMessaggio(chiaveTitolo), descrizione, estensione, *cartellaImport, ""};
    const bool scelta = prog->dialogoApri(r, scelto);
    if (scelta) *cartellaImport = cartellaFile(scelto);
    prog->scriviConfig();
    return scelta;
}

void TDlgSollec2::ButtonImpDaFileClick() {
    ImpostazioniImportSoll impostazioni;
    if (chiediImpostazioniImport(impostazioni) != kRisultatoOk) return;
    std::string file;
    if (!scegliFileImport(kChiaveTitoloTesto, kChiaveFiltroTesto, "", file)) return;
    const auto k = static_cast<std::size_t>(insiemeCorrente());
    importaFileTesto(Griglia[k], *copie[k], file, impostazioni);
}

void TDlgSollec2::importaFileTesto(GrigliaStringhe* g, const DatiSoll& s, const std::string& file,
                                   const ImpostazioniImportSoll& impostazioni) {
    // The rows go into the grid, not into s; s is consulted only for which columns it has.
    const EsitoImportTesto letto = leggiFileTesto(file, impostazioni, unitaTecniche);
    // Rows beyond the room of the set are dropped, and the user is told so
    // (loads left out without a word would be checked by nobody).
    const bool taglio = letto.esito == 1 && (aggiungiRighe(g, s, letto.righe) || letto.eccedenti);
    numeraRighe(g);
    if (taglio) avviso(kChiaveEccedenti);
}

void TDlgSollec2::ButtonImportDaCombiClick() {
    ImpostazioniImportSoll impostazioni;
    if (chiediImpostazioniImport(impostazioni) != kRisultatoOk) return;
    std::string file;
    if (!scegliFileImport(kChiaveTitoloCsp, kChiaveFiltroCsp, kEstensioneCsp, file)) return;
    // Without service sets, only the first set is read from the file.
    const int insiemi = conServizio() ? kInsiemi : 1;
    const EsitoImportCsp letto = leggiFileCsp(file, impostazioni, insiemi, unitaTecniche);
    if (letto.esito != 1) return;
    bool taglio = false;
    for (std::size_t k = 0; k < static_cast<std::size_t>(insiemi); ++k) {
        // aggiungiRighe is evaluated first, so every set is imported even after an earlier set was
        // cut.
        taglio = aggiungiRighe(Griglia[k], *copie[k], letto.insiemi[k]) || letto.eccedenti[k] || taglio;
        numeraRighe(Griglia[k]);
    }
    if (taglio) avviso(kChiaveEccedenti);
}

bool TDlgSollec2::aggiungiRighe(GrigliaStringhe* g, const DatiSoll& s, const std::vector<RigaSoll>& righe) {
    // Commits a pending edit so that the search for the last filled row sees it.
    g->confermaModifica();
    const PostoImport posto =
        postoImport(ultimaRigaPiena(g), static_cast<long long>(righe.size()), kRigheLibere);
    g->impostaNumRighe(posto.numRighe);
    for (int j = 0; j < posto.righe; ++j) {
        const RigaSoll& r = righe[static_cast<std::size_t>(j)];
        for (int c = kColN; c < kColonne; ++c) {
            if (!colonnaLetta(s, c)) continue;
            // The file's Mx is the grid's Mx as it stands; the set keeps it with the other sign.
            const double base = r[static_cast<std::size_t>(c - kColN)];
            // The text is in display units; the stored value is internal with the column's sign,
            // so an untouched imported row is read back exactly.
            g->impostaCellaValore(c, posto.primaRiga + j, testoMostrato(mostratoDaBase(base)),
                                  segnoColonna(c) * forzaInterna(base));
        }
    }
    return posto.taglio;
}

// Returns 0 when no data row has any text.
int TDlgSollec2::ultimaRigaPiena(GrigliaStringhe* g) {
    for (int r = g->numRighe() - 1; r >= 1; --r)
        for (int c = kColN; c < kColonne; ++c)
            if (!g->cella(c, r).trimmed().isEmpty()) return r;
    return 0;
}

void TDlgSollec2::AdvStringClickCell(GrigliaStringhe* g, int /*colonna*/, int riga) {
    // For example, clicking row 12 leaves at least 12 + kRigheLibere rows; the grid never shrinks.
    g->impostaNumRighe(std::max(g->numRighe(), riga + kRigheLibere));
    numeraRighe(g);
}

void TDlgSollec2::ButtonHelpClick() {
    // Help needs the first set's owner; without one, F1 and the button do nothing.
    if (soll[0] && soll[0]->proprietario) soll[0]->proprietario->aiutoContesto(kContestoAiuto);
}

void TDlgSollec2::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Compares only the first numComb entries, and the shear and torsion columns only when the first
// argument has them; FormCloseQuery passes the copy first.
bool sollUguali(const DatiSoll& a, const DatiSoll& b) {
    if (a.numComb != b.numComb) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.numComb); ++i) {
        if (a.n[i] != b.n[i] || a.mx[i] != b.mx[i] || a.my[i] != b.my[i]) return false;
        if (a.conTaglio && (a.tx[i] != b.tx[i] || a.ty[i] != b.ty[i])) return false;
        if (a.conTorsione && a.mt[i] != b.mt[i]) return false;
    }
    return true;
}
