#include "model/DatiArma.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "foundations/Globali.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/LimitiSezione.h"
#include "model/ControlloConteggio.h"

namespace {

// The values each enumerated rule may take.
const CampoEnumerato<ValoriArma> kCampiEnumeratiArma[] = {
    {"diamMaggiori", &ValoriArma::diamMaggiori, {1, 2}},
    {"dispStaffe", &ValoriArma::dispStaffe, {0, 1}},
    {"uncino", &ValoriArma::uncino, {0, 1}},
    {"metSpi", &ValoriArma::metSpi, {0, 1}},
    {"formaLeg", &ValoriArma::formaLeg, {0, 1}},
};

// Versions of the record that added fields.
constexpr int kVersioneStaffe = 125;           // stirrup and pin counts, arrangement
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

constexpr std::size_t kRiservatoDopoDiametri = 32;  // 4 x float64 at offset 80
constexpr std::size_t kRiservatoDopoVersione = 8;   // 2 x int32 at offset 120
constexpr std::size_t kRiservatoDopoStrati = 40;    // 5 x float64 at offset 152
constexpr std::size_t kRiservatoCoda = 78;          // 6 bytes, 6 x int32, 6 x float64 at offset 356
constexpr int kChiaveDiametriNonValidi = 21612;

constexpr double kDistMinRSpi = 3.0;

// The tie distances that the rules' window accepts: the drawing lays a piece
// every such distance, so a read beyond them would have it lay millions.
constexpr double kMaxDistanzaLegature = 800.0;

// Gives every count or distance that a read brought outside those values the
// default's value; their names, separated by commas.
std::string correggiPezziTrasversali(ValoriArma& v, const ValoriArma& prima) {
    const ValoriArma predefiniti;
    std::string nomi;
    const auto aggiungi = [&nomi](const char* nome) {
        if (!nomi.empty()) nomi += ", ";
        nomi += nome;
    };
    const std::pair<const char*, int ValoriArma::*> conteggi[] = {
        {"nStaffeBase", &ValoriArma::nStaffeBase},     {"nStaffeAlt", &ValoriArma::nStaffeAlt},
        {"nStaffeLargAli", &ValoriArma::nStaffeLargAli}, {"nStaffeSpesAli", &ValoriArma::nStaffeSpesAli},
        {"nSpillBase", &ValoriArma::nSpillBase},       {"nSpillAlt", &ValoriArma::nSpillAlt},
        {"nSpillLargAli", &ValoriArma::nSpillLargAli},   {"nSpillSpesAli", &ValoriArma::nSpillSpesAli}};
    for (const auto& [nome, m] : conteggi) {
        // Stirrups are bounded by the positions the bar design has on a side,
        // ties by those the calculation keeps.
        const bool staffe = std::string_view(nome).starts_with("nStaffe");
        const int massimo = staffe ? kMaxStaffeLato : kMaxLegatureLato;
        if (v.*m != prima.*m && (v.*m < 0 || v.*m > massimo)) {
            v.*m = predefiniti.*m;
            aggiungi((std::string(nome) + " (0 - " + std::to_string(massimo) + ")").c_str());
        }
    }
    const std::pair<const char*, double ValoriArma::*> distanze[] = {
        {"distSpillBase", &ValoriArma::distSpillBase}, {"distSpillAlt", &ValoriArma::distSpillAlt},
        {"distSpillLargAli", &ValoriArma::distSpillLargAli}, {"distSpillSpesAli", &ValoriArma::distSpillSpesAli}};
    for (const auto& [nome, m] : distanze)
        if (v.*m != prima.*m && !(v.*m >= 0.0 && v.*m <= kMaxDistanzaLegature)) {
            v.*m = predefiniti.*m;
            aggiungi(nome);
        }
    // What a bar can be: the stirrups' and their holders' diameters and the cover.
    const struct {
        const char* nome;
        double ValoriArma::*membro;
        double minimo, massimo;
        const char* unita;
    } misure[] = {{"diamStaffe", &ValoriArma::diamStaffe, kDiametroStaffaMinimo, kLimiteDiametro, "mm"},
                  {"diamReggiStaffe", &ValoriArma::diamReggiStaffe, 0.0, kLimiteDiametro, "mm"},
                  {"copriferro", &ValoriArma::copriferro, 0.0, kLimiteCopriferro, "cm"}};
    for (const auto& m : misure)
        if (v.*m.membro != prima.*m.membro && !(v.*m.membro >= m.minimo && v.*m.membro <= m.massimo)) {
            v.*m.membro = predefiniti.*m.membro;
            aggiungi(formattaC("%s (%g - %g %s)", m.nome, m.minimo, m.massimo, m.unita).c_str());
        }
    return nomi;
}

void scriviInteri(FileBinario& f, std::initializer_list<int> v) {
    for (int x : v) f.scriviInt32(x);
}

void scriviReali(FileBinario& f, std::initializer_list<double> v) {
    for (double x : v) f.scriviFloat64(x);
}

}  // namespace

DatiArma::DatiArma(ServiziProgramma* proprietario) : BaseFileDef(proprietario, kFileDefArma) {
    inizializza();
}

void DatiArma::valoriDefault() {
    static_cast<ValoriArma&>(*this) = ValoriArma{};
}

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
    for (std::uint8_t b : {armSimmX, armUguale, simmSoloPilas, armSimmY, nonArmaTg, insStaffe, insPiegati})
        f.scriviByte(b);
    f.scriviByte(0);
    scriviInteri(f, {formaLeg, 0, numBracciPiegati, 0, 0, 0});
    scriviReali(f, {passoStaffe, inclinStaffe, inclinPiegati, passoPiegati, percStaffe, percPiegati});
    f.scriviZeri(kRiservatoCoda);
    return 1;
}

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
    valoriVersioniPrecedenti(versione);
    nominaPredefiniti(marcatore == kMarcatoreArma, versione);
    std::string nomi = correggiFuoriCampo<ValoriArma>(*this, prima, ValoriArma{}, kCampiEnumeratiArma);
    const std::string pezzi = correggiPezziTrasversali(*this, prima);
    if (!pezzi.empty()) nomi += (nomi.empty() ? "" : ", ") + pezzi;
    avvisaFuoriCampo(f, nomi);
    return 1;
}

// Offsets 192 to 275, as far as the version has them.
void DatiArma::leggiStaffeESpille(FileBinario& f, int versione) {
    for (int* n : {&nStaffeBase, &nStaffeAlt, &nStaffeLargAli, &nStaffeSpesAli, &nSpillBase, &nSpillAlt,
                   &nSpillLargAli, &nSpillSpesAli, &dispStaffe})
        f.leggiInt32(*n);
    if (versione >= kVersioneSpille) {
        f.leggiInt32(uncino);
        f.leggiInt32(metSpi);
        for (double* d : {&distSpillBase, &distSpillAlt, &distSpillLargAli, &distSpillSpesAli})
            f.leggiFloat64(*d);
    }
    if (versione >= kVersioneDistReggiSpille)
        f.leggiFloat64(distMinRSpi);
    else
        distMinRSpi = kDistMinRSpi;
}

// Offsets 276 to 355.
void DatiArma::leggiTrasversali(FileBinario& f) {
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
    std::vector<int>& nomi = predefinitiDaVersione;
    nomi.clear();
    const auto se = [&nomi](bool condizione, int chiave) {
        if (condizione) nomi.push_back(chiave);
    };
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
    if (edizione != 0) nonArmaTg = 0;
    if (versione < kVersionePiegati) {
        passoPiegati = predefiniti.passoPiegati;
        nonArmaTg = 0;
        insStaffe = 1;
        insPiegati = 0;
        percStaffe = predefiniti.percStaffe;
        percPiegati = predefiniti.percPiegati;
    }
}

double passoStaffeInDecimi(double passo) {
    return std::floor(passo * 10.0 + 1e-7) / 10.0;
}
