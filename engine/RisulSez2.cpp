/*
 * Holds a section's results: pass/fail flags, governing values, and per-combination vectors that
 * can be sized, read and written as rows, swapped with another record, and stored in
 * "VettRisult.ris". visitaVettori is the one list of those vectors. Its order fixes the block
 * layout of the file, the column order of rows, and the pairing used when swapping, so every
 * per-combination vector has to appear there. Writing stores the count and then one block per
 * vector. Reading checks the count against the length, fills a separate record, and swaps its
 * vectors in only when every block was read.
 */
#include "engine/RisulSez2.h"

#include <algorithm>
#include <filesystem>
#include <type_traits>

#include "engine/FlussoRisultati.h"
#include "engine/TaglioComune.h"
#include "foundations/FileBinario.h"
#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "model/DatiArma.h"

namespace {

using flusso_risultati::Lettore;
using flusso_risultati::Scrittore;

// Start value for the areas and factors kept as running minima; the running maxima start at its
// negative, so the first real value compared with either takes its place.
constexpr double kGrande = 1e6;
constexpr double kEnorme = 1e10;
const char* const kFileVettori = "VettRisult.ris";

// Bytes of "VettRisult.ris" per combination: one int32, 36 float64, one byte.
constexpr std::uintmax_t kByteVettoriPerComb = 4 + 36 * 8 + 1;

}  // namespace

// The per-point vectors get their fixed sizes here. The per-combination vectors stay empty until
// dimensionaCombinazioni or a read sizes them, and every outcome starts satisfied.
RisulSez2::RisulSez2()
    : BaseFile(nullptr),
      xPuntiAsse(kMaxPuntiAsse),
      yPuntiAsse(kMaxPuntiAsse),
      epsVertici(kMaxVertici),
      epsBarre(kMaxBarre) {
    esitiSoddisfatti();
}

void RisulSez2::dimensionaCombinazioni(int n) {
    // n is clamped into 0..kMaxCombinazioni, so n = -3 asks for 0 rows and changes nothing.
    const auto righe = static_cast<std::size_t>(std::clamp(n, 0, kMaxCombinazioni));
    auto dimensiona = [righe](auto& v) {
        // Vectors only grow: rows already present keep their values and longer vectors are not
        // cut.
        if (v.size() < righe) v.resize(righe);
    };
    visitaVettori(*this, dimensiona);
}

// Every flag is set to 1, meaning satisfied. The running extremes are set to the far end of their
// range: epsTMax and vMax to -1e10, vMin to 1e10.
void RisulSez2::esitiSoddisfatti() {
    esitoTensioni = esitoArmLong = esitoDiamStaffe = esitoTaglio = esitoTorsione = esitoCombinazioni = 1;
    esitoArmTorsione = esitoTaglioTorsione = esitoDuttilita = esitoNMax = esitoNTrazione = 1;
    esitoSforzoSismico = esitoCompCentrata = esitoTaglioSenzaArm = esitoInterasse = esitoTranciamento = 1;
    esitoArmInfTaglio = 1;
    esitoTaglioCiclico = esitoPassoStaffe = esitoEpsT = 1;
    esitoSleClsRara = esitoSleClsQp = esitoSleAccRara = esitoFessRara = esitoFessQp = esitoFessFreq = 1;
    condDuttilita = {1, 1, 1, 1};
    dueBarreBordi = esitoDimPilastro = esitoRappLatiPilastro = eccentricitaOk = 1;
    esitoBaseTrave = esitoRappTrave = 1;
    armTaglioNonNec = 1;
    epsTMax = -kEnorme;
    vMin = kEnorme;
    vMax = vMaxAss = -kEnorme;
}

// Prepares the record for a new verification, building on esitiSoddisfatti. The per-combination
// vectors and nComb are left as they are.
void RisulSez2::reimposta() {
    esitiSoddisfatti();
    esitoArmMinTrave = 1;
    primoTaglioSenzaArm = primoTaglioConArm = primoTorsione = 1;
    afMinTrave = vRd0 = vEd = vResCls = rappTaglioTors = tRcd = tSd = rappVminVmax = vR1 = asDiagonale = 0;
    tuRed = tRifACI = 0;
    conArmMinima = conArmInfTaglio = conDeformAcciaio = comprInferioreTesa = armDiagonale = 0;
    torsioneConsiderata = 0;
    torsioneTrascurata = {};
    taglioETorsione = {};
    barreTorsione = {};
    altezzaPasso = {};
    // The governing shear, torsion and stirrup values of an earlier verification.
    combTaglio = combStaffe = combTorsione = combTaglioTorsione = combStaffeTaglioTorsione = nBracci = 0;
    asTaglioTorsione = asTorsione = alMin = 0;
    // The depths of an earlier verification's shear: a run without a shear
    // takes the effective depth of its own bars for the beam pitch limits.
    dTaglio = vTaglioAltra = dTaglioAltra = bwTaglioAltra = 0;
    afTesa = afCompr = fattSicurezza = cotTetaStaffe = afMinTesa1 = afMinTesa2 = kGrande;
    rappResTaglio = kRappResNonConfrontato;
    rhoCompr = kGrande;
    afTesaMax = afComprMax = avS = aswProg = asStaffeTaglio = asPiegatiTaglio = asStaffeIntera = -kGrande;
    mnCostante = -1;
}

// Self may be const or not, so one list serves both the readers (rigaComb) and the writers. Each
// visitor sees the vectors in this fixed order.
template <typename Self, typename V>
void RisulSez2::visitaVettori(Self& r, V& v) {
    v(r.tipoVerificaComb);
    v(r.moduloRComb);
    v(r.moduloSComb);
    v(r.mxi0Comb);
    v(r.myi0Comb);
    v(r.nRDomComb);
    v(r.mxiRDomComb);
    v(r.myiRDomComb);
    v(r.nSVerComb);
    v(r.mxiSVerComb);
    v(r.myiSVerComb);
    v(r.eccXiComb);
    v(r.eccYiComb);
    v(r.mxiEccComb);
    v(r.myiEccComb);
    v(r.eccOkComb);
    v(r.inclinazioneComb);
    v(r.sicComb);
    v(r.mnCostComb);
    v(r.nSComb);
    v(r.mxiSComb);
    v(r.myiSComb);
    v(r.mxiRComb);
    v(r.myiRComb);
    v(r.nRComb);
    v(r.dxTraslComb);
    v(r.dyTraslComb);
    v(r.coeffAsseComb[0]);
    v(r.coeffAsseComb[1]);
    v(r.coeffAsseComb[2]);
    v(r.epsMaxVerticiComb);
    v(r.epsMinVerticiComb);
    v(r.epsMaxBarreComb);
    v(r.epsMinBarreComb);
    v(r.afTesaComb);
    v(r.afComprComb);
    v(r.phiComb);
    v(r.cotTetaComb);
}

void RisulSez2::scambiaVettoriComb(RisulSez2& altro) {
    std::vector<void*> propri;
    auto raccogli = [&propri](auto& v) { propri.push_back(&v); };
    visitaVettori(*this, raccogli);
    // The same vectors of the other record, in the same order.
    std::size_t j = 0;
    // Pairs the vectors by position. The cast recovers the right type because both passes visit
    // the same types in the same order. nComb and the scalar results are not exchanged.
    auto scambia = [&propri, &j](auto& v) { v.swap(*static_cast<std::remove_reference_t<decltype(v)>*>(propri[j++])); };
    visitaVettori(altro, scambia);
}

void RisulSez2::rigaComb(std::size_t k, std::vector<double>& riga) const {
    riga.clear();
    // A vector with no row k gives 0, so the row always holds one entry per visited vector, 38 in
    // all.
    auto leggi = [&riga, k](const auto& v) { riga.push_back(k < v.size() ? static_cast<double>(v[k]) : 0.0); };
    visitaVettori(*this, leggi);
}

void RisulSez2::scriviRigaComb(std::size_t k, const std::vector<double>& riga) {
    std::size_t j = 0;
    auto scrivi = [&riga, &j, k](auto& v) {
        using Valore = typename std::remove_reference_t<decltype(v)>::value_type;
        // Entry j goes to the j-th vector, cast back to its element type. j advances even when a
        // vector has no row k or the row has run out, so later entries stay aligned with their
        // vectors.
        if (k < v.size() && j < riga.size()) v[k] = static_cast<Valore>(riga[j]);
        ++j;
    };
    visitaVettori(*this, scrivi);
}

int RisulSez2::scriviVettori(const std::string& cartella) {
    const std::string percorso = unisciPercorso(cartella, kFileVettori);
    FileBinario f;
    // The stamp is reset before opening, so a failed write leaves no stamp of an earlier file.
    improntaVettori.reset();
    bool ok = f.apriScrittura(percorso, ScritturaFile::DiLavoro);
    if (ok) {
        f.scriviInt32(nComb);
        // The count is stored as nComb, while each block is written with n clamped into
        // 0..kMaxCombinazioni.
        const std::int32_t n = std::clamp(nComb, 0, kMaxCombinazioni);
        auto scriviBlocco = [&](const auto& vettore) { Scrittore{f}.vettore(vettore, n); };
        visitaVettori(*this, scriviBlocco);
        ok = f.chiudi();
    }
    if (ok) {
        improntaVettori = f.improntaScritta();
        return 0;
    }
    segnalaFileNonScritto(percorso);
    return -1;
}

void RisulSez2::invalidaFile(const std::string& cartella, const std::string& nome) {
    std::error_code errore;
    // The error_code overloads keep a missing file or a failed removal from throwing; the error is
    // not checked. Both files are removed.
    std::filesystem::remove(unisciPercorso(cartella, nome + ".ris"), errore);
    std::filesystem::remove(unisciPercorso(cartella, kFileVettori), errore);
}

std::uintmax_t RisulSez2::dimensioneMassimaVettori() {
    // The count plus kMaxCombinazioni rows, used as the size limit when the file is opened.
    return 4 + kByteVettoriPerComb * static_cast<std::uintmax_t>(kMaxCombinazioni);
}

double RisulSez2::passoStaffeProgettato() const {
    return passoStaffeInDecimi(passoStaffe);
}

double RisulSez2::passoPiegatiProgettato() const {
    // Values at or above kPassoPiegatiNessuno are markers and are returned unconverted.
    return passoPiegati < taglio::kPassoPiegatiNessuno ? passoStaffeInDecimi(passoPiegati) : passoPiegati;
}

double RisulSez2::staffeTaglioTorsione(const TaglioETorsione& t, double quotaStaffe) const {
    // Returns 0 when no combination governed shear with torsion.
    if (combTaglioTorsione == 0) return 0.0;
    // The combination's own terms, where kept: its shear on the stirrups' legs.
    if (t.comb == 0 || t.comb != combStaffeTaglioTorsione) return asTaglioTorsione;
    // The shear of t is scaled from its own t.bracci legs to the nBracci legs of the design.
    // Example: asTaglioTorsione 5, shear 2 on equal legs and quotaStaffe 0.5 give 5 - 0.5 * 2 = 4.
    const double taglioSulleGambe = t.taglio * taglio::legheStaffe(nBracci) / taglio::legheStaffe(t.bracci);
    return asTaglioTorsione - (1.0 - std::clamp(quotaStaffe, 0.0, 1.0)) * taglioSulleGambe;
}

double RisulSez2::staffeConPiegati(double quotaStaffe) const {
    const double tors =
        combTorsione != 0 ? std::max(nBracci, taglio::kBracciStaffaChiusa) * std::max(asTorsione, 0.0) : 0.0;
    return std::max({asStaffeTaglio, tors, staffeTaglioTorsione(taglioETorsione, quotaStaffe), 0.0});
}

bool RisulSez2::leggiVettori(const std::string& cartella) {
    const std::string percorso = unisciPercorso(cartella, kFileVettori);
    FileBinario f;
    if (!f.apriLettura(percorso, dimensioneMassimaVettori())) return false;
    std::error_code errore;
    const std::uintmax_t lunghezza = std::filesystem::file_size(percorso, errore);
    // The real file size is needed to check the count against the length. When that size cannot be
    // read, the file is refused.
    return !errore && leggiVettoriDa(f, lunghezza);
}

bool RisulSez2::leggiVettoriDaByte(const std::string& cartella, std::string_view dati) {
    FileBinario f;
    return f.apriLetturaMemoria(dati, unisciPercorso(cartella, kFileVettori)) && leggiVettoriDa(f, dati.size());
}

bool RisulSez2::leggiVettoriDa(FileBinario& f, std::uintmax_t lunghezza) {
    std::int32_t n = 0;
    if (!f.leggiInt32(n) || n < 0 || n > kMaxCombinazioni) return false;
    // A file too short for its count is refused before any vector changes.
    if (lunghezza < 4 + kByteVettoriPerComb * static_cast<std::uintmax_t>(n)) return false;
    // Read into a record of its own; the vectors change only when every one was read.
    RisulSez2 letto;
    auto leggiBlocco = [&](auto& vettore) {
        vettore.resize(static_cast<std::size_t>(n));
        Lettore l{f};
        for (auto& x : vettore) l(x);
    };
    visitaVettori(letto, leggiBlocco);
    // A single check after all the blocks, so a short read anywhere discards the whole record.
    if (!f.buono()) return false;
    std::vector<void*> vettoriLetti;
    auto raccogli = [&](auto& vettore) { vettoriLetti.push_back(&vettore); };
    visitaVettori(letto, raccogli);
    std::size_t i = 0;
    auto scambia = [&](auto& vettore) {
        vettore.swap(*static_cast<std::remove_reference_t<decltype(vettore)>*>(vettoriLetti[i++]));
    };
    visitaVettori(*this, scambia);
    // nComb changes only on success, together with the vectors.
    nComb = n;
    return true;
}
