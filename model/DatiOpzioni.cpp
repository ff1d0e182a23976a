#include "model/DatiOpzioni.h"

#include <initializer_list>
#include <string>

#include "foundations/Cp1252.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "model/ControlloConteggio.h"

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

// Names of the options an older record did not hold, as the dialog has them.
constexpr int kNomeNormativa = 31700;
constexpr int kNomeSismicita = 31701;
constexpr int kNomeNormativaSismica = 31702;
constexpr int kNomeDuttilita = 31703;
constexpr int kNomeTipoTrave = 31704;
constexpr int kNomeArmInf = 31705;
constexpr int kNomeEccentricita = 31706;
constexpr int kNomeSoloStaffe = 31707;
constexpr int kNomeSezioneReagente = 31708;
constexpr int kNomeInflessione = 31709;
constexpr int kNomeNormeAmericane = 31710;

constexpr std::size_t kRiservatoDopoTipoTrave = 4;
constexpr std::size_t kRiservatoDopoInflessione = 16;  // 2 x float64
constexpr std::size_t kRiservatoCoda = 12 + 48;        // 3 x int32, 6 x float64

// The values each enumerated option may take.
// Each by the label of the options window that sets it.
const CampoEnumerato<ValoriOpzioni> kCampiEnumerati[] = {
    {20809, &ValoriOpzioni::norma,
     {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018, kNormaEurocodice2, kNormaACI318_05, kNormaACI318_08,
      kNormaCIRSOC201, kNormaNCh430}},
    {20754, &ValoriOpzioni::elemCostr, {0, 1}},
    {20759, &ValoriOpzioni::tipoTrave, {0, 1}},
    {20762, &ValoriOpzioni::posSez, {1, 3}},
    {20768, &ValoriOpzioni::carConc, {0, 1}},
    {20771, &ValoriOpzioni::sollNote, {1, 2, 3}},
    {20775, &ValoriOpzioni::flagArmInf, {0, 1}},
    {20781, &ValoriOpzioni::flagEccAgg, {0, 1}},
    {20784, &ValoriOpzioni::flagTrasDiag, {0, 1}},
    {20786, &ValoriOpzioni::ambiente, {0, 1, 2}},
    {20794, &ValoriOpzioni::sensibArma, {0, 1}},
    {20815, &ValoriOpzioni::tipoAnalisi, {0, 1}},
    {20818, &ValoriOpzioni::normSism, {kSismDM96, kSismOrdinanza3274, kSismNTC2008, kSismNTC2018, kSismAmericana}},
    {20829, &ValoriOpzioni::normBar, {0, 1, 2}},
    {20822, &ValoriOpzioni::classDutt, {0, 1}},
};

int normaPredefinita() {
    return edizione == 0 ? kNormaNTC2018 : kNormaACI318_08;
}
int normSismPredefinita() {
    return edizione == 0 ? kSismNTC2018 : kSismAmericana;
}

}  // namespace

DatiOpzioni::DatiOpzioni(ServiziProgramma* proprietario) : BaseFileDef(proprietario, kFileDefOpzioni) {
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
    const ValoriOpzioni prima = *this;
    for (int* v : {&elemCostr, &posSez, &carConc, &sollNote, &flagArmInf}) f.leggiInt32(*v);
    f.leggiFloat64(rappMNLim);
    for (int* v : {&flagEccAgg, &flagTrasDiag, &ambiente, &sensibArma}) f.leggiInt32(*v);
    f.leggiFloat64(r3);
    f.leggiInt32(r1);
    f.leggiFloat64(r2);
    f.leggiFloat64(r4);
    // A file that ends before the marker and the version is of the current
    // layout: the options it never reached keep their values.
    std::int32_t marcatore = kMarcatoreOpzioni;
    std::int32_t versione = kVersioneOpzioni;
    f.leggiInt32(marcatore);
    f.leggiInt32(versione);
    f.leggiInt32(tipoTrave);
    f.salta(kRiservatoDopoTipoTrave);
    f.leggiFloat64(lungLiberaInflessX);
    f.leggiFloat64(lungLiberaInflessY);
    f.salta(kRiservatoDopoInflessione);

    normSism = 0;
    cir65 = 1;
    tipoAnalisi = 0;
    classDutt = 1;
    const bool conSismica = marcatore == kMarcatoreOpzioni && versione >= kVersioneSismica;
    const bool conCoda = conSismica && versione >= kVersioneCoda;
    if (conSismica) {
        f.leggiInt32(normSism);
        f.leggiByte(cir65);
        f.leggiInt32(tipoAnalisi);
        if (versione >= kVersioneDuttilita) f.leggiInt32(classDutt);
        if (conCoda) leggiCoda(f);
    }
    const int normaLetta = norma;
    valoriVersioniPrecedenti(versione);
    nominaPredefiniti(conCoda, conSismica, versione);
    correggiFuoriCampo(f, prima);
    if (conCoda && versione >= kVersioneNorma2018) avvisaNormaNonOfferta(f, normaLetta);
    return 1;
}

// A code stored in the job that this edition does not offer (the American
// family in the Italian edition): the job is calculated with the edition's own
// code, and one message names the code stored and the code used.
void DatiOpzioni::avvisaNormaNonOfferta(const FileBinario& f, int normaLetta) const {
    constexpr int kChiaveNormaNonOfferta = 29513;
    if (normaLetta == norma || f.rifiutatoContenuto()) return;
    avviso(kChiaveNormaNonOfferta, testoDaPercorso(f.percorso()).c_str(), nomeNormativa(normaLetta).c_str(),
           nomeNormativa(norma).c_str());
}

// Enumerated options and flags read outside their values take the built-in
// default, with one message naming them.
void DatiOpzioni::correggiFuoriCampo(FileBinario& f, const ValoriOpzioni& prima) {
    const ValoriOpzioni pred = predefiniti();
    std::string nomi = ::correggiFuoriCampo<ValoriOpzioni>(*this, prima, pred, kCampiEnumerati);
    const auto aggiungi = [&nomi](const std::string& nome) {
        if (!nomi.empty()) nomi += ", ";
        nomi += nome;
    };
    // The check boxes, each by its label.
    const struct {
        int etichetta;
        std::uint8_t ValoriOpzioni::*membro;
    } caselle[] = {{20807, &ValoriOpzioni::tgTorSezInt},  {20782, &ValoriOpzioni::verifEcc},
                   {20783, &ValoriOpzioni::verifEccSoloPil}, {20833, &ValoriOpzioni::armaSempreTg},
                   {20785, &ValoriOpzioni::considFatica}, {20821, &ValoriOpzioni::cir65},
                   {20835, &ValoriOpzioni::formGenCorte}, {20836, &ValoriOpzioni::redisTors}};
    for (const auto& c : caselle) {
        if (this->*c.membro <= 1 || this->*c.membro == prima.*c.membro) continue;
        this->*c.membro = pred.*c.membro;
        aggiungi(nomeCampo(c.etichetta));
    }
    // The numbers the dialog would refuse (a defaults file written by an
    // older save that took them unchecked among them).
    const struct {
        int etichetta;
        const char* asse;
        double ValoriOpzioni::*membro;
        double minimo, massimo;
    } numeri[] = {{20778, "", &ValoriOpzioni::rappMNLim, kRappMNMinimo, kRappMNMassimo},
                  {20779, "x", &ValoriOpzioni::lungLiberaInflessX, kLungLiberaMinima, kLungLiberaMassima},
                  {20779, "y", &ValoriOpzioni::lungLiberaInflessY, kLungLiberaMinima, kLungLiberaMassima}};
    for (const auto& n : numeri) {
        const double v = this->*n.membro;
        if (v >= n.minimo && v <= n.massimo) continue;
        this->*n.membro = pred.*n.membro;
        aggiungi(nomeCampo(n.etichetta, n.asse));
    }
    avvisaFuoriCampo(f, nomi);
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

// Each option that the record did not carry, or that a gate of its version
// set, in the order of the dialog's pages.
void DatiOpzioni::nominaPredefiniti(bool conCoda, bool conSismica, int versione) {
    std::vector<int>& nomi = predefinitiDaVersione;
    nomi.clear();
    const auto se = [&nomi](bool condizione, int chiave) {
        if (condizione) nomi.push_back(chiave);
    };
    se(!conCoda || versione < kVersioneNorma2018, kNomeNormativa);
    se(!conSismica, kNomeSismicita);
    se(!conSismica || versione < kVersioneNormaSalvata, kNomeNormativaSismica);
    se(!conSismica || versione < kVersioneDuttilita, kNomeDuttilita);
    se(versione < kVersioneTipoTrave, kNomeTipoTrave);
    se(versione < kVersioneArmInf, kNomeArmInf);
    se(!conCoda || versione < kVersioneEccentricita, kNomeEccentricita);
    se(!conCoda, kNomeSoloStaffe);
    se(!conCoda || versione < kVersioneTorsione, kNomeSezioneReagente);
    se(versione < kVersioneInflessione, kNomeInflessione);
    // The options only the dialog of the American codes shows.
    se(edizione != 0 && (!conCoda || versione < kVersioneArmaSempreTg), kNomeNormeAmericane);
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

const char* testoEccMinimaOpzioni(int norma) {
    if (norma == kNormaDM96) return "max(2 cm, h/30)";
    return norma == kNormaNTC2018 ? "max(2 cm, HL/200)" : "max(2 cm, 0.05h)";
}

std::string testoOpzioneEccAggiuntiva(int norma) {
    std::string t = leggiMessaggio(kChiaveOpzioneEccAggiuntiva, testoEccMinimaOpzioni(norma));
    std::erase(t, '&');
    return t;
}
