/*
 * Describes the material window's edits in one table and provides the helpers the window uses to
 * show, check and accept a material. Each entry of kCampi ties an edit name to a member of
 * ValoriMateriale, its kind of unit, its range and its decimals; campiMateriale returns the
 * entries in check order, with EditFcm only in the NTC order. Values move between internal and
 * shown units according to the field's kind, and the range checks work on shown values. The other
 * functions map steel grades and concrete classes to list positions and ask whether to recompute
 * values from the code. On acceptance they weigh the entries against the code before copying them
 * into the original.
 */
#include "materials/DialogoMateriale.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "foundations/ClasseCls.h"
#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/GestElemBase2.h"

namespace {

using V = ValoriMateriale;
constexpr TipoValore T = TipoValore::Tensione;
constexpr TipoValore F = TipoValore::Forza;
constexpr TipoValore S = TipoValore::Semplice;
// kInterni marks a range in internal units, converted before it is shown or compared; kDigitati
// marks a range already in the units the user types; kNonZero is passed only for the three
// strains.
constexpr bool kInterni = true;
constexpr bool kDigitati = false;
constexpr bool kNonZero = true;

// The edits in the order in which the window shows them.
const CampoMateriale kCampi[] = {
    {"EditRck", 10984, "", &V::Rck, T, 50, 10000, kInterni, 8, 2, kPaginaComune},
    {"EditRcm", 10985, "", &V::Rcm, T, 50, 10000, kInterni, 8, 2, kPaginaComune},
    {"EditGammaC", 10986, "\u03b3c", &V::gammaC, S, 1, 3, kDigitati, 8, 2, kPaginaComune},
    {"EditGammaS", 10987, "\u03b3s", &V::gammaS, S, 1, 3, kDigitati, 8, 2, kPaginaComune},
    {"EditE", 10997, "", &V::E, T, 0.1, 10000000, kDigitati, 12, 2, kPaginaComune},
    {"EditPoi", 10998, "\u03bd", &V::poisson, S, 0, 0.4999, kDigitati, 9, 4, kPaginaComune},
    {"EditPS", 10999, "", &V::pesoSpecifico, F, 0, 10000000, kDigitati, 12, 2, kPaginaComune},
    {"EditTerm", 11000, "\u03b1", &V::alfaTermico, S, 0, 1, kDigitati, 9, 7, kPaginaComune},
    {"EditGi", 0, "", &V::G, T, 0, 10000000, kDigitati, 12, 2, kPaginaComune},
    {"EditFck", 11006, "", &V::fck, T, 5, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFcm", 11007, "", &V::fcm, T, 5, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFcd", 11008, "", &V::fcd, T, 5, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFctk", 11009, "", &V::fctk, T, 1, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFctd", 11010, "", &V::fctd, T, 1, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFctm", 11011, "", &V::fctm, T, 1, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFcfm", 11012, "", &V::fcfm, T, 1, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditF2", 11013, "", &V::f2, T, 5, 10000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditEpsCu", 11014, "\u03b5cu2", &V::epsCu, S, 0, 1, kDigitati, 9, 5, kPaginaStatiLimite, kNonZero},
    {"EditEpsC0", 11015, "\u03b5c2", &V::epsC0, S, 0, 1, kDigitati, 9, 5, kPaginaStatiLimite, kNonZero},
    {"EditFyk", 11018, "", &V::fyk, T, 100, 70000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFyd", 11019, "", &V::fyd, T, 100, 70000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFbd", 11020, "", &V::fbd, T, 1, 70000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditEs", 11021, "", &V::Es, T, 1, 3000000, kInterni, 12, 1, kPaginaStatiLimite},
    {"EditK", 11022, "", &V::K, S, 0.1, 2, kDigitati, 8, 2, kPaginaStatiLimite},
    {"EditEpsSu", 11023, "\u03b5su", &V::epsSu, S, 0, 1, kDigitati, 8, 5, kPaginaStatiLimite, kNonZero},
    {"EditFyks", 11025, "", &V::fyks, T, 100, 70000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditFyds", 11026, "", &V::fyds, T, 100, 70000, kInterni, 8, 2, kPaginaStatiLimite},
    {"EditPercTor", 11028, "", &V::percTor, S, 0, 100, kDigitati, 11, 2, kPaginaStatiLimite},
    {"EditCoeN", 11029, "", &V::coeN, S, 10, 15, kDigitati, 8, 0, kPaginaTensAmm},
    {"EditTACls", 11030, "\u03c3c", &V::tensAmmCls, T, 60, 410, kInterni, 9, 2, kPaginaTensAmm},
    {"EditTauC0", 11031, "\u03c4c0", &V::tauC0, T, 1, 500, kInterni, 9, 2, kPaginaTensAmm},
    {"EditTauC1", 11032, "\u03c4c1", &V::tauC1, T, 1, 500, kInterni, 9, 2, kPaginaTensAmm},
    {"EditTAAcc", 11033, "\u03c3a", &V::tensAmmAcc, T, 100, 50000, kInterni, 9, 2, kPaginaTensAmm},
    {"EditTASta", 11034, "\u03c3as", &V::tensAmmStaffe, T, 100, 5000, kInterni, 9, 2, kPaginaTensAmm},
    {"EditDimTr", 11041, "", &V::dimTr, S, 1, 25, kDigitati, 6, 2, kPaginaTensAmm},
    {"EditTauTorTA", 11042, "\u03c4Tor", &V::tauTorTA, T, 0, 1000000, kDigitati, 11, 2, kPaginaTensAmm},
};

// The order of the checks on acceptance.
const char* const kOrdineGenerale[] = {
    "EditPoi",  "EditE",     "EditPS",    "EditGammaC", "EditGammaS", "EditGi",      "EditTerm",
    "EditRck",  "EditRcm",   "EditFck",   "EditFcd",    "EditFctk",   "EditFctd",    "EditFctm",
    "EditFcfm", "EditF2",    "EditEpsCu", "EditEpsC0",  "EditFyk",    "EditFyd",     "EditFbd",
    "EditEs",   "EditK",     "EditEpsSu", "EditFyks",   "EditFyds",   "EditPercTor", "EditTACls",
    "EditTAAcc", "EditTASta", "EditCoeN", "EditTauC0",  "EditTauC1",  "EditDimTr",   "EditTauTorTA"};
// Differs from the general order in moving EditGi ahead of the partial factors and in adding
// EditFcm after EditFck.
const char* const kOrdineNtc[] = {
    "EditPoi",   "EditE",     "EditPS",    "EditGi",    "EditGammaC", "EditGammaS",  "EditTerm",
    "EditRck",   "EditRcm",   "EditFck",   "EditFcm",   "EditFcd",    "EditFctk",    "EditFctd",
    "EditFctm",  "EditFcfm",  "EditF2",    "EditEpsCu", "EditEpsC0",  "EditFyk",     "EditFyd",
    "EditFbd",   "EditEs",    "EditK",     "EditEpsSu", "EditFyks",   "EditFyds",    "EditPercTor",
    "EditTACls", "EditTAAcc", "EditTASta", "EditCoeN",  "EditTauC0",  "EditTauC1",   "EditDimTr",
    "EditTauTorTA"};

// Scans kCampi once per ordered name, so the result follows the order array; a name with no entry
// is dropped, and the entries are copied by value.
template <std::size_t N>
std::vector<CampoMateriale> inOrdine(const char* const (&ordine)[N]) {
    std::vector<CampoMateriale> v;
    for (const char* nome : ordine)
        for (const CampoMateriale& c : kCampi)
            if (std::string(c.nomeEdit) == nome) v.push_back(c);
    return v;
}

constexpr int kDecimaliTorsioneSI = 4;
const char* const kNomiAcciaio[kVociAcciaio] = {"FeB 22K", "FeB 32K", "FeB 38K", "FeB 44K", "B450A", "B450C"};
// A grade from 0 up to kVociAcciaio - 1 is also its list position; the user's own steel takes the
// position right after the named ones.
constexpr int kPosizioneAcciaioUtente = kVociAcciaio;

// Each class code joins the two strengths of its name, as C25/30 gives 2530; the 2018 list adds
// C30/37.
const std::vector<VoceClasse> kClassiNtc2008 = {
    {"C12/15", 1215}, {"C16/20", 1620}, {"C20/25", 2025}, {"C25/30", 2530}, {"C28/35", 2835}, {"C32/40", 3240},
    {"C35/45", 3545}, {"C40/50", 4050}, {"C45/55", 4555}, {"C50/60", 5060}, {"C55/67", 5567}};
const std::vector<VoceClasse> kClassiNtc2018 = {
    {"C12/15", 1215}, {"C16/20", 1620}, {"C20/25", 2025}, {"C25/30", 2530}, {"C28/35", 2835}, {"C30/37", 3037},
    {"C32/40", 3240}, {"C35/45", 3545}, {"C40/50", 4050}, {"C45/55", 4555}, {"C50/60", 5060}, {"C55/67", 5567}};
// Codes other than the two NTC editions get this empty list, so posizioneClasse returns -1 for
// them.
const std::vector<VoceClasse> kNessunaClasse;

// Partial factors of concrete that the codes take.
constexpr double kGammaCDm = 1.6;
constexpr double kGammaCNtc = 1.5;
// fck from the cube strength.
constexpr double kFckSuRck = 0.83;
// Entered values within this percentage of the code's pass unremarked.
constexpr double kDifferenzaAmmessa = 1.0;
// NTC: a hardening steel diagram beyond this strain is questioned for seismic columns.
constexpr double kEpsSuSismico = 0.01;

constexpr int kChiaveRicalcolaTutto = 10427;
constexpr int kChiaveAggiornaFyk = 10426;
constexpr int kChiaveFykManuale = 10428;
constexpr int kChiaveAggiornaRck = 10429;
constexpr int kChiaveGammaC = 10423;
constexpr int kChiaveEpsSuSismico = 20131;
constexpr int kChiaveCalcolaTitolo = 11045;
constexpr int kChiaveCalcolaRiga1 = 11046;
constexpr int kChiaveCalcolaRiga3 = 11047;
constexpr int kChiaveDiverso = 11048;
constexpr int kChiaveDiversoCls = 11049;
constexpr int kChiaveDiversoAcc = 11050;
constexpr int kChiaveDiversoFyk = 11051;
constexpr int kChiaveDiversoFck = 11052;
constexpr int kChiaveContinuare = 11053;

bool normaNtc(int codice) {
    return codice == kNormaNTC2008 || codice == kNormaNTC2018;
}

std::string minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<CampoMateriale>& campiMateriale(bool ntc) {
    // Built on first use and kept; the general list holds 35 entries, the NTC one all 36.
    static const std::vector<CampoMateriale> generale = inOrdine(kOrdineGenerale);
    static const std::vector<CampoMateriale> conFcm = inOrdine(kOrdineNtc);
    return ntc ? conFcm : generale;
}

// Only stress and force values are converted; plain numbers are shown as stored, and valoreInterno
// undoes the same conversion.
double valoreMostrato(const CampoMateriale& c, double interno) {
    switch (c.tipo) {
        case TipoValore::Tensione: return tensioneUtente(interno);
        case TipoValore::Forza: return forzaUtenteBase(interno);
        case TipoValore::Semplice: break;
    }
    return interno;
}

double valoreInterno(const CampoMateriale& c, double mostrato) {
    switch (c.tipo) {
        case TipoValore::Tensione: return tensioneInterna(mostrato);
        case TipoValore::Forza: return forzaInterna(mostrato);
        case TipoValore::Semplice: break;
    }
    return mostrato;
}

// A range given in internal units follows the chosen units; a typed range is shown unchanged.
double minimoMostrato(const CampoMateriale& c) {
    return c.limitiInterni ? valoreMostrato(c, c.minimo) : c.minimo;
}

double massimoMostrato(const CampoMateriale& c) {
    return c.limitiInterni ? valoreMostrato(c, c.massimo) : c.massimo;
}

int decimaliCampo(const CampoMateriale& c) {
    // The torsional stress gets 4 decimals instead of its table's when unitaTecniche is off.
    if (c.campo == &ValoriMateriale::tauTorTA && !unitaTecniche) return kDecimaliTorsioneSI;
    return c.decimali;
}

namespace {

constexpr int kChiaveCampoFuoriLimite = 32260;  // the rules' "%s = %g; valori ammessi da %s"

// A value as the window shows it, within the field's range: the window
// takes a value shown with its decimals, so a stored value that rounds to
// the bound is one it takes. A strain of 0, which the window asks to mend on
// OK, is left to the laws that divide by it: a material holding one opens,
// and only a calculation by limit states refuses it (32030).
bool campoEntro(const CampoMateriale& c, double interno) {
    const double v = valoreMostrato(c, interno);
    // Example: gammaC has range 1 to 3 and 2 decimals, so the margin is 0.005; 0.996 shows as 1.00
    // and passes, while 0.99 fails.
    const double mezzoDecimale = 0.5 * std::pow(10.0, -decimaliCampo(c));
    return v >= minimoMostrato(c) - mezzoDecimale && v <= massimoMostrato(c) + mezzoDecimale;
}

// The unit a field is shown in, after a blank ("" for a plain number).
std::string unitaCampo(const CampoMateriale& c) {
    switch (c.tipo) {
        case TipoValore::Tensione: return std::string(" ") + umTensione;
        case TipoValore::Forza: return std::string(" ") + umForzaBase + "/m\xb3";
        case TipoValore::Semplice: break;
    }
    // Among plain numbers only dimTr carries a unit.
    return c.campo == &ValoriMateriale::dimTr ? " cm" : "";
}

// Drops the leading Edit, as EditRck gives Rck; every name in kCampi has that prefix.
std::string nomeCampo(const CampoMateriale& c) { return std::string(c.nomeEdit).substr(std::strlen("Edit")); }

std::string intervallo(const CampoMateriale& c, const char* formato) {
    return formattaC(formato, minimoMostrato(c), massimoMostrato(c)) + unitaCampo(c);
}

}  // namespace

std::string campoMaterialeFuoriLimite(const ValoriMateriale& m, const ValoriMateriale& delCodice) {
    // Checks all 36 fields in NTC order and reports only the first failing one; a field whose code
    // value is itself out of range is never reported. The result is empty when no field fails.
    for (const CampoMateriale& c : campiMateriale(true))
        if (campoEntro(c, delCodice.*c.campo) && !campoEntro(c, m.*c.campo))
            return leggiMessaggio(kChiaveCampoFuoriLimite, nomeCampo(c).c_str(), valoreMostrato(c, m.*c.campo),
                                  intervallo(c, "%g a %g").c_str());
    return {};
}

// Puts the code's value in each field that fails while the code's value passes, and lists those
// fields, as Poi (0 - 0.4999), Term (0 - 1); empty when nothing changed.
std::string correggiMaterialeFuoriLimite(ValoriMateriale& m, const ValoriMateriale& delCodice) {
    std::string nomi;
    for (const CampoMateriale& c : campiMateriale(true)) {
        double& v = m.*c.campo;
        if (!campoEntro(c, delCodice.*c.campo) || campoEntro(c, v)) continue;
        v = delCodice.*c.campo;
        nomi += (nomi.empty() ? "" : ", ") + nomeCampo(c) + " (" + intervallo(c, "%g - %g") + ")";
    }
    return nomi;
}

const char* nomeVoceAcciaio(int posizione) {
    // The user steel's position lies past the names and gives an empty text.
    return posizione >= 0 && posizione < kVociAcciaio ? kNomiAcciaio[posizione] : "";
}

int posizioneAcciaio(int grado) {
    if (grado >= 0 && grado < kVociAcciaio) return grado;
    if (grado == kAcciaioUtente) return kPosizioneAcciaioUtente;
    return -1;
}

int gradoAcciaio(int posizione) {
    if (posizione >= 0 && posizione < kVociAcciaio) return posizione;
    if (posizione == kPosizioneAcciaioUtente) return kAcciaioUtente;
    return -1;
}

const std::vector<VoceClasse>& classiCls(int codice) {
    if (codice == kNormaNTC2008) return kClassiNtc2008;
    if (codice == kNormaNTC2018) return kClassiNtc2018;
    return kNessunaClasse;
}

// Linear search; -1 when the class is absent or the code has no list.
int posizioneClasse(int codice, int classe) {
    const auto& v = classiCls(codice);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].classe == classe) return static_cast<int>(i);
    return -1;
}

// Returns Niente when the user declines the first question, when the position maps to no grade
// (reporting routine as an error), or for the user's own steel, whose fyk must be typed; in that
// last case the grade is already stored. Otherwise fyk or fyks comes from the grade, and a second
// yes recomputes all steel values from the code.
Aggiorna cambioAcciaio(Materiale& copia, bool staffe, int posizione, int codice, const char* routine) {
    if (domanda(kChiaveAggiornaFyk) != Id::Yes) return Aggiorna::Niente;
    const int grado = gradoAcciaio(posizione);
    if (grado < 0) {
        segnalaErrore(0, "%s", routine);
        return Aggiorna::Niente;
    }
    (staffe ? copia.tipoAcciaioTg : copia.tipoAcciaioBarr) = grado;
    if (grado == kAcciaioUtente) {
        avviso(kChiaveFykManuale);
        return Aggiorna::Niente;
    }
    (staffe ? copia.fyks : copia.fyk) = calcFykDaTipoAcc(grado);
    if (domanda(kChiaveRicalcolaTutto) != Id::Yes) return Aggiorna::Campo;
    copia.valoriAcciaioDaNormativa(codice);
    return Aggiorna::Tutto;
}

// After the first yes, a position outside the code's class list keeps classeCls. Rck and Rcm are
// then both set from the class, and a second yes recomputes the concrete values from the code.
Aggiorna cambioClasse(Materiale& copia, int codice, int posizione) {
    if (domanda(kChiaveAggiornaRck) != Id::Yes) return Aggiorna::Niente;
    const auto& v = classiCls(codice);
    if (posizione >= 0 && posizione < static_cast<int>(v.size()))
        copia.classeCls = v[static_cast<std::size_t>(posizione)].classe;
    copia.Rck = copia.Rcm = rckDaClasse(copia.classeCls);
    if (domanda(kChiaveRicalcolaTutto) != Id::Yes) return Aggiorna::Campo;
    copia.valoriClsDaNormativa(codice);
    return Aggiorna::Tutto;
}

std::string nomeNormativaConferma(int codice) {
    // American and unknown codes get an error text in place of a name.
    switch (famigliaNormativa(codice)) {
        case FamigliaNormativa::Americana:
        case FamigliaNormativa::Sconosciuta:
            return "!!!Errore";
        default:
            return nomeNormativa(codice);
    }
}

TestiCalcDaNorm testiCalcDaNorm(const Materiale& m, int codice) {
    TestiCalcDaNorm t;
    t.titolo = caricaStringa(kChiaveCalcolaTitolo);
    t.riga1 = caricaStringa(kChiaveCalcolaRiga1);
    const std::string acciaio = m.nomeAcciaioBarre();
    // Under NTC only Rck is printed; other codes also show Rcm, and strengths are in user units.
    if (normaNtc(codice))
        t.riga2 = formattaC("Rck=%.2f; %s; %s; gammaC=%.2f; gammaS=%.2f", tensioneUtente(m.Rck), acciaio.c_str(),
                            umTensione, m.gammaC, m.gammaS);
    else
        t.riga2 = formattaC("Rck=%.2f; Rcm=%.2f; %s; %s, gammaC=%.2f, gammaS=%.2f", tensioneUtente(m.Rck),
                            tensioneUtente(m.Rcm), acciaio.c_str(), umTensione, m.gammaC, m.gammaS);
    t.riga3 = leggiMessaggio(kChiaveCalcolaRiga3, nomeNormativaConferma(codice).c_str());
    return t;
}

bool confermaGammaCRicalcolo(const Materiale& copia, int codice) {
    // Asks only when gammaC is exactly the 1.6 of the older rules and the code is NTC; any other
    // case confirms.
    if (copia.gammaC != kGammaCDm || !normaNtc(codice)) return true;
    return domanda(kChiaveGammaC, copia.gammaC, kGammaCNtc) == Id::Yes;
}

// Names of the other materials compare without regard to case, so a change of case alone does not
// mark the material modified; description and colour must match exactly.
bool ugualeMateriale(const Materiale& a, const Materiale& b) {
    if (a.descrizione != b.descrizione || a.colore != b.colore) return false;
    // Copies only the value part, so lowering the names leaves a and b untouched.
    ValoriMateriale va = a;
    ValoriMateriale vb = b;
    for (auto* v : {&va, &vb}) {
        v->nomeAltroCls = minuscolo(v->nomeAltroCls);
        v->nomeAltroAcciaioBarre = minuscolo(v->nomeAltroAcciaioBarre);
        v->nomeAltroAcciaioStaffe = minuscolo(v->nomeAltroAcciaioStaffe);
    }
    return va == vb;
}

bool accettaMateriale(Materiale& copia, Materiale& originale, int codice, bool ntc) {
    // The partial factor of concrete that the code does not take.
    if (ntc) {
        // Declining the question refuses acceptance by returning false.
        if (copia.gammaC == kGammaCDm && normaNtc(codice) &&
            domanda(kChiaveGammaC, copia.gammaC, kGammaCNtc) != Id::Yes)
            return false;
        // A hardening steel (K above 1) with epsSu over 0.01 under NTC only warns, and acceptance
        // goes on.
        if (copia.K > 1.0 && copia.epsSu > kEpsSuSismico && normaNtc(codice))
            avviso(kChiaveEpsSuSismico, copia.K, copia.epsSu);
    } else if (copia.gammaC != kGammaCDm && (codice == kNormaDM96 || codice == kNormaNTC2005) &&
               domanda(kChiaveGammaC, copia.gammaC, kGammaCDm) != Id::Yes) {
        return false;
    }
    // The entries against the code's own values.
    const double tensCls = calcTensCls(copia.Rck, codice);
    const double tensAcc = calcTensAcc(copia.tipoAcciaioBarr, copia.fyk, copia.Rck, codice);
    const double fyk = calcFykDaTipoAcc(copia.tipoAcciaioBarr);
    // Example: Rck 30 gives fck 24.9.
    const double fck = kFckSuRck * copia.Rck;
    // If any one of the four entries differs by more than kDifferenzaAmmessa, a single box lists
    // all four against the code's values.
    const bool diversi = differenzaPercentuale(tensCls, copia.tensAmmCls) > kDifferenzaAmmessa ||
                         differenzaPercentuale(tensAcc, copia.tensAmmAcc) > kDifferenzaAmmessa ||
                         differenzaPercentuale(fyk, copia.fyk) > kDifferenzaAmmessa ||
                         differenzaPercentuale(fck, copia.fck) > kDifferenzaAmmessa;
    if (diversi) {
        auto riga = [](int chiave, double inserito, double norma) {
            return leggiMessaggio(chiave, tensioneUtente(inserito), tensioneUtente(norma), umTensione);
        };
        const std::string testo = caricaStringa(kChiaveDiverso) + "\n\n" +
                                  riga(kChiaveDiversoCls, copia.tensAmmCls, tensCls) + "\n" +
                                  riga(kChiaveDiversoAcc, copia.tensAmmAcc, tensAcc) + "\n" +
                                  riga(kChiaveDiversoFyk, copia.fyk, fyk) + "\n\n" +
                                  riga(kChiaveDiversoFck, copia.fck, fck) + "\n\n" +
                                  caricaStringa(kChiaveContinuare);
        RichiestaBox box{kChiaveDiverso, titoloAvviso, testo, Mb::IconQuestion | Mb::YesNo};
        // Any answer but Yes refuses acceptance without touching the original.
        if (dialoghi().box(box) != Id::Yes) return false;
    }
    // An unchanged material returns true without copying or marking the owner modified.
    if (ugualeMateriale(copia, originale)) return true;
    originale.copiaDatiElemento(copia);
    // The owner is marked modified only when the original has a manager that has an owner.
    if (originale.gestore && originale.gestore->proprietario) originale.gestore->proprietario->segnaModificato();
    return true;
}
