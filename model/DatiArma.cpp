/*
 * Reads, writes and checks the reinforcement rules record (ValoriArma) that a job file holds.
 * scrivi always writes the current layout with its marker and version, and leggi reads the same
 * fixed offsets, reading the later blocks only when the version has them. After a read, leggi
 * fills in the rules an older version lacked and lists their names for the dialog. It then resets
 * enumerated fields outside their set and values outside kLimitiRegole, sparing any value the read
 * left unchanged, and gives one warning naming them all. The limits table also drives the editors'
 * messages (regolaFuoriLimite, testoLimiteRegola).
 */
#include "model/DatiArma.h"

#include <cmath>
#include <string>

#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Messaggi.h"
#include "model/ControlloConteggio.h"

namespace {

// The values each enumerated rule may take.
// Each by the label of the window that sets it: the side tools' larger
// diameters, the stirrups' arrangement and hook, the ties' method and shape.
const CampoEnumerato<ValoriArma> kCampiEnumeratiArma[] = {
    {21105, &ValoriArma::diamMaggiori, {1, 2}},
    {20454, &ValoriArma::dispStaffe, {0, 1}},
    {20457, &ValoriArma::uncino, {0, 1}},
    {20470, &ValoriArma::metSpi, {0, 1}, 20460},
    {20473, &ValoriArma::formaLeg, {0, 1}},
};

// Versions of the record that added fields.
constexpr int kVersioneStaffe = 125;           // stirrup and pin counts, arrangement
// Each version gate below is compared with the version read: a record of a lower version has no
// such fields, and valoriVersioniPrecedenti or nominaPredefiniti supply them.
constexpr int kVersioneSpille = 126;           // hook, pin rule, pin distances
constexpr int kVersioneDistReggiSpille = 127;  // pin holders' distance
constexpr int kVersioneTrasversali = 128;      // symmetry flags and transverse reinforcement
constexpr int kVersioneDistStrati = 129;
constexpr int kVersioneFormaLeg = 130;
constexpr int kVersionePassi = 131;
constexpr int kVersionePiegati = 132;

// Names of the rules an older record did not hold, as the dialog has them.
constexpr int kNomeDistStrati = 31711;
constexpr int kNomeSimmetria = 31712;
constexpr int kNomeTrasversale = 31713;
constexpr int kNomeStaffeLegature = 31714;

// Zeroed gaps that scrivi writes and leggi skips; the two must keep the same sizes, or every later
// field is read from the wrong offset (192 for the stirrup block, 276 for the transverse block).
constexpr std::size_t kRiservatoDopoDiametri = 32;  // 4 x float64 at offset 80
constexpr std::size_t kRiservatoDopoVersione = 8;   // 2 x int32 at offset 120
constexpr std::size_t kRiservatoDopoStrati = 40;    // 5 x float64 at offset 152
constexpr std::size_t kRiservatoCoda = 78;          // 6 bytes, 6 x int32, 6 x float64 at offset 356
constexpr int kChiaveDiametriNonValidi = 21612;

constexpr double kDistMinRSpi = 3.0;

// The tie distances that the rules' window accepts: the drawing lays a piece
// every such distance, so a read beyond them would have it lay millions.
constexpr double kMaxDistanzaLegature = 800.0;
// The minimum distances and thicknesses of the bars' page and of the stirrups (cm).
constexpr double kMaxDistanzaBarre = 300.0;
// The pin holders' distance from the other bars (cm).
constexpr double kMinDistanzaReggiLegature = 1.0;
constexpr double kMaxDistanzaReggiLegature = 20.0;
// Pitches (cm), inclinations (degrees) and shares (%) of the transverse reinforcement.
constexpr double kPassoMinimoRegole = 1.0;
constexpr double kInclinazioneMinima = 45.0;
constexpr double kInclinazioneMassima = 90.0;
constexpr double kPercentualeMassima = 100.0;
constexpr double kMaxBracciPiegati = 10.0;

// The labels of the rules window (keys).
constexpr int kEtCopriferro = 20427;
constexpr int kEtDistMinBarreLat = 20428;
constexpr int kEtDistMinBarreStrati = 20429;
constexpr int kEtSpesMinBarre = 20430;
constexpr int kEtStaffe = 20436;  // the rows of the transverse reinforcement's grid
constexpr int kEtPiegati = 20437;
constexpr int kEtInclin = 20438;  // its columns
constexpr int kEtPasso = 20439;
constexpr int kEtBracci = 20441;
constexpr int kEtDiamStaffe = 20444;
constexpr int kEtDiamReggiStaffe = 20445;
constexpr int kEtNStaffe = 20449;  // then height, flange length, flange thickness
constexpr int kEtSpessMinStaffe = 20453;
constexpr int kEtDistMinRSpi = 20461;
constexpr int kEtNSpill = 20462;     // four keys
constexpr int kEtDistSpill = 20466;  // four keys
constexpr int kEtDiametro1 = 20422;  // "Diametro n.ro &1 %s:", then one key each

using V = ValoriArma;
// Each entry sets exactly one of the real or integer member pointers; valoreRegola reads whichever
// is not null. Entries flagged true (the pin counts) are checked on reading but skipped by
// regolaFuoriLimite.
const LimiteRegola kLimitiRegole[] = {
    {kEtCopriferro, &V::copriferro, nullptr, 0.0, kLimiteCopriferro, "cm"},
    {kEtDistMinBarreLat, &V::distMinBarreLat, nullptr, 0.0, kMaxDistanzaBarre, "cm"},
    {kEtDistMinBarreStrati, &V::distMinBarreStrati, nullptr, 0.0, kMaxDistanzaBarre, "cm"},
    {kEtSpesMinBarre, &V::spesMinBarre, nullptr, 0.0, kMaxDistanzaBarre, "cm"},
    {kEtStaffe, &V::passoStaffe, nullptr, kPassoMinimoRegole, kPassoMassimoRegole, "cm", false, kEtPasso},
    {kEtPiegati, &V::passoPiegati, nullptr, kPassoMinimoRegole, kPassoMassimoRegole, "cm", false, kEtPasso},
    {kEtStaffe, &V::inclinStaffe, nullptr, kInclinazioneMinima, kInclinazioneMassima, "gradi", false, kEtInclin},
    {kEtPiegati, &V::inclinPiegati, nullptr, kInclinazioneMinima, kInclinazioneMassima, "gradi", false, kEtInclin},
    {kEtStaffe, &V::percStaffe, nullptr, 0.0, kPercentualeMassima, "%", false, LimiteRegola::kColonnaPercento},
    {kEtPiegati, &V::percPiegati, nullptr, 0.0, kPercentualeMassima, "%", false, LimiteRegola::kColonnaPercento},
    {kEtPiegati, nullptr, &V::numBracciPiegati, 1.0, kMaxBracciPiegati, "", false, kEtBracci},
    {kEtDiamStaffe, &V::diamStaffe, nullptr, kDiametroStaffaMinimo, kLimiteDiametro, "mm"},
    {kEtDiamReggiStaffe, &V::diamReggiStaffe, nullptr, 0.0, kLimiteDiametro, "mm"},
    // Stirrups are bounded by the positions the bar design has on a side,
    // ties by those the calculation keeps.
    {kEtNStaffe, nullptr, &V::nStaffeBase, 0.0, kMaxStaffeLato, ""},
    {kEtNStaffe + 1, nullptr, &V::nStaffeAlt, 0.0, kMaxStaffeLato, ""},
    {kEtNStaffe + 2, nullptr, &V::nStaffeLargAli, 0.0, kMaxStaffeLato, ""},
    {kEtNStaffe + 3, nullptr, &V::nStaffeSpesAli, 0.0, kMaxStaffeLato, ""},
    {kEtSpessMinStaffe, &V::spessMinStaffe, nullptr, 0.0, kMaxDistanzaBarre, "cm"},
    {kEtNSpill, nullptr, &V::nSpillBase, 0.0, kMaxLegatureLato, "", true},
    {kEtNSpill + 1, nullptr, &V::nSpillAlt, 0.0, kMaxLegatureLato, "", true},
    {kEtNSpill + 2, nullptr, &V::nSpillLargAli, 0.0, kMaxLegatureLato, "", true},
    {kEtNSpill + 3, nullptr, &V::nSpillSpesAli, 0.0, kMaxLegatureLato, "", true},
    {kEtDistSpill, &V::distSpillBase, nullptr, 0.0, kMaxDistanzaLegature, "cm"},
    {kEtDistSpill + 1, &V::distSpillAlt, nullptr, 0.0, kMaxDistanzaLegature, "cm"},
    {kEtDistSpill + 2, &V::distSpillLargAli, nullptr, 0.0, kMaxDistanzaLegature, "cm"},
    {kEtDistSpill + 3, &V::distSpillSpesAli, nullptr, 0.0, kMaxDistanzaLegature, "cm"},
    {kEtDistMinRSpi, &V::distMinRSpi, nullptr, kMinDistanzaReggiLegature, kMaxDistanzaReggiLegature, "cm"},
};

constexpr int kChiaveRegolaFuoriLimite = 32260;
constexpr int kChiaveSenzaTrasversale = 20476;
constexpr int kChiaveSommaPercentuali = 20477;
// The two shares of the shear must add up to 100 %, within this.
constexpr double kTolleranzaPercentuale = 1e-9;

// An empty unit adds nothing, so no trailing space is left: ("%g - %g", 0, 800, "cm") gives "0 -
// 800 cm", with "" it gives "0 - 800".
std::string conUnita(const char* formato, double minimo, double massimo, const char* unita) {
    const std::string u = *unita == '\0' ? std::string() : std::string(" ") + unita;
    return formattaC(formato, minimo, massimo) + u;
}

// Bounds are inclusive; a NaN diameter fails both comparisons and counts as out of range.
bool diametroEntro(double d) { return d >= kMinDiametroDisponibile && d <= kLimiteDiametro; }

void scriviInteri(FileBinario& f, std::initializer_list<int> v) {
    for (int x : v) f.scriviInt32(x);
}

void scriviReali(FileBinario& f, std::initializer_list<double> v) {
    for (double x : v) f.scriviFloat64(x);
}

}  // namespace

std::span<const LimiteRegola> limitiRegole() { return kLimitiRegole; }

// First table entry with this member, or nullptr when the member has no limit.
const LimiteRegola* limiteRegola(double ValoriArma::*reale) {
    for (const LimiteRegola& l : kLimitiRegole)
        if (l.reale == reale) return &l;
    return nullptr;
}

const LimiteRegola* limiteRegola(int ValoriArma::*intero) {
    for (const LimiteRegola& l : kLimitiRegole)
        if (l.intero == intero) return &l;
    return nullptr;
}

// Integer rules are widened to double so that one comparison and one message format serve both
// kinds.
double valoreRegola(const ValoriArma& v, const LimiteRegola& l) {
    return l.reale ? v.*l.reale : static_cast<double>(v.*l.intero);
}

// Inclusive on both ends; NaN is never within.
bool regolaEntro(const ValoriArma& v, const LimiteRegola& l) {
    const double x = valoreRegola(v, l);
    return x >= l.minimo && x <= l.massimo;
}

// The share columns have no label key of their own, so their name is the row's label joined with a
// literal "%".
std::string nomeRegola(const LimiteRegola& l) {
    constexpr int kChiaveCampoDelGruppo = 32443;  // "%s: %s"
    if (l.colonna == LimiteRegola::kColonnaPercento)
        return leggiMessaggio(kChiaveCampoDelGruppo, nomeCampo(l.etichetta).c_str(), "%");
    return l.colonna ? nomeCampo(l.etichetta, l.colonna) : nomeCampo(l.etichetta);
}

std::string testoLimiteRegola(const LimiteRegola& l) {
    return nomeRegola(l) + " (" + conUnita("%g - %g", l.minimo, l.massimo, l.unita) + ")";
}

static std::string nomeDiametro(int k) { return nomeCampo(kEtDiametro1 + k); }

std::string testoLimiteDiametro(int k) {
    return nomeDiametro(k) + " (" + conUnita("%g - %g", kMinDiametroDisponibile, kLimiteDiametro, "mm") + ")";
}

// Only the first defect is reported: the diameters first, then the table in its order. Empty when
// everything is within its limits.
std::string regolaFuoriLimite(const ValoriArma& v) {
    for (std::size_t k = 0; k < v.diametri.size(); ++k)
        if (!diametroEntro(v.diametri[k]))
            return leggiMessaggio(kChiaveRegolaFuoriLimite, nomeDiametro(int(k)).c_str(), v.diametri[k],
                                  conUnita("%g a %g", kMinDiametroDisponibile, kLimiteDiametro, "mm").c_str());
    for (const LimiteRegola& l : kLimitiRegole)
        if (!l.conteggioLegature && !regolaEntro(v, l))
            return leggiMessaggio(kChiaveRegolaFuoriLimite, nomeRegola(l).c_str(), valoreRegola(v, l),
                                  conUnita("%g a %g", l.minimo, l.massimo, l.unita).c_str());
    return {};
}

// A value is reset to the default only when it differs from `prima` and is out of range, so a bad
// value that was already there before the read stays. Unlike regolaFuoriLimite, the pin counts are
// checked here too. Returns the reset rules' names with their ranges, joined by ", ", e.g. a pin
// holders' distance read as 25 becomes the default and adds "name (1 - 20 cm)".
std::string correggiRegoleFuoriLimite(ValoriArma& v, const ValoriArma& prima) {
    const ValoriArma predefiniti;
    std::string nomi;
    const auto aggiungi = [&nomi](const std::string& nome) {
        if (!nomi.empty()) nomi += ", ";
        nomi += nome;
    };
    for (std::size_t k = 0; k < v.diametri.size(); ++k) {
        double& d = v.diametri[k];
        if (d == prima.diametri[k] || diametroEntro(d)) continue;
        d = predefiniti.diametri[k];
        aggiungi(testoLimiteDiametro(static_cast<int>(k)));
    }
    for (const LimiteRegola& l : kLimitiRegole) {
        if (valoreRegola(v, l) == valoreRegola(prima, l) || regolaEntro(v, l)) continue;
        if (l.reale)
            v.*l.reale = predefiniti.*l.reale;
        else
            v.*l.intero = predefiniti.*l.intero;
        aggiungi(testoLimiteRegola(l));
    }
    return nomi;
}

DatiArma::DatiArma(ServiziProgramma* proprietario) : BaseFileDef(proprietario, kFileDefArma) {
    inizializza();
}

// Only the ValoriArma part is reset; the BaseFileDef state is left as it is.
void DatiArma::valoriDefault() {
    static_cast<ValoriArma&>(*this) = ValoriArma{};
}

// Writes every slot of diametri whatever numDiametri says, so the record always has the same
// length; the zero integers mirror the gaps leggi skips.
int DatiArma::scrivi(FileBinario& f) {
    f.scriviInt32(numDiametri);
    for (double d : diametri) f.scriviFloat64(d);
    scriviReali(f, {copriferro, distMinBarreLat});
    f.scriviInt32(diamMaggiori);
    scriviReali(f, {diamStaffe, diamReggiStaffe});
    f.scriviZeri(kRiservatoDopoDiametri);
    scriviInteri(f, {kMarcatoreArma, kVersioneArma});
    f.scriviZeri(kRiservatoDopoVersione);
    scriviReali(f, {spessMinStaffe, spesMinBarre, distMinBarreStrati});
    f.scriviZeri(kRiservatoDopoStrati);
    scriviInteri(f, {nStaffeBase, nStaffeAlt, nStaffeLargAli, nStaffeSpesAli});
    scriviInteri(f, {nSpillBase, nSpillAlt, nSpillLargAli, nSpillSpesAli});
    scriviInteri(f, {dispStaffe, uncino, metSpi});
    scriviReali(f, {distSpillBase, distSpillAlt, distSpillLargAli, distSpillSpesAli, distMinRSpi});
    // Seven flag bytes and one zero byte keep formaLeg at offset 284.
    for (std::uint8_t b : {armSimmX, armUguale, simmSoloPilas, armSimmY, nonArmaTg, insStaffe, insPiegati})
        f.scriviByte(b);
    f.scriviByte(0);
    scriviInteri(f, {formaLeg, 0, numBracciPiegati, 0, 0, 0});
    scriviReali(f, {passoStaffe, inclinStaffe, inclinPiegati, passoPiegati, percStaffe, percPiegati});
    f.scriviZeri(kRiservatoCoda);
    return 1;
}

// The snapshot taken before anything is read lets the corrections tell read values from the ones
// already held. The read is refused (0) only when the diameter count fails its check, before any
// field has changed.
int DatiArma::leggi(FileBinario& f) {
    const ValoriArma prima = *this;
    std::int32_t n = 0;
    f.leggiInt32(n);
    if (!controllaConteggio(f, n, kMaxDiametriDisponibili, kChiaveDiametriNonValidi)) return 0;
    numDiametri = n;
    for (double& d : diametri) f.leggiFloat64(d);
    f.leggiFloat64(copriferro);
    f.leggiFloat64(distMinBarreLat);
    f.leggiInt32(diamMaggiori);
    f.leggiFloat64(diamStaffe);
    f.leggiFloat64(diamReggiStaffe);
    f.salta(kRiservatoDopoDiametri);
    // A file that ends before the marker and the version is of the current
    // layout: the rules it never reached keep their values.
    std::int32_t marcatore = kMarcatoreArma;
    std::int32_t versione = kVersioneArma;
    f.leggiInt32(marcatore);
    f.leggiInt32(versione);
    f.salta(kRiservatoDopoVersione);
    f.leggiFloat64(spessMinStaffe);
    f.leggiFloat64(spesMinBarre);
    f.leggiFloat64(distMinBarreStrati);
    f.salta(kRiservatoDopoStrati);

    // Without the marker the record holds none of the stirrup and pin block, so those rules get
    // fixed values here; a marked record of a version below 125 reads nothing more, and its
    // stirrup and pin fields keep the values held before the read.
    if (marcatore != kMarcatoreArma) {
        nStaffeBase = nStaffeAlt = nStaffeLargAli = nStaffeSpesAli = 1;
        nSpillBase = nSpillAlt = nSpillLargAli = nSpillSpesAli = 0;
        dispStaffe = 1;
        uncino = metSpi = formaLeg = 0;
        distSpillBase = distSpillAlt = distSpillLargAli = distSpillSpesAli = 0.0;
        distMinRSpi = kDistMinRSpi;
    } else if (versione >= kVersioneStaffe) {
        leggiStaffeESpille(f, versione);
        if (versione >= kVersioneTrasversali) leggiTrasversali(f);
        if (versione >= kVersioneArma) f.salta(kRiservatoCoda);
    }
    // Version defaults are applied before the corrections, so the corrections only see what the
    // file itself supplied; the enumerated names and the limit texts are joined into a single
    // warning.
    valoriVersioniPrecedenti(versione);
    nominaPredefiniti(marcatore == kMarcatoreArma, versione);
    std::string nomi = correggiFuoriCampo<ValoriArma>(*this, prima, ValoriArma{}, kCampiEnumeratiArma);
    const std::string pezzi = correggiRegoleFuoriLimite(*this, prima);
    if (!pezzi.empty()) nomi += (nomi.empty() ? "" : ", ") + pezzi;
    avvisaFuoriCampo(f, nomi);
    return 1;
}

// Offsets 192 to 275, as far as the version has them.
void DatiArma::leggiStaffeESpille(FileBinario& f, int versione) {
    // Nine int32 values in the order scrivi writes them, offsets 192 to 227.
    for (int* n : {&nStaffeBase, &nStaffeAlt, &nStaffeLargAli, &nStaffeSpesAli, &nSpillBase, &nSpillAlt,
                   &nSpillLargAli, &nSpillSpesAli, &dispStaffe})
        f.leggiInt32(*n);
    if (versione >= kVersioneSpille) {
        f.leggiInt32(uncino);
        f.leggiInt32(metSpi);
        for (double* d : {&distSpillBase, &distSpillAlt, &distSpillLargAli, &distSpillSpesAli})
            f.leggiFloat64(*d);
    }
    // Records before version 127 get the fixed 3 cm used for records without the marker.
    if (versione >= kVersioneDistReggiSpille)
        f.leggiFloat64(distMinRSpi);
    else
        distMinRSpi = kDistMinRSpi;
}

// Offsets 276 to 355.
void DatiArma::leggiTrasversali(FileBinario& f) {
    // The skips of 1, 4 and 12 bytes match the zeros scrivi writes around formaLeg and
    // numBracciPiegati.
    for (std::uint8_t* b :
         {&armSimmX, &armUguale, &simmSoloPilas, &armSimmY, &nonArmaTg, &insStaffe, &insPiegati})
        f.leggiByte(*b);
    f.salta(1);
    f.leggiInt32(formaLeg);
    f.salta(4);
    f.leggiInt32(numBracciPiegati);
    f.salta(12);
    for (double* d : {&passoStaffe, &inclinStaffe, &inclinPiegati, &passoPiegati, &percStaffe, &percPiegati})
        f.leggiFloat64(*d);
}

// Each rule that the record did not carry, or that a gate of its version
// set, in the order of the dialog's pages.
void DatiArma::nominaPredefiniti(bool conMarcatore, int versione) {
    // Rebuilt on every read, so the list never carries names left over from an earlier file.
    std::vector<int>& nomi = predefinitiDaVersione;
    nomi.clear();
    const auto se = [&nomi](bool condizione, int chiave) {
        if (condizione) nomi.push_back(chiave);
    };
    // The distance between layers depends only on the version, since it is checked even for
    // records without the marker.
    se(versione < kVersioneDistStrati, kNomeDistStrati);
    se(!conMarcatore || versione < kVersioneTrasversali, kNomeSimmetria);
    se(!conMarcatore || versione < kVersionePiegati, kNomeTrasversale);
    se(!conMarcatore || versione < kVersioneFormaLeg, kNomeStaffeLegature);
}

void DatiArma::valoriVersioniPrecedenti(int versione) {
    const ValoriArma predefiniti;
    if (versione < kVersioneDistStrati) distMinBarreStrati = predefiniti.distMinBarreStrati;
    if (versione < kVersioneFormaLeg) formaLeg = 0;
    if (versione < kVersionePassi) {
        passoStaffe = predefiniti.passoStaffe;
        inclinStaffe = predefiniti.inclinStaffe;
        inclinPiegati = predefiniti.inclinPiegati;
        numBracciPiegati = predefiniti.numBracciPiegati;
    }
    // Whatever the version, nonArmaTg is cleared whenever edizione is not zero.
    if (edizione != 0) nonArmaTg = 0;
    // A record before 132 always comes out with stirrups only for the transverse reinforcement,
    // with the default shares.
    if (versione < kVersionePiegati) {
        passoPiegati = predefiniti.passoPiegati;
        nonArmaTg = 0;
        insStaffe = 1;
        insPiegati = 0;
        percStaffe = predefiniti.percStaffe;
        percPiegati = predefiniti.percPiegati;
    }
}

// Returns a message key, or 0 when sound: 20476 when no transverse option is chosen, 20477 when
// both stirrups and bent bars are on and their shares do not add up to 100 (60 + 40 passes, 60 +
// 30 does not). Written as a negated comparison, a NaN share also fails.
int difettoTrasversale(const ValoriArma& v) {
    if (!v.nonArmaTg && !v.insStaffe && !v.insPiegati) return kChiaveSenzaTrasversale;
    if (v.insStaffe && v.insPiegati &&
        !(std::fabs(v.percStaffe + v.percPiegati - kPercentualeMassima) <= kTolleranzaPercentuale))
        return kChiaveSommaPercentuali;
    return 0;
}

// Truncates to the tenth below; the 1e-7 stops a stored 12.3 (12.2999...) from dropping to 12.2.
// Example: 12.37 gives 123.7, floor 123, so 12.3.
double passoStaffeInDecimi(double passo) {
    return std::floor(passo * 10.0 + 1e-7) / 10.0;
}
