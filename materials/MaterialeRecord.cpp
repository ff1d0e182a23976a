/*
 * Reads and writes a material record in a binary file, and checks that its numbers are finite, by
 * walking one field list with three visitors. Scrittura writes each field, Lettura reads each
 * field and keeps the old value when a read fails, and ControlloFinito only inspects the doubles.
 * campiRecord fixes the current layout: the version, the name, ID_El and description, then the
 * base fields, then the fields of gates 124 to 136, then the extensions from 138 up to the
 * record's own version. A second reader handles the older body, reading only the gates its version
 * reaches and then filling defaults for every gate it lacks. Both readers finish by correcting
 * stresses stored with the rounded unit factor.
 */
#include "materials/Materiale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/MaterialeDefault.h"
#include "model/DatiOpzioni.h"

namespace {

// Record versions: the legacy body's gates run from 124 to 136, the current
// layout's extensions from 138 to 144.
constexpr int kPrimaVersioneGradi = 124;
// In the current layout the fields of gates 124 to 136 are always present, whatever the version;
// only the extensions depend on the version read.
constexpr int kUltimaVersioneCorpo = 136;
// Version 137 adds no field, so the extension loop starts at 138; 137 only marks the change of
// unit factor.
constexpr int kPrimaVersioneEstesa = 138;
constexpr int kVersioneUnitaEsatte = 137;  // older records hold stresses from the rounded factor
// Each of these is the version whose gate added a field; the older-body reader gives a record
// older than that version the field's default.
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

// Parabola exponent given to records older than the law gate.
constexpr double kEsponenteParabolaDefault = 2.0;

// Pads a copy of s with NULs to the full field width so the 20 stored bytes can be copied over its
// start.
void copiaPrefisso(std::string& s, const unsigned char* b) {
    std::string pieno = s;
    pieno.resize(kLarghezzaNomeAltro, '\0');
    std::memcpy(pieno.data(), b, kByteNomeAltro);
    // Assigning through c_str cuts at the first NUL, so a stored name shorter than 20 bytes ends
    // there, while 20 bytes without a NUL keep the old text from byte 20 on.
    s = pieno.c_str();
}

// Writes each visited field in visit order; a uint32 field is written as the int32 with the same
// bits.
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
    // Writes n copies of valore so the slots keep their size in the record.
    void riservato(int n, double valore = 0.0) {
        for (int i = 0; i < n; ++i) f.scriviFloat64(valore);
    }
    void testo(std::string& s, std::size_t larghezza) { f.scriviTesto(s, larghezza); }
    // The first 20 bytes of a 50-character field.
    void prefisso(std::string& s) {
        // The buffer is zeroed and at most width minus one bytes are copied, so a name shorter
        // than 20 bytes is written NUL-padded.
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
    // Skips n doubles without reading them, so a reserved slot never changes a field; the value
    // argument only matches Scrittura's signature.
    void riservato(int n, double = 0.0) { f.salta(static_cast<std::size_t>(n) * sizeof(double)); }
    void testo(std::string& s, std::size_t larghezza) {
        std::string t;
        if (f.leggiTesto(t, larghezza)) s = t;
    }
    // Fills the first 20 bytes; the rest of the field stays as it was.
    void prefisso(std::string& s) {
        unsigned char b[kByteNomeAltro];
        // On a failed read the name keeps its old value.
        if (f.leggiBytes(b, kByteNomeAltro)) copiaPrefisso(s, b);
    }
};

// Finds a stored number that is not finite.
struct ControlloFinito {
    // Starts true and becomes false at the first double that is infinite or NaN; integers, text,
    // prefixes and reserved slots are ignored.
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
    // The visit order is the file order; moving a line here moves every later field in every file
    // already written.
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
    // One case per version gate; any version without fields, such as 137, reaches the default and
    // visits nothing.
    switch (versione) {
        case 124:
            // E is visited here as well as in campiBase, so it is stored twice and on reading the
            // later copy is the one kept.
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
            // Only the first 20 bytes of each custom name are stored.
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
            // Stored values go to indices 0, 2, 1, 3, 4, 5, 6, so index 1 holds a/b and index 2
            // holds b.
            for (int i : {0, 2, 1, 3, 4, 5, 6}) op(m.parametri139[static_cast<std::size_t>(i)]);
            break;
        case 140:
            op(m.colore);
            break;
        case 141:
            // The reserved slots between the wood fields keep their place in the record; element 0
            // of legnoValori is stored here and the rest under gate 142.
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
            // Starts at 1 because gate 141 already stored element 0.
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
    // The version is visited first and by reference: when reading, the value read bounds the
    // extension loop, so a record of version 140 visits gates 138 to 140 only.
    op(versione);
    op.testo(m.nome, kLarghezzaNomeElemento);
    op(m.ID_El);
    op.testo(m.descrizione, kLarghezzaDescrizioneElemento);
    campiBase(op, m);
    for (int v = kPrimaVersioneGradi; v <= kUltimaVersioneCorpo; ++v) campiVersione(op, m, v);
    // Gates above kVersioneMateriale are never visited, even when the stored version is higher.
    for (int v = kPrimaVersioneEstesa; v <= kVersioneMateriale && v <= versione; ++v) campiVersione(op, m, v);
}

}  // namespace

// Always writes at the current version, so every extension is written; returns 1 while the file
// still reports a good state.
int Materiale::scriviDatiElementoVar(FileBinario& f) {
    Scrittura op{f};
    std::int32_t versione = kVersioneMateriale;
    campiRecord(op, *this, versione);
    return f.buono() ? 1 : 0;
}

bool Materiale::valoriFiniti() const {
    ControlloFinito op;
    std::int32_t versione = kVersioneMateriale;
    // The visitor takes non-const references; ControlloFinito only reads them, and the walk covers
    // every field of the current version.
    campiRecord(op, const_cast<Materiale&>(*this), versione);
    return op.finiti;
}

int Materiale::leggiDatiElementoVar(FileBinario& f) {
    Lettura op{f};
    // Set to the current version so that, if the version cannot be read, Lettura keeps it and the
    // record is read as current.
    std::int32_t versione = kVersioneMateriale;
    campiRecord(op, *this, versione);
    // Records before 137 hold stresses computed from the rounded factor.
    if (versione < kVersioneUnitaEsatte) correggiUnitaPrec();
    // Records older than the current version get stirrup steel B450C, with fyks from that type and
    // fyds from fyks divided by the gammaS just read.
    if (versione < kVersioneMateriale) {
        tipoAcciaioTg = kB450C;
        fyks = calcFykDaTipoAcc(kB450C);
        fyds = fyks / gammaS;
    }
    return 1;
}

// The older body has no name or ID_El: the description follows the version directly, and only the
// gates up to the stored version are read.
int Materiale::leggiDatiElementoVar(FileBinario& f, CorpoPrecedente) {
    Lettura op{f};
    // Stays 0 when the version cannot be read, so every default below is applied.
    std::int32_t versione = 0;
    op(versione);
    op.testo(descrizione, kLarghezzaDescrizioneElemento);
    campiBase(op, *this);
    for (int v = kPrimaVersioneGradi; v <= kUltimaVersioneCorpo && v <= versione; ++v)
        campiVersione(op, *this, v);

    // The code is taken once, before the steps below change the record.
    const int c = codice();
    if (versione < kVersioneAlfa) alfaRidFc = kAlfaRidFcDefault;
    // Runs before the tau step, so tauC0 is computed from the fctk that the normative values give.
    if (versione < kPrimaVersioneGradi && tipo == 0) ricalcolaDaNormativa();
    if (versione < kVersioneTau && tipo == 0) {
        tauC0 = calcTauC0(Rck, fctk, c);
        tauC1 = calcTauC1(Rck, c);
    }
    if (versione < kVersioneClasse) classeCls = kClasseClsDefault;
    if (versione < kVersioneGradi) tipoAcciaioBarr = tipoAcciaioTg = kB450C;
    // Records older than the gamma gate get default factors, steel and class, and the job's code
    // is set to NTC2008 before the values are taken from the code.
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
    // Law settings are derived from the code c taken above.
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
    // Unlike the current reader, this runs for every older-body record; correggiUnitaPrec itself
    // returns early when unitaTecniche is set or edizione is non-zero.
    correggiUnitaPrec();
    return 1;
}

// Codes above the threshold get laws 0 and have a bar steel in the FeB22k to B450C range mapped to
// its American type; others get laws 1 and have any steel outside that range replaced by B450C.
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

// Multiplies the listed strengths, moduli and allowed stresses by kCorrezioneMPaTecnico once and
// marks the material modified; nothing is changed when unitaTecniche is set or edizione is
// non-zero.
void Materiale::correggiUnitaPrec() {
    if (unitaTecniche || edizione != 0) return;
    for (double* v : {&Rck, &Rcm, &E, &G, &fck, &fcm, &fcd, &fctk, &fctd, &fctm, &fcfm, &f2, &fbd,
                      &tensAmmCls, &tauC0, &tauC1})
        *v *= kCorrezioneMPaTecnico;
    segnaModificato();
}
