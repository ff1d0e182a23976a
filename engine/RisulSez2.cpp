#include "engine/RisulSez2.h"

#include <algorithm>
#include <filesystem>

#include "foundations/Cartelle.h"
#include "foundations/Messaggi.h"

namespace {

constexpr double kGrande = 1e6;
constexpr double kEnorme = 1e10;
const char* const kFileVettori = "VettRisult.ris";

struct Scrittore {
    FileBinario& f;
    void operator()(std::int32_t& x) { f.scriviInt32(x); }
    void operator()(double& x) { f.scriviFloat64(x); }
    void operator()(float& x) { f.scriviFloat32(x); }
    void operator()(std::uint8_t& x) { f.scriviByte(x); }
    // n elements; an element the array does not hold is written as 0 (the
    // counts of the engine never exceed the arrays). The capacity is the
    // reader's to check.
    template <typename T>
    void vettore(const std::vector<T>& a, std::int32_t n, std::int32_t /*capacita*/ = 0) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(n, 0)); ++i) {
            T x = i < a.size() ? a[i] : T{};
            (*this)(x);
        }
    }
};

struct Lettore {
    FileBinario& f;
    void operator()(std::int32_t& x) { f.leggiInt32(x); }
    void operator()(double& x) { f.leggiFloat64(x); }
    void operator()(float& x) { f.leggiFloat32(x); }
    void operator()(std::uint8_t& x) { f.leggiByte(x); }
    // A count beyond the capacity means a file not written by this program.
    template <typename T>
    void vettore(std::vector<T>& a, std::int32_t& n, std::int32_t capacita) {
        if (n < 0 || n > capacita) {
            n = 0;
            f.segnaErrore();
            return;
        }
        const auto conteggio = static_cast<std::size_t>(n);
        if (a.size() < conteggio) a.resize(conteggio);
        for (std::size_t i = 0; i < conteggio; ++i) (*this)(a[i]);
    }
};

// Bytes of "VettRisult.ris" per combination: one int32, 36 float64, one byte.
constexpr std::uintmax_t kByteVettoriPerComb = 4 + 36 * 8 + 1;

}  // namespace

RisulSez2::RisulSez2()
    : BaseFile(nullptr),
      xPuntiAsse(kMaxPuntiAsse),
      yPuntiAsse(kMaxPuntiAsse),
      epsVertici(kMaxVertici),
      epsBarre(kMaxBarre) {
    esitiSoddisfatti();
}

void RisulSez2::dimensionaCombinazioni(int n) {
    const auto righe = static_cast<std::size_t>(std::clamp(n, 0, kMaxCombinazioni));
    auto dimensiona = [righe](auto& v) {
        if (v.size() < righe) v.resize(righe);
    };
    visitaVettori(*this, dimensiona);
}

void RisulSez2::esitiSoddisfatti() {
    esitoTensioni = esitoArmLong = esitoDiamStaffe = esitoTaglio = esitoTorsione = esitoRiserva = 1;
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

void RisulSez2::reimposta() {
    esitiSoddisfatti();
    esitoArmMinTrave = 1;
    primoTaglioSenzaArm = primoTaglioConArm = primoTorsione = 1;
    afMinTrave = vRd0 = vEd = vResCls = rappTaglioTors = tRcd = tSd = rappVminVmax = vR1 = asDiagonale = 0;
    tuRed = tRifACI = 0;
    conArmMinima = conArmInfTaglio = conDeformAcciaio = comprInferioreTesa = armDiagonale = 0;
    torsioneConsiderata = 0;
    torsioneTrascurata = {};
    // The governing shear, torsion and stirrup values of an earlier verification.
    combTaglio = combStaffe = combTorsione = combTaglioTorsione = nBracci = 0;
    asTaglioTorsione = asTorsione = alMin = 0;
    afTesa = afCompr = fattSicurezza = rappResTaglio = fattoreRiserva = afMinTesa1 = afMinTesa2 = kGrande;
    rhoCompr = kGrande;
    afTesaMax = afComprMax = avS = aswProg = asStaffeTaglio = asPiegatiTaglio = asStaffeIntera = -kGrande;
    mnCostante = -1;
}

template <typename V>
void RisulSez2::visitaCampi(V& v) {
    v(metodo);
    v(esitoTensioni);
    v(esitoArmLong);
    v(esitoDiamStaffe);
    v(esitoTaglio);
    v(esitoTorsione);
    v(esitoRiserva);
    v(esitoInterasse);
    v(esitoArmTorsione);
    v(esitoTaglioTorsione);
    v(esitoDuttilita);
    v(esitoCompCentrata);
    v(esitoNMax);
    v(esitoNTrazione);
    v(esitoSforzoSismico);
    v(esitoTaglioSenzaArm);
    v(esitoTranciamento);
    v(esitoArmInfTaglio);
    v(conArmInfTaglio);
    v(esitoPassoStaffe);
    v(afTaglioRichiesta);
    v(afInf);
    v(areaCls);
    v(xgCls);
    v(ygCls);
    v(coeffPiano[0]);
    v(coeffPiano[1]);
    v(coeffPiano[2]);
    v(inclinazioneGov);
    v(caratReagente[0]);
    v(caratReagente[1]);
    v(caratReagente[2]);
    v(caratReagente[3]);
    v(caratReagente[4]);
    v(caratReagente[5]);
    v(nPuntiAsse);
    v.vettore(xPuntiAsse, nPuntiAsse, kMaxPuntiAsse);
    v.vettore(yPuntiAsse, nPuntiAsse, kMaxPuntiAsse);
    v(combTensMedia);
    v(tensMediaMax);
    v(afTesa);
    v(afTesaMax);
    v(afComprMax);
    v(combAfTesa);
    v(combAfTesaMax);
    v(combAfComprMax);
    v(afCompr);
    v(combAfCompr);
    v(conArmMinima);
    v(numVerticiTens);
    v.vettore(epsVertici, numVerticiTens, kMaxVertici);
    v(numFerriTens);
    v.vettore(epsBarre, numFerriTens, kMaxBarre);
    v(combFless);
    v(combNMax);
    v(combNTraz);
    v(nS);
    v(mxiS);
    v(myiS);
    v(txiS);
    v(tyiS);
    v(mxiR);
    v(myiR);
    v(nR);
    v(nRd);
    v(nRt);
    v(dxTrasl);
    v(dyTrasl);
    v(cotTrasl);
    v(fattSicurezza);
    v(mnCostante);
    v(angoloTaglio);
    v(hUtile);
    v(xSuD);
    v(afMinTesa1);
    v(afMinTesa2);
    v(bt);
    v(dUtile);
    v(nCompMax);
    v(combTaglio);
    v(nUTaglio);
    v(mxTaglio);
    v(myTaglio);
    v(txTaglio);
    v(tyTaglio);
    v(vEd);
    v(vSu);
    v(combTranciamento);
    v(tauMaxTr);
    v(inerziaTaglio);
    v(tauMax);
    v(bTauMax);
    v(sTauMax);
    v(combStaffe);
    v(forzaStaffeMax);
    v(bForzaStaffe);
    v(rappTensTau);
    v(sBaricentro);
    v(diamStaffe);
    v(nBracci);
    v(dTaglio);
    v(bw);
    v(hTaglio);
    v(passoStaffe);
    v(passoPiegati);
    v(passo12Diam);
    v(bst);
    v(deltaTaglio);
    v(rappResTaglio);
    v(fattoreRiserva);
    v(vResCls);
    v(vRd0);
    v(rTaglio);
    v(rhoL);
    v(riservaTaglio);
    v(vRcd);
    v(vRsdStaffe);
    v(vRsdPiegati);
    v(avS);
    v(aswProg);
    v(asStaffeIntera);
    v(asStaffeTaglio);
    v(asPiegatiTaglio);
    v(rappResTaglio);
    v(fattoreRiserva);
    v(deltaStaffe);
    v(bwStaffe);
    v(dStaffe);
    v(hStaffe);
    v(vSdStaffe);
    v(aslTaglio);
    v(combTorsione);
    v(tSd);
    v(tauTors);
    v(areaTors);
    v(perimTors);
    v(alMin);
    v(asTorsione);
    v(bTors);
    v(combTensAcc);
    v(mtTensAcc);
    v(tensAccTot);
    v(areaTorsAcc);
    v(alPerimetrale);
    v(tensAccFless);
    v(tensAlTors);
    v(tRcd);
    v(tRcd45);
    v(riservaTorsione);
    v(deTors);
    v(hsTors);
    v(tRcd1);
    v(tRcd25);
    v(areaSezTors);
    v(tTors);
    v(perimSezTors);
    v(cotTetaTors);
    v(combTaglioTorsione);
    v(tauTotTT);
    v(tauTT);
    v(tauTorsTT);
    v(vSdTT);
    v(vRdTT);
    v(tSdTT);
    v(tRdTT);
    v(rappTaglioTors);
    v(asTaglioTorsione);
    v(asStaffe);
    v(nSdMax);
    v(esitoSleClsRara);
    v(esitoSleClsQp);
    v(esitoSleAccRara);
    v(combSleClsRara);
    v(combSleClsQp);
    v(combSleAccRara);
    v(tensClsRara);
    v(tensClsQp);
    v(tensAccRara);
    v(esitoFessRara);
    v(esitoFessQp);
    v(esitoFessFreq);
    v(combFessRara);
    v(combFessQp);
    v(combFessFreq);
    v(wkFreq);
    v(wkRara);
    v(wkQp);
    v(tensMinFreq);
    v(tensMinRara);
    v(tensMinQp);
    v(fessFreq[0]);
    v(fessFreq[1]);
    v(fessFreq[2]);
    v(fessFreq[3]);
    v(fessFreq[4]);
    v(fessFreq[5]);
    v(fessFreq[6]);
    v(fessFreq[7]);
    v(coeffFessFreq[0]);
    v(coeffFessFreq[1]);
    v(coeffFessFreq[2]);
    v(coeffFessFreq[3]);
    v(zetaFreq);
    v(fessRara[0]);
    v(fessRara[1]);
    v(fessRara[2]);
    v(fessRara[3]);
    v(fessRara[4]);
    v(fessRara[5]);
    v(fessRara[6]);
    v(fessRara[7]);
    v(coeffFessRara[0]);
    v(coeffFessRara[1]);
    v(coeffFessRara[2]);
    v(coeffFessRara[3]);
    v(zetaRara);
    v(fessQp[0]);
    v(fessQp[1]);
    v(fessQp[2]);
    v(fessQp[3]);
    v(fessQp[4]);
    v(fessQp[5]);
    v(fessQp[6]);
    v(fessQp[7]);
    v(coeffFessQp[0]);
    v(coeffFessQp[1]);
    v(coeffFessQp[2]);
    v(coeffFessQp[3]);
    v(zetaQp);
    v(legatureSismiche);
    v(passoLegatureSismico);
    v(trave);
    v(latoIniziale2);
    v(latoIniziale1);
    v(riserva1);
    v(riserva2);
    v(rhoCompr);
    v(riserva3);
    v(condDuttilita[0]);
    v(condDuttilita[1]);
    v(condDuttilita[2]);
    v(condDuttilita[3]);
    v(comprInferioreTesa);
    v(dueBarreBordi);
    v(diamMinLong);
    v(lMin);
    v(lMax);
    v(baseTrave);
    v(altezzaTrave);
    v(esitoDimPilastro);
    v(esitoRappLatiPilastro);
    v(esitoBaseTrave);
    v(esitoRappTrave);
    v(eccentricitaOk);
    v(kTaglio);
    v(vMinTaglio);
    v(vRd1);
    v(vRd2);
    v(tensMediaCp);
    v(alfaC);
    v(vRcd25);
    v(cotTeta);
    v(vMin);
    v(vMax);
    v(vMaxAss);
    v(rappVminVmax);
    v(asDiagonale);
    v(vR1);
    v(armDiagonale);
    v(esitoTaglioCiclico);
    v(myi0);
    v(mxi0);
    v(mMTaglio);
    v(vCAlt);
    v(vC1);
    v(vS);
    v(vSMax);
    v(armTaglioNonNec);
    v(mUTaglio);
    v(torsioneConsiderata);
    v(tCr4);
    v(aCp);
    v(pCp);
    v(tuRed);
    v(tRifACI);
    v(radFc);
    v(lambdaCls);
    v(tensLimTors);
    v(tensTors);
    v(aOh);
    v(pH);
    v(bwTors);
    v(dTors);
    v(vUTors);
    v(vCTors);
    v(aLMin);
    v(aL);
    v(sezionePiena);
    v(atS3);
    v(atS2);
    v(nUTors);
    v(conDeformAcciaio);
    v(esitoEpsT);
    v(combEpsT);
    v(epsTMax);
    v(diamStaffeMin);
    v(conFlessione);
    v(afTesaGov);
    v(mxiSEcc);
    v(myiSEcc);
    v(nLimite);
    v(conVerificaEcc);
    v(eccMinX);
    v(eccMinY);
    v(hXi);
    v(hYi);
    v(mxFessRara);
    v(myFessRara);
    v(mxFessQp);
    v(myFessQp);
    v(mxFessFreq);
    v(myFessFreq);
}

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

int RisulSez2::scrivi(FileBinario& f) {
    Scrittore s{f};
    visitaCampi(s);
    return 1;
}

// The counts of a results file are bounded as those of a job file: a
// combination number beyond the room of a load set, or a number of stirrup
// legs no section can have, means a file this program did not write, and the
// file is refused before a report multiplies them.
bool RisulSez2::contiValidi() const {
    for (std::int32_t c : {combTensMedia, combAfTesa, combAfTesaMax, combAfComprMax, combAfCompr, combFless, combNMax,
                           combNTraz, combTaglio, combTranciamento, combStaffe, combTorsione, combTensAcc,
                           combTaglioTorsione, combSleClsRara, combSleClsQp, combSleAccRara, combFessRara,
                           combFessQp, combFessFreq, combEpsT})
        if (c < 0 || c > kMaxCombinazioni) return false;
    return nBracci >= 0 && nBracci <= kMaxBracci;
}

int RisulSez2::leggi(FileBinario& f) {
    Lettore l{f};
    visitaCampi(l);
    if (f.buono() && !contiValidi()) f.segnaErrore();
    return f.buono() ? 1 : 0;
}

int RisulSez2::scriviVettori(const std::string& cartella) const {
    const std::string percorso = unisciPercorso(cartella, kFileVettori);
    FileBinario f;
    bool ok = f.apriScrittura(percorso, ScritturaFile::DiLavoro);
    if (ok) {
        f.scriviInt32(nComb);
        const std::int32_t n = std::clamp(nComb, 0, kMaxCombinazioni);
        auto scriviBlocco = [&](const auto& vettore) { Scrittore{f}.vettore(vettore, n); };
        visitaVettori(*this, scriviBlocco);
        ok = f.chiudi();
    }
    if (ok) return 0;
    errore(kChiaveFileNonScrivibile, percorso.c_str());
    return -1;
}

void RisulSez2::invalidaFile(const std::string& cartella, const std::string& nome) {
    std::error_code errore;
    std::filesystem::remove(unisciPercorso(cartella, nome + ".ris"), errore);
    std::filesystem::remove(unisciPercorso(cartella, kFileVettori), errore);
}

bool RisulSez2::leggiVettori(const std::string& cartella) {
    const std::string percorso = unisciPercorso(cartella, kFileVettori);
    FileBinario f;
    if (!f.apriLettura(percorso)) return false;
    std::int32_t n = 0;
    if (!f.leggiInt32(n) || n < 0 || n > kMaxCombinazioni) return false;
    // A file too short for its count is refused before any vector changes.
    std::error_code errore;
    const std::uintmax_t lunghezza = std::filesystem::file_size(percorso, errore);
    if (errore || lunghezza < 4 + kByteVettoriPerComb * static_cast<std::uintmax_t>(n)) return false;
    // Read into a record of its own; the vectors change only when every one was read.
    RisulSez2 letto;
    auto leggiBlocco = [&](auto& vettore) {
        vettore.resize(static_cast<std::size_t>(n));
        Lettore l{f};
        for (auto& x : vettore) l(x);
    };
    visitaVettori(letto, leggiBlocco);
    if (!f.buono()) return false;
    std::vector<void*> vettoriLetti;
    auto raccogli = [&](auto& vettore) { vettoriLetti.push_back(&vettore); };
    visitaVettori(letto, raccogli);
    std::size_t i = 0;
    auto scambia = [&](auto& vettore) {
        vettore.swap(*static_cast<std::remove_reference_t<decltype(vettore)>*>(vettoriLetti[i++]));
    };
    visitaVettori(*this, scambia);
    nComb = n;
    return true;
}
