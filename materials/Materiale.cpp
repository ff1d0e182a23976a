#include "materials/Materiale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundations/ClasseCls.h"
#include "foundations/FileBinario.h"
#include "foundations/FormuleCls.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/EditorMateriale.h"
#include "materials/GestElemBase2.h"
#include "materials/GestMateriali.h"
#include "model/DatiOpzioni.h"

namespace {

// Record versions: the legacy body's gates run from 124 to 136, the current
// layout's extensions from 138 to 144.
constexpr int kPrimaVersioneGradi = 124;
constexpr int kUltimaVersioneCorpo = 136;
constexpr int kPrimaVersioneEstesa = 138;
constexpr int kVersioneUnitaEsatte = 137;  // older records hold stresses from the rounded factor
constexpr int kVersioneAlfa = 132;
constexpr int kVersioneTau = 125;
constexpr int kVersioneClasse = 126;
constexpr int kVersioneGradi = 127;
constexpr int kVersioneGamma = 129;
constexpr int kVersioneLeggi = 130;
constexpr int kVersioneLambda = 131;
constexpr int kVersioneTabelle = 133;
constexpr int kVersioneVerTens = 134;
constexpr int kVersioneInsiemi = 135;
constexpr int kVersioneAngolo = 136;

// Value written after Rck and never read.
constexpr double kRiservatoDopoRck = 44.0;
// The custom names of 50 characters are stored as their first 20 bytes.
constexpr std::size_t kByteNomeAltro = 20;

// Defaults.
constexpr double kRckDefaultMPa = 30.0;
constexpr std::int32_t kClasseClsDefault = 2530;  // C25/30
constexpr double kAlfaRidFcDefault = 0.85;
constexpr double kGammaCDefault = 1.5;
constexpr double kGammaSDefault = 1.15;
constexpr double kFyStaffeAmericaneMPa = 420.0;
constexpr double kTauTorTADefault = 3.0;
constexpr double kPercTorDefault = 20.0;
constexpr double kDimTrDefault = 25.0;
constexpr double kPoissonDefault = 0.2;
constexpr double kPesoSpecificoTecnico = 2500.0;  // kg/m3
constexpr double kPesoSpecificoSIkN = 25000.0;    // N/m3, as daKNSI takes it
constexpr double kAlfaTermicoDefault = 1e-5;
constexpr double kEsponenteParabolaDefault = 2.0;
// parametri139: a, a/b, b, c, c/d, d, e
constexpr double kParametroA = 10.0;
constexpr double kParametroB = 2.0;
constexpr double kParametroC = 15.0;
constexpr double kParametroD = 1.0;
constexpr double kParametroE = 1.0;
// Strength-reduction factors of the American codes.
constexpr double kPhiTrazione = 0.9;
constexpr double kPhiStaffe = 0.65;
constexpr double kPhiSpirale = 0.70;
constexpr double kPhiSpiraleAci08 = 0.75;
constexpr double kPhiTaglioTorsione = 0.75;
constexpr double kEpsTt = 0.005;
constexpr int kMembroSpirale = 1;

// American bar grades by code.
constexpr int kUltimaNormaAci = 198;

void copiaPrefisso(std::string& s, const unsigned char* b) {
    std::string pieno = s;
    pieno.resize(kLarghezzaNomeAltro, '\0');
    std::memcpy(pieno.data(), b, kByteNomeAltro);
    s = pieno.c_str();
}

struct Scrittura {
    FileBinario& f;
    void operator()(double& v) { f.scriviFloat64(v); }
    void operator()(std::int32_t& v) { f.scriviInt32(v); }
    void operator()(std::uint32_t& v) { f.scriviInt32(static_cast<std::int32_t>(v)); }
    void operator()(std::uint8_t& v) { f.scriviByte(v); }
    template <std::size_t N>
    void operator()(std::array<double, N>& a) {
        for (double& v : a) (*this)(v);
    }
    void riservato(int n, double valore = 0.0) {
        for (int i = 0; i < n; ++i) f.scriviFloat64(valore);
    }
    void testo(std::string& s, std::size_t larghezza) { f.scriviTesto(s, larghezza); }
    // The first 20 bytes of a 50-character field.
    void prefisso(std::string& s) {
        unsigned char b[kLarghezzaNomeAltro] = {};
        std::memcpy(b, s.data(), std::min(s.size(), kLarghezzaNomeAltro - 1));
        f.scriviBytes(b, kByteNomeAltro);
    }
};

// A field that cannot be read keeps its value.
struct Lettura {
    FileBinario& f;
    void operator()(double& v) {
        double t;
        if (f.leggiFloat64(t)) v = t;
    }
    void operator()(std::int32_t& v) {
        std::int32_t t;
        if (f.leggiInt32(t)) v = t;
    }
    void operator()(std::uint32_t& v) {
        std::int32_t t;
        if (f.leggiInt32(t)) v = static_cast<std::uint32_t>(t);
    }
    void operator()(std::uint8_t& v) {
        std::uint8_t t;
        if (f.leggiByte(t)) v = t;
    }
    template <std::size_t N>
    void operator()(std::array<double, N>& a) {
        for (double& v : a) (*this)(v);
    }
    void riservato(int n, double = 0.0) { f.salta(static_cast<std::size_t>(n) * sizeof(double)); }
    void testo(std::string& s, std::size_t larghezza) {
        std::string t;
        if (f.leggiTesto(t, larghezza)) s = t;
    }
    // Fills the first 20 bytes; the rest of the field stays as it was.
    void prefisso(std::string& s) {
        unsigned char b[kByteNomeAltro];
        if (f.leggiBytes(b, kByteNomeAltro)) copiaPrefisso(s, b);
    }
};

// Finds a stored number that is not finite.
struct ControlloFinito {
    bool finiti = true;
    void operator()(double& v) { finiti = finiti && std::isfinite(v); }
    void operator()(std::int32_t&) {}
    void operator()(std::uint32_t&) {}
    void operator()(std::uint8_t&) {}
    template <std::size_t N>
    void operator()(std::array<double, N>& a) {
        for (double& v : a) (*this)(v);
    }
    void riservato(int, double = 0.0) {}
    void testo(std::string&, std::size_t) {}
    void prefisso(std::string&) {}
};

// Offsets 89 to 236 of the current layout: the whole of the oldest record.
template <class Op>
void campiBase(Op& op, ValoriMateriale& m) {
    op(m.tipo);
    op(m.Rck);
    op.riservato(1, kRiservatoDopoRck);
    op(m.coeN);
    op(m.tensAmmCls);
    op(m.tensAmmAcc);
    op(m.tensAmmStaffe);
    op(m.ridTens);
    op(m.dimTr);
    op(m.tauTorTA);
    op(m.percTor);
    op(m.fyk);
    op(m.Es);
    op(m.fyks);
    op(m.E);
    op(m.poisson);
    op(m.alfaTermico);
    op(m.pesoSpecifico);
    op(m.G);
    op(m.GDiverso);
}

// The fields that each record version added, in file order.
template <class Op>
void campiVersione(Op& op, Materiale& m, int versione) {
    switch (versione) {
        case 124:
            for (double* v : {&m.epsCu, &m.epsC0, &m.epsSu, &m.Rcm, &m.E, &m.fck, &m.fcd, &m.fctk, &m.fctd,
                              &m.fctm, &m.fcfm, &m.f2, &m.fyd, &m.fbd, &m.K, &m.fyds})
                op(*v);
            break;
        case 125:
            op(m.tauC0);
            op(m.tauC1);
            break;
        case 126:
            op(m.classeCls);
            break;
        case 127:
            op(m.tipoAcciaioBarr);
            break;
        case 128:
            op(m.fcm);
            break;
        case 129:
            op(m.gammaC);
            op(m.gammaS);
            break;
        case 130:
            op(m.leggeCls);
            op(m.leggeAcciaio);
            op(m.calcAutoCls);
            op(m.calcAutoAcciaio);
            op.prefisso(m.nomeAltroCls);
            op.prefisso(m.nomeAltroAcciaioBarre);
            op(m.esponenteParabola);
            op(m.limiteDefCompressione);
            for (double* v : {&m.beta1, &m.phiTrazione, &m.phiStaffe, &m.phiSpirale, &m.phiTaglioTorsione,
                              &m.epsTy, &m.epsTt})
                op(*v);
            break;
        case 131:
            op(m.fctSpecificato);
            op(m.lambdaCls);
            op(m.limiteRadiceFc);
            break;
        case 132:
            op(m.alfaRidFc);
            break;
        case 133:
            for (auto& t : m.tabelle) op(t);
            break;
        case 134:
            op(m.verTensSempreParz);
            break;
        case 135:
            for (double* v :
                 {&m.E2, &m.poisson2, &m.alfaTermico2, &m.G2, &m.E3, &m.poisson3, &m.alfaTermico3, &m.G3})
                op(*v);
            op(m.tipoOrtotropia);
            break;
        case 136:
            op(m.angoloMateriale);
            break;
        case 138:
            op.riservato(3);
            break;
        case 139:  // file order a, b, a/b, c, c/d, d, e
            for (int i : {0, 2, 1, 3, 4, 5, 6}) op(m.parametri139[static_cast<std::size_t>(i)]);
            break;
        case 140:
            op(m.colore);
            break;
        case 141:
            op(m.legnoParametro);
            op.testo(m.legnoClasse, kLarghezzaLegnoClasse);
            op(m.legnoResistenze);
            op.riservato(2);
            op(m.legnoE90);
            op.riservato(2);
            op(m.legnoDensita);
            op.riservato(1);
            op(m.legnoValori[0]);
            op(m.legnoOpzione1);
            break;
        case 142:
            for (std::size_t i = 1; i < m.legnoValori.size(); ++i) op(m.legnoValori[i]);
            break;
        case 143:
            op(m.legnoOpzione2);
            break;
        case 144:
            op(m.tipoAcciaioTg);
            op.prefisso(m.nomeAltroAcciaioStaffe);
            break;
        default:
            break;
    }
}

// The current record: the fields up to angoloMateriale, then the extensions
// as far as the version reaches.
template <class Op>
void campiRecord(Op& op, Materiale& m, std::int32_t& versione) {
    op(versione);
    op.testo(m.nome, kLarghezzaNomeElemento);
    op(m.ID_El);
    op.testo(m.descrizione, kLarghezzaDescrizioneElemento);
    campiBase(op, m);
    for (int v = kPrimaVersioneGradi; v <= kUltimaVersioneCorpo; ++v) campiVersione(op, m, v);
    for (int v = kPrimaVersioneEstesa; v <= kVersioneMateriale && v <= versione; ++v) campiVersione(op, m, v);
}

}  // namespace

int tipoAcciaioNormaAmericana(int codice, int tipoAttuale) {
    if (codice > kSogliaNormeAmericane && codice <= kUltimaNormaAci) return kGrado40;
    if (codice == kNormaCIRSOC201) return kADN420;
    if (codice == kNormaNCh430) return kA44_28H;
    return tipoAttuale;
}

// Stirrup grade of a new material under the American codes: the grade of the
// code's family whose yield strength is the default stirrup fy of 420 MPa.
static int tipoStaffeNormaAmericana(int codice, int tipoAttuale) {
    if (codice > kSogliaNormeAmericane && codice <= kUltimaNormaAci) return kGrado60;
    if (codice == kNormaCIRSOC201) return kADN420;
    if (codice == kNormaNCh430) return kA63_42H;
    return tipoAttuale;
}

Materiale::Materiale(GestElemBase2* gestore) : ElemArcBaseNew(gestore) {
    impostaDatiDefault();
}

DatiOpzioni* Materiale::opzioniLavoro() const {
    const auto* archivio = dynamic_cast<const GestMateriali*>(gestore);
    return archivio ? archivio->opzioni : nullptr;
}

int Materiale::codice() const {
    const DatiOpzioni* opzioni = opzioniLavoro();
    return opzioni ? opzioni->norma : kNormaDM96;
}

void Materiale::segnaModificato() const {
    if (gestore && gestore->proprietario) gestore->proprietario->segnaModificato();
}

// --- record -------------------------------------------------------------

int Materiale::scriviDatiElementoVar(FileBinario& f) {
    Scrittura op{f};
    std::int32_t versione = kVersioneMateriale;
    campiRecord(op, *this, versione);
    return f.buono() ? 1 : 0;
}

bool Materiale::valoriFiniti() const {
    ControlloFinito op;
    std::int32_t versione = kVersioneMateriale;
    campiRecord(op, const_cast<Materiale&>(*this), versione);
    return op.finiti;
}

int Materiale::leggiDatiElementoVar(FileBinario& f) {
    Lettura op{f};
    std::int32_t versione = kVersioneMateriale;
    campiRecord(op, *this, versione);
    if (versione < kVersioneUnitaEsatte) correggiUnitaPrec();
    if (versione < kVersioneMateriale) {
        tipoAcciaioTg = kB450C;
        fyks = calcFykDaTipoAcc(kB450C);
        fyds = fyks / gammaS;
    }
    return 1;
}

int Materiale::leggiDatiElementoVar(FileBinario& f, CorpoPrecedente) {
    Lettura op{f};
    std::int32_t versione = 0;
    op(versione);
    op.testo(descrizione, kLarghezzaDescrizioneElemento);
    campiBase(op, *this);
    for (int v = kPrimaVersioneGradi; v <= kUltimaVersioneCorpo && v <= versione; ++v)
        campiVersione(op, *this, v);

    const int c = codice();
    if (versione < kVersioneAlfa) alfaRidFc = kAlfaRidFcDefault;
    if (versione < kPrimaVersioneGradi && tipo == 0) ricalcolaDaNormativa();
    if (versione < kVersioneTau && tipo == 0) {
        tauC0 = calcTauC0(Rck, fctk, c);
        tauC1 = calcTauC1(Rck, c);
    }
    if (versione < kVersioneClasse) classeCls = kClasseClsDefault;
    if (versione < kVersioneGradi) tipoAcciaioBarr = tipoAcciaioTg = kB450C;
    if (versione < kVersioneGamma) {
        alfaRidFc = kAlfaRidFcDefault;
        classeCls = kClasseClsDefault;
        gammaS = kGammaSDefault;
        gammaC = kGammaCDefault;
        tipoAcciaioBarr = tipoAcciaioTg = kB450C;
        // The job takes the code of the old record (and counts as modified below).
        if (DatiOpzioni* opzioni = opzioniLavoro()) opzioni->norma = kNormaNTC2008;
        valoriDaNormativa();
        segnaModificato();
    }
    if (versione < kVersioneLeggi) {
        alfaRidFc = kAlfaRidFcDefault;
        correggiLeggePrec(c);
        esponenteParabola = kEsponenteParabolaDefault;
        bloccoAmericano(c);
    }
    if (versione < kVersioneLambda) {
        lambdaCls = 1.0;
        limiteRadiceFc = 1;
        fctSpecificato = 0;
    }
    if (versione < kVersioneAlfa) alfaRidFc = kAlfaRidFcDefault;
    if (versione < kVersioneTabelle) azzeraTabelle();
    if (versione < kVersioneVerTens) verTensSempreParz = 1;
    if (versione < kVersioneInsiemi) {
        tipoOrtotropia = 0;
        copiaPrimoInsieme();
    }
    if (versione < kVersioneAngolo) angoloMateriale = 0.0;
    correggiUnitaPrec();
    return 1;
}

void Materiale::correggiLeggePrec(int c) {
    if (c > kSogliaNormeAmericane) {
        leggeCls = leggeAcciaio = 0;
        limiteDefCompressione = 0;
        if (tipoAcciaioBarr >= kFeB22k && tipoAcciaioBarr <= kB450C)
            tipoAcciaioBarr = tipoAcciaioNormaAmericana(c, tipoAcciaioBarr);
    } else {
        leggeCls = leggeAcciaio = 1;
        limiteDefCompressione = 1;
        if (tipoAcciaioBarr < kFeB22k || tipoAcciaioBarr > kB450C) tipoAcciaioBarr = kB450C;
    }
}

void Materiale::correggiUnitaPrec() {
    if (unitaTecniche || edizione != 0) return;
    for (double* v : {&Rck, &Rcm, &E, &G, &fck, &fcm, &fcd, &fctk, &fctd, &fctm, &fcfm, &f2, &fbd,
                      &tensAmmCls, &tauC0, &tauC1})
        *v *= kCorrezioneMPaTecnico;
    segnaModificato();
}

int Materiale::copiaDatiElemento(const ElemBase2& altro) {
    const auto* m = dynamic_cast<const Materiale*>(&altro);
    if (!m) return 0;
    static_cast<ValoriMateriale&>(*this) = *m;
    descrizione = m->descrizione;
    colore = m->colore;
    return 1;
}

bool Materiale::stessiDati(const Materiale& altro) const {
    return descrizione == altro.descrizione && colore == altro.colore &&
           static_cast<const ValoriMateriale&>(*this) == static_cast<const ValoriMateriale&>(altro);
}

// --- defaults and values from the design code ----------------------------

int Materiale::impostaDatiDefault() {
    const int c = codice();
    descrizione.clear();
    tipo = 0;
    tipoOrtotropia = 0;
    angoloMateriale = 0.0;
    Rck = Rcm = daMPa(kRckDefaultMPa);
    classeCls = kClasseClsDefault;
    G = G2 = G3 = 0.0;
    GDiverso = 0;
    alfaRidFc = kAlfaRidFcDefault;
    lambdaCls = 1.0;
    limiteRadiceFc = 1;
    fctSpecificato = 0;
    if (c > kSogliaNormeAmericane) {
        leggeCls = leggeAcciaio = 0;
        fck = fckDaClasse(classeCls);
        tipoAcciaioBarr = tipoAcciaioNormaAmericana(c, tipoAcciaioBarr);
        tipoAcciaioTg = tipoStaffeNormaAmericana(c, tipoAcciaioTg);
        fyk = fyd = calcFykDaTipoAcc(tipoAcciaioBarr);
        fyks = fyds = daMPaSI(kFyStaffeAmericaneMPa);
        limiteDefCompressione = 0;
    } else {
        leggeCls = leggeAcciaio = 1;
        tipoAcciaioBarr = tipoAcciaioTg = kB450C;
        limiteDefCompressione = 1;
    }
    gammaC = kGammaCDefault;
    gammaS = kGammaSDefault;
    parametri139 = {kParametroA, kParametroA / kParametroB, kParametroB,
                    kParametroC, kParametroC / kParametroD, kParametroD,
                    kParametroE};
    tauTorTA = kTauTorTADefault;
    percTor = kPercTorDefault;
    valoriDaNormativa();
    bloccoAmericano(c);
    azzeraTabelle();
    verTensSempreParz = 1;
    return 1;
}

void Materiale::bloccoAmericano(int c) {
    beta1 = calcolaBeta1(fck, c);
    phiTrazione = kPhiTrazione;
    phiStaffe = kPhiStaffe;
    phiSpirale = c == kNormaACI318_08 ? kPhiSpiraleAci08 : kPhiSpirale;
    phiTaglioTorsione = kPhiTaglioTorsione;
    epsTy = deformazioneSnervamento(tipoAcciaioBarr, c, Es, fyd);
    epsTt = kEpsTt;
}

void Materiale::azzeraTabelle() {
    for (auto& t : tabelle) t.fill(0.0);
}

void Materiale::valoriDaNormativa() {
    ridTens = 0;
    dimTr = kDimTrDefault;
    poisson = kPoissonDefault;
    pesoSpecifico = unitaTecniche ? kPesoSpecificoTecnico : daKNSI(kPesoSpecificoSIkN);
    alfaTermico = kAlfaTermicoDefault;
    valoriClsDaNormativa();
    valoriAcciaioDaNormativa();
}

void Materiale::valoriClsDaNormativa() {
    valoriClsDaNormativa(codice());
}

void Materiale::valoriAcciaioDaNormativa() {
    valoriAcciaioDaNormativa(codice());
}

void Materiale::valoriClsDaNormativa(int c) {
    calcolaDaNormativa(c, Rck, Rcm, gammaC, tipoAcciaioBarr, fyk, classeCls, alfaRidFc, E, fck, fcd,
                       fcm, fctm, fcfm, fctk, fctd, f2, epsCu, epsC0, fbd, coeN, esponenteParabola,
                       tensAmmCls, tauC0, tauC1, tensAmmAcc);
    copiaPrimoInsieme();
}

void Materiale::valoriAcciaioDaNormativa(int c) {
    calcolaAcciaioDaNormativa(c, tipoAcciaioBarr, tipoAcciaioTg, gammaS, Rck, fyk, fyd, fyks, fyds, Es,
                              epsSu, K, coeN, tensAmmAcc, tensAmmStaffe);
    copiaPrimoInsieme();
}

namespace {

// Two derived values are the same when they agree to this relative amount
// (they come from the same formulas; the margin only absorbs the last bit).
constexpr double kTolleranzaValoriNorma = 1e-9;
constexpr double kValoreTrascurabile = 1e-12;

bool stessoValore(double a, double b) {
    const double m = std::max(std::fabs(a), std::fabs(b));
    return m < kValoreTrascurabile || std::fabs(a - b) <= kTolleranzaValoriNorma * m;
}

// Every value that the concrete and steel routines of the codes write.
constexpr double ValoriMateriale::* kValoriDerivati[] = {
    &ValoriMateriale::E,         &ValoriMateriale::fck,          &ValoriMateriale::fcd,
    &ValoriMateriale::fcm,       &ValoriMateriale::fctm,         &ValoriMateriale::fcfm,
    &ValoriMateriale::fctk,      &ValoriMateriale::fctd,         &ValoriMateriale::f2,
    &ValoriMateriale::epsCu,     &ValoriMateriale::epsC0,        &ValoriMateriale::fbd,
    &ValoriMateriale::coeN,      &ValoriMateriale::esponenteParabola, &ValoriMateriale::tensAmmCls,
    &ValoriMateriale::tauC0,     &ValoriMateriale::tauC1,        &ValoriMateriale::tensAmmAcc,
    &ValoriMateriale::fyk,       &ValoriMateriale::fyd,          &ValoriMateriale::fyks,
    &ValoriMateriale::fyds,      &ValoriMateriale::Es,           &ValoriMateriale::epsSu,
    &ValoriMateriale::K,         &ValoriMateriale::tensAmmStaffe, &ValoriMateriale::E2,
    &ValoriMateriale::E3,
};

constexpr int kCodiciItaliani[] = {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018};
constexpr int kCodiciAmericani[] = {kNormaACI318_05, kNormaACI318_08, kNormaCIRSOC201, kNormaNCh430};
constexpr int kUltimoGradoItaliano = kB450C;

// The grades the codes of a family know: the Italian codes know FeB 22K to
// B450C, the American codes their own grades.
bool gradoDellaFamiglia(int grado, bool americana) {
    if (cercaTipoAcciaio(grado) == nullptr) return false;
    return americana ? grado > kUltimoGradoItaliano : grado <= kUltimoGradoItaliano;
}

}  // namespace

bool Materiale::valoriDellaNorma(int c) const {
    GestElemBase2 nessuno(nullptr);
    Materiale prova(&nessuno);
    static_cast<ValoriMateriale&>(prova) = *this;
    prova.valoriClsDaNormativa(c);
    prova.valoriAcciaioDaNormativa(c);
    for (auto campo : kValoriDerivati)
        if (!stessoValore(this->*campo, prova.*campo)) return false;
    return true;
}

bool Materiale::valoriPerNormaLavoro(int c) {
    const FamigliaNormativa famiglia = famigliaNormativa(c);
    if (tipo != 0 || famiglia == FamigliaNormativa::Eurocodice2 || famiglia == FamigliaNormativa::Sconosciuta)
        return false;
    const bool americana = famiglia == FamigliaNormativa::Americana;
    if (!gradoDellaFamiglia(tipoAcciaioBarr, americana) || !gradoDellaFamiglia(tipoAcciaioTg, americana))
        return false;
    bool derivato = false;
    if (americana) {
        for (int candidato : kCodiciAmericani) derivato = derivato || valoriDellaNorma(candidato);
    } else {
        for (int candidato : kCodiciItaliani) derivato = derivato || valoriDellaNorma(candidato);
    }
    if (!derivato) return false;
    valoriClsDaNormativa(c);
    valoriAcciaioDaNormativa(c);
    return true;
}

void Materiale::ricalcolaDaNormativa() {
    valoriClsDaNormativa();
    valoriAcciaioDaNormativa();
}

void Materiale::copiaPrimoInsieme() {
    E2 = E3 = E;
    poisson2 = poisson3 = poisson;
    G2 = G3 = G;
    alfaTermico2 = alfaTermico3 = alfaTermico;
}

double Materiale::calcPhi(double epsT, int tipoMembro) const {
    if (epsT >= epsTt) return phiTrazione;
    const double phiC = tipoMembro == kMembroSpirale ? phiSpirale : phiStaffe;
    if (epsT <= epsTy) return phiC;
    return phiTrazione - (phiTrazione - phiC) * (epsTt - epsT) / (epsTt - epsTy);
}

std::string Materiale::nomeAcciaioBarre() const {
    return nomeTipoAcciaio(tipoAcciaioBarr, nomeAltroAcciaioBarre, fyk);
}

std::string Materiale::nomeAcciaioStaffe() const {
    return nomeTipoAcciaio(tipoAcciaioTg, nomeAltroAcciaioStaffe, fyks);
}

// --- editing -----------------------------------------------------------------

int Materiale::apriDialogoMateriale() {
    EditorMateriale* ed = editorMateriale();
    return ed ? ed->dialogoMateriale(*this, codice()) : kRisultatoAnnulla;
}

int Materiale::inputPropElemento(int esistente, std::string& nomeElemento, bool nomeModificabile) {
    EditorMateriale* ed = editorMateriale();
    // A new material gets its defaults once: after the back button the
    // material holds what the user accepted in the material window.
    bool conDefault = !esistente;
    for (;;) {
        const int r = ed ? ed->nomeDescrizione(*this, nomeModificabile, nomeElemento) : kRisultatoAnnulla;
        if (r != kRisultatoOk) return r;
        if (tipo != 0 && tipo != 6 && tipo != 7) return kRisultatoOk;
        if (conDefault) {
            // The description just entered survives the defaults.
            const std::string d = descrizione;
            impostaDatiDefault();
            descrizione = d;
            conDefault = false;
        }
        const int rm = apriDialogoMateriale();
        if (rm != kRisultatoIndietro) return rm;
    }
}
