#include "model/DatiOpzioni.h"

#include "foundations/Globali.h"
#include "foundations/Normativa.h"

namespace {

// Versions of the record that added fields.
constexpr int kVersioneSismica = 120;       // seismic rules, circular 65, kind of analysis
constexpr int kVersioneDuttilita = 121;     // ductility class
constexpr int kVersioneCoda = 122;          // flags, code, bar standard, calculation option
constexpr int kVersioneTorsione = 123;      // torsion on the whole section
constexpr int kVersioneNormaSalvata = 124;  // the design code stored
constexpr int kVersioneTipoTrave = 125;
constexpr int kVersioneAmericane = 126;  // options of the American codes
constexpr int kVersioneOpzioneCalcolo = 127;
constexpr int kVersioneNorma2018 = 128;
constexpr int kVersioneArmaSempreTg = 129;
constexpr int kVersioneArmInf = 130;
constexpr int kVersioneEccentricita = 131;
constexpr int kVersioneInflessione = 132;

constexpr std::size_t kRiservatoDopoTipoTrave = 4;
constexpr std::size_t kRiservatoDopoInflessione = 16;  // 2 x float64
constexpr std::size_t kRiservatoCoda = 12 + 48;        // 3 x int32, 6 x float64

int normaPredefinita() {
    return edizione == 0 ? kNormaNTC2018 : kNormaACI318_08;
}
int normSismPredefinita() {
    return edizione == 0 ? kSismNTC2018 : kSismAmericana;
}

}  // namespace

DatiOpzioni::DatiOpzioni(ProgGenBase* proprietario) : BaseFileDef(proprietario, kFileDefOpzioni) {
    inizializza();
}

ValoriOpzioni DatiOpzioni::predefiniti() {
    ValoriOpzioni v;
    v.norma = normaPredefinita();
    v.normSism = normSismPredefinita();
    return v;
}

void DatiOpzioni::valoriDefault() {
    static_cast<ValoriOpzioni&>(*this) = predefiniti();
    r1 = 0;
    r2 = r3 = r4 = 0.0;
}

int DatiOpzioni::scrivi(FileBinario& f) {
    for (int v : {elemCostr, posSez, carConc, sollNote, flagArmInf}) f.scriviInt32(v);
    f.scriviFloat64(rappMNLim);
    for (int v : {flagEccAgg, flagTrasDiag, ambiente, sensibArma}) f.scriviInt32(v);
    f.scriviFloat64(r3);
    f.scriviInt32(r1);
    f.scriviFloat64(r2);
    f.scriviFloat64(r4);
    f.scriviInt32(kMarcatoreOpzioni);
    f.scriviInt32(kVersioneOpzioni);
    f.scriviInt32(tipoTrave);
    f.scriviZeri(kRiservatoDopoTipoTrave);
    f.scriviFloat64(lungLiberaInflessX);
    f.scriviFloat64(lungLiberaInflessY);
    f.scriviZeri(kRiservatoDopoInflessione);
    f.scriviInt32(normSism);
    f.scriviByte(cir65);
    f.scriviInt32(tipoAnalisi);
    f.scriviInt32(classDutt);
    f.scriviByte(0);
    for (std::uint8_t b :
         {considFatica, tgTorSezInt, formGenCorte, redisTors, armaSempreTg, verifEcc, verifEccSoloPil})
        f.scriviByte(b);
    for (int v : {norma, normBar, opzioneCalcolo}) f.scriviInt32(v);
    f.scriviZeri(kRiservatoCoda);
    return 1;
}

int DatiOpzioni::leggi(FileBinario& f) {
    for (int* v : {&elemCostr, &posSez, &carConc, &sollNote, &flagArmInf}) f.leggiInt32(*v);
    f.leggiFloat64(rappMNLim);
    for (int* v : {&flagEccAgg, &flagTrasDiag, &ambiente, &sensibArma}) f.leggiInt32(*v);
    f.leggiFloat64(r3);
    f.leggiInt32(r1);
    f.leggiFloat64(r2);
    f.leggiFloat64(r4);
    const std::int32_t marcatore = f.int32();
    const std::int32_t versione = f.int32();
    f.leggiInt32(tipoTrave);
    f.salta(kRiservatoDopoTipoTrave);
    f.leggiFloat64(lungLiberaInflessX);
    f.leggiFloat64(lungLiberaInflessY);
    f.salta(kRiservatoDopoInflessione);

    normSism = 0;
    cir65 = 1;
    tipoAnalisi = 0;
    classDutt = 1;
    if (marcatore == kMarcatoreOpzioni && versione >= kVersioneSismica) {
        f.leggiInt32(normSism);
        f.leggiByte(cir65);
        f.leggiInt32(tipoAnalisi);
        if (versione >= kVersioneDuttilita) f.leggiInt32(classDutt);
        if (versione >= kVersioneCoda) leggiCoda(f);
    }
    valoriVersioniPrecedenti(versione);
    return 1;
}

// Offsets 133 to 212.
void DatiOpzioni::leggiCoda(FileBinario& f) {
    f.salta(1);
    for (std::uint8_t* b :
         {&considFatica, &tgTorSezInt, &formGenCorte, &redisTors, &armaSempreTg, &verifEcc, &verifEccSoloPil})
        f.leggiByte(*b);
    for (int* v : {&norma, &normBar, &opzioneCalcolo}) f.leggiInt32(*v);
    f.salta(kRiservatoCoda);
}

void DatiOpzioni::valoriVersioniPrecedenti(int versione) {
    const ValoriOpzioni pred = predefiniti();
    if (versione < kVersioneNorma2018) norma = pred.norma;
    if (versione < kVersioneTorsione) tgTorSezInt = 0;
    if (versione < kVersioneNormaSalvata) {
        norma = edizione == 0 ? kNormaDM96 : kNormaACI318_08;
        normSism = edizione == 0 ? kSismOrdinanza3274 : kSismAmericana;
    }
    // This edition serves either the Italian codes or the American family.
    if (edizione == 0 && norma > kSogliaNormeAmericane) norma = kNormaNTC2018;
    if (edizione != 0 && norma <= kSogliaNormeAmericane) norma = kNormaACI318_08;
    // The seismic rules follow the code; with code 0 the stored choice stays.
    if (norma == kNormaNTC2005) normSism = kSismOrdinanza3274;
    if (norma == kNormaNTC2008) normSism = kSismNTC2008;
    if (norma == kNormaNTC2018) normSism = kSismNTC2018;
    if (norma > kSogliaNormeAmericane) normSism = kSismAmericana;
    if (versione < kVersioneTipoTrave) tipoTrave = 0;
    if (versione < kVersioneAmericane) {
        formGenCorte = pred.formGenCorte;
        redisTors = 0;
        normBar = 0;
    }
    if (versione < kVersioneOpzioneCalcolo) opzioneCalcolo = 0;
    if (versione < kVersioneArmaSempreTg) armaSempreTg = 0;
    if (versione < kVersioneArmInf) flagArmInf = pred.flagArmInf;
    if (versione < kVersioneEccentricita) verifEcc = verifEccSoloPil = 1;
    if (versione < kVersioneInflessione) lungLiberaInflessX = lungLiberaInflessY = 0.0;
}
