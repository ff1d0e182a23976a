#include "tests/rassegna/InvariantiRassegna.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <regex>
#include <sstream>

#include "engine/TaglioComune.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/TabellaStringhe.h"
#include "frame/Calcoli.h"
#include "model/FormaSez.h"
#include "tests/rassegna/GeometriaRassegna.h"
#include "tests/rassegna/LetturaRassegna.h"

// The rules every run must keep, whatever the numbers, as the user reads
// them: the report's closing banner and its lines; the results window, the
// report and the results record on each check; the printed comparisons and
// the verdicts beside them; the bars a check counts and the part of the
// section it takes; the designed bars. Each rule has a name the summary of
// the sweep counts its rows by.

namespace {

constexpr Verifica kNessuna = Verifica::Numero;
// The results window's label of the eccentricity check ("Eccentricit√† M/N").
constexpr int kEtichettaEccentricita = 21159;
// The results window's torsion line, and the design's box that says its
// torsion cannot be met without shear reinforcement.
constexpr int kEtichettaTorsione = 21143;
constexpr int kChiaveProgettoTorsioneSenzaStaffe = 32650;

void viola(std::vector<Violazione>& v, const std::string& regola, const std::string& dettaglio) {
    v.push_back({regola, dettaglio});
}

const std::string& testo(const EsitoCalcolo& e, std::size_t i) {
    return e.relazione[i].testo;
}

// --- The closing banner and the lines it closes -------------------------

// A negative line of the report's checks: red, or saying a check failed.
bool rigaNegativa(const RigaLetta& r) {
    return !r.tabella && esitoRiga(r) == Esito::Negativo;
}

void bandiera(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    std::size_t fine = 0;
    const Bandiera b = bandieraRelazione(e.relazione, &fine);
    if (b == Bandiera::Assente) {
        viola(v, "relazione senza verdetto finale", "nessuna riga di chiusura");
        return;
    }
    std::vector<std::string> negative;
    for (std::size_t i = 0; i < fine; ++i)
        if (rigaNegativa(e.relazione[i])) negative.push_back(testo(e, i));
    const bool positiva = b != Bandiera::Negative;
    if (positiva && !negative.empty())
        viola(v, "riga negativa sotto verdetto finale positivo", negative.front());
    if (!positiva && negative.empty())
        viola(v, "verdetto finale negativo senza riga negativa", testo(e, fine));
    const FinestraLetta f = leggiFinestra(e.finestra);
    if (e.finestra.empty()) {
        viola(v, "finestra dei risultati non aperta", "");
        return;
    }
    if (positiva && (f.intestazioneNegative || !f.rosse.empty()))
        viola(v, "finestra con verifiche negative sotto verdetto finale positivo",
              f.rosse.empty() ? std::string("intestazione") : f.rosse.front());
    if (!positiva && f.rosse.empty())
        viola(v, "finestra senza verifiche negative sotto verdetto finale negativo", testo(e, fine));
}

// --- One verdict per check: the window, the report, the record -------------

enum class Stato { Assente, Verde, Rossa, Ambedue };

// The window's labels of each check (keys of the string table): the
// satisfied one and the failed ones, by method.
struct Etichette {
    Verifica verifica;
    std::vector<int> verdi, rosse;
};

std::vector<Etichette> etichette(bool statiLimite, bool bordi12) {
    if (statiLimite)
        return {{Verifica::Pressoflessione, {21132}, {21132}},
                {Verifica::Duttilita, {21133}, {21133}},
                {Verifica::Eccentricita, {21159}, {21159}},
                {Verifica::ArmaturaLongitudinale, {21155}, {21137, 21138, 21139, 21140}},
                {Verifica::BarreBordi, {bordi12 ? 21135 : 21136}, {bordi12 ? 21135 : 21136}},
                {Verifica::Interasse, {21185}, {21185}},
                {Verifica::Interferro, {}, {32206}},
                {Verifica::DiametroStaffe, {}, {21141}},
                {Verifica::Tranciamento, {21152}, {21152}},
                {Verifica::ArmaturaInferioreTaglio, {21153}, {21153}},
                // A member without shear reinforcement: its longitudinal bars' check.
                {Verifica::Taglio, {21142, 21158}, {21142, 21158}},
                {Verifica::Torsione, {21143}, {21143}},
                {Verifica::TaglioTorsione, {21145}, {21145}},
                {Verifica::SleCls, {21156}, {21146, 21147}},
                {Verifica::SleAcciaio, {21148}, {21148}},
                {Verifica::SleFessure, {21157}, {21149, 21150, 21151}},
                {Verifica::PassoStaffe, {}, {21186}},
                {Verifica::DimensioniSezione, {}, {21131}}};
    return {{Verifica::TensioniNormali, {21173}, {21173}},
            {Verifica::DimensioniSezione, {}, {21131}},
            {Verifica::Interferro, {}, {32206}},
            {Verifica::TensioneMedia, {21174}, {21174}},
            {Verifica::ArmaturaLongitudinale, {21178}, {21137, 21138, 21139, 21140}},
            {Verifica::Tranciamento, {21152}, {21152}},
            {Verifica::Taglio, {21179}, {21175}},
            // The torsion takes its bars, which the window lists failed under their own labels.
            {Verifica::Torsione, {21180}, {21176, 21143, 21182, 21183, 21184}},
            // Bars of enough area beyond their allowable stress: the torsion failed.
            {Verifica::BarreTorsione, {}, {21182, 21183, 21184, 21143}},
            {Verifica::TaglioTorsione, {21181}, {21177}}};
}

int conta(const std::vector<std::string>& righe, const std::string& t) {
    return static_cast<int>(std::count(righe.begin(), righe.end(), t));
}

Stato statoFinestra(const FinestraLetta& f, const Etichette& x) {
    bool verde = false, rossa = false;
    for (int k : x.verdi) verde = verde || conta(f.verdi, testoChiave(k)) > 0;
    for (int k : x.rosse) rossa = rossa || conta(f.rosse, testoChiave(k)) > 0;
    if (verde && rossa) return Stato::Ambedue;
    return verde ? Stato::Verde : rossa ? Stato::Rossa : Stato::Assente;
}

// The record's outcome of the checks it keeps one of: 1 satisfied, 0
// failed, -1 none.
int esitoRecord(const RisulSez2& r, Verifica v, bool statiLimite) {
    switch (v) {
        case Verifica::Pressoflessione:
            return r.combFless == 0 ? -1 : (r.esitoTensioni > 0 && r.fattSicurezza >= 1.0 ? 1 : 0);
        case Verifica::TensioniNormali:
            return r.combFless == 0 ? -1 : (r.esitoTensioni > 0 ? 1 : 0);
        case Verifica::AzioneMassima:
            return r.combNMax == 0 ? -1 : (r.esitoNMax > 0 && r.esitoSforzoSismico > 0 ? 1 : 0);
        case Verifica::AzioneTrazione:
            return r.combNTraz == 0 ? -1 : (r.esitoNTrazione > 0 ? 1 : 0);
        case Verifica::Eccentricita:
            return r.conVerificaEcc == 0 ? -1 : (r.eccentricitaOk == 1 ? 1 : 0);
        case Verifica::Taglio:
            // Reinforcement asked and never checked: the record keeps no verdict of it.
            if (r.combTaglio == 0 || (statiLimite && taglio::armaturaTaglioNonVerificata(r))) return -1;
            return statiLimite ? (r.esitoTaglio >= -2 && !r.taglioArmaturaInsufficiente() && r.esitoTaglioSenzaArm != 0
                                      ? 1
                                      : 0)
                               : (r.esitoTaglio >= -1 ? 1 : 0);
        case Verifica::Torsione:
            if (r.combTorsione == 0) return -1;
            return statiLimite ? (r.esitoTorsione >= -2 && r.esitoArmTorsione >= -2 ? 1 : 0)
                               : (r.esitoTorsione >= -1 && r.esitoArmTorsione >= -1 ? 1 : 0);
        case Verifica::DimensioniSezione:
            // Kept satisfied where the rules do not apply: only a failure is the record's.
            return r.esitoDimPilastro == 0 || r.esitoRappLatiPilastro == 0 || r.esitoBaseTrave == 0 ||
                           r.esitoRappTrave == 0
                       ? 0
                       : -1;
        case Verifica::PassoStaffe:
            return r.esitoPassoStaffe == 0 ? 0 : -1;
        case Verifica::TaglioTorsione:
            if (r.combTaglioTorsione == 0) return -1;
            return statiLimite ? (r.esitoTaglioTorsione >= -2 ? 1 : 0) : (r.esitoTaglioTorsione >= -1 ? 1 : 0);
        default:
            return -1;
    }
}

const char* nomeStato(Stato s) {
    switch (s) {
        case Stato::Verde: return "verde";
        case Stato::Rossa: return "rossa";
        case Stato::Ambedue: return "rossa e verde";
        default: return "assente";
    }
}

const char* nomeEsito(Esito s) {
    return s == Esito::Positivo ? "positiva" : s == Esito::Negativo ? "negativa" : "assente";
}

// The first negative line of a check in the report, to say it.
std::string primaNegativa(const EsitoCalcolo& e, const RelazioneLetta& l, Verifica x) {
    for (std::size_t i : l.righe[static_cast<std::size_t>(x)])
        if (rigaNegativa(e.relazione[i])) return testo(e, i);
    return {};
}

// A label of the window listed twice, or both failed and satisfied.
void etichetteFinestra(const FinestraLetta& f, std::vector<Violazione>& v) {
    for (const auto* lista : {&f.rosse, &f.verdi})
        for (const std::string& t : *lista)
            if (conta(*lista, t) > 1) viola(v, "finestra: etichetta ripetuta", t);
    for (const std::string& t : f.rosse)
        if (conta(f.verdi, t) > 0) viola(v, "finestra: stessa verifica rossa e verde", t);
}

// One check as the window, the report and the results file say it.
void unaVerifica(const EsitoCalcolo& e, const FinestraLetta& f, const RelazioneLetta& l, const Etichette& x,
                 std::vector<Violazione>& v) {
    const bool sl = e.metodoCalcolo == 1;
    const auto k = static_cast<std::size_t>(x.verifica);
    const Stato w = statoFinestra(f, x);
    Esito rel = l.esiti[k];
    // The torsion: its longitudinal bars are part of it.
    const auto barre = static_cast<std::size_t>(Verifica::BarreTorsione);
    if (x.verifica == Verifica::Torsione && l.esiti[barre] == Esito::Negativo) rel = Esito::Negativo;
    const std::string nome = nomeVerifica(x.verifica);
    if ((w == Stato::Verde && rel == Esito::Negativo) || (w == Stato::Rossa && rel == Esito::Positivo))
        viola(v, "finestra e relazione discordi",
              nome + ": finestra " + nomeStato(w) + ", relazione " + nomeEsito(rel) + " " +
                  primaNegativa(e, l, x.verifica));
    // The report may say the check was not needed.
    bool nonNecessaria = false;
    for (std::size_t i : l.righe[k]) nonNecessaria = nonNecessaria || testo(e, i).find("non necessaria") != std::string::npos;
    if (w == Stato::Verde && nonNecessaria)
        viola(v, "finestra verde su verifica non necessaria", nome);
    else if (w == Stato::Verde && rel == Esito::Nessuno && !l.righe[k].empty() && x.verifica != Verifica::SleCls)
        viola(v, "finestra verde, relazione senza verdetto", nome);
    if (w == Stato::Verde && l.righe[k].empty())
        viola(v, "finestra verde su verifica che la relazione non riporta", nome);
    if (w == Stato::Assente && rel == Esito::Negativo && !x.rosse.empty())
        viola(v, "verifica negativa che la finestra non elenca", nome + ": " + primaNegativa(e, l, x.verifica));
    const int s = esitoRecord(e.ris, x.verifica, sl);
    if ((s == 1 && rel == Esito::Negativo) || (s == 0 && rel == Esito::Positivo))
        viola(v, "risult.ris e relazione discordi",
              nome + ": risult.ris " + (s == 1 ? "soddisfatta" : "non soddisfatta") + ", relazione " +
                  nomeEsito(rel));
}

void unVerdettoPerVerifica(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    const bool sl = e.metodoCalcolo == 1;
    const FinestraLetta f = leggiFinestra(e.finestra);
    const RelazioneLetta l = leggiVerificheRelazione(e.relazione, sl);
    etichetteFinestra(f, v);
    for (const Etichette& x : etichette(sl, e.norma < 2)) unaVerifica(e, f, l, x, v);
    // The torsion's block concludes positive while its bars fail.
    const auto torsione = static_cast<std::size_t>(Verifica::Torsione);
    const auto barre = static_cast<std::size_t>(Verifica::BarreTorsione);
    if (sl && l.esiti[torsione] == Esito::Positivo && l.esiti[barre] == Esito::Negativo)
        viola(v, "torsione: blocco positivo, barre negative", primaNegativa(e, l, Verifica::BarreTorsione));
    // The bending factor's one conclusion.
    if (l.ambedue(Verifica::Pressoflessione)) viola(v, "pressoflessione con due verdetti", "");
    // A check the report says it did not perform is never satisfied in the window.
    const std::string nonEseguita = caricaStringa(21188).substr(2);
    for (const std::string& t : f.verdi)
        for (const RigaLetta& r : e.relazione)
            if ((r.testo.find(t + ":") != std::string::npos || r.testo.find(t + " (") != std::string::npos) &&
                r.testo.find(nonEseguita) != std::string::npos)
                viola(v, "finestra verde su verifica non eseguita", r.testo);
}

// --- Printed comparisons -------------------------------------------------

// Whether the check of a comparison holds when its left value is below the
// right one (true), above it (false), or the line is not one the sweep knows
// the sense of. By the names the report writer prints.
std::optional<bool> sensoMinore(const Confronto& c, const std::string& riga) {
    const std::string& n = c.nome;
    const auto ha = [&n](const char* t) { return n.find(t) != std::string::npos; };
    if (ha("NS") && (riga.find("Nrt") != std::string::npos || riga.find("NRt") != std::string::npos)) return false;
    if (ha("NS") && riga.find("Nrd") != std::string::npos) return true;
    for (const char* t : {"Aftesa max", "Afcompr", "wk", "Tens. cls", "tmaxTr", "VEd", "VSdu", "V*", "TEd", "TSdu",
                          "x/d", "Passo inserito", "tmax", "sm="})
        if (ha(t)) return true;
    for (const char* t : {"Aft", "Af inf", "eccxi", "eccyi", "R/S", "MR/MS", "MxiR", "MyiR", "NR/NS",
                          "Resistenza/Sollecitazione", "Tens. acciaio", "Tens. min. cls"})
        if (ha(t)) return false;
    return std::nullopt;
}

std::string numeri(const Confronto& c) {
    return formattaC("%.*f %s %.*f", c.a.decimali, c.a.valore, c.op.c_str(), c.b.decimali, c.b.valore);
}

// The verdict a line's comparison answers to: its own, else the one that
// closes its block (the next line that is only a verdict, before an empty
// line or a heading); `proprio` when that verdict is the very next line,
// which gives this line's alone.
Esito esitoDelBlocco(const EsitoCalcolo& e, std::size_t i, bool& proprio) {
    for (std::size_t j = i + 1; j < e.relazione.size(); ++j) {
        const RigaLetta& r = e.relazione[j];
        if (r.tabella || r.testo.find_first_not_of(' ') == std::string::npos) return Esito::Nessuno;
        // The verdict of one check ("VERIFICA ...") right below the line is
        // the line's; a block's ("VERIFICHE ...") closes several.
        proprio = j == i + 1 && r.testo.find("VERIFICHE") == std::string::npos;
        if (soloEsito(r)) return esitoRiga(r);
        if (esitoRiga(r) != Esito::Nessuno) return Esito::Nessuno;
    }
    return Esito::Nessuno;
}

void confronti(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    std::size_t fine = e.relazione.size();
    bandieraRelazione(e.relazione, &fine);
    const RelazioneLetta l = leggiVerificheRelazione(e.relazione, e.metodoCalcolo == 1);
    std::vector<Verifica> diRiga(e.relazione.size(), kNessuna);
    for (std::size_t k = 0; k < l.righe.size(); ++k)
        for (std::size_t i : l.righe[k]) diRiga[i] = static_cast<Verifica>(k);
    for (std::size_t i = 0; i < fine; ++i) {
        const RigaLetta& r = e.relazione[i];
        if (r.tabella) continue;
        for (const Confronto& c : confrontiRiga(r.testo)) {
            if (c.falsoSuiNumeri()) viola(v, "confronto stampato falso", r.testo + "  [" + numeri(c) + "]");
            const auto senso = sensoMinore(c, r.testo);
            if (std::getenv("QUARVO_RASSEGNA_CONFRONTI"))
                std::cout << "confronto [" << nomeVerifica(diRiga[i]) << "] " << c.nome << " | " << numeri(c) << " | "
                          << (senso ? (*senso ? "minore" : "maggiore") : "?") << " | " << r.testo << "\n";
            if (diRiga[i] == kNessuna) continue;
            if (!senso) continue;
            const bool soddisfatta = c.minore() == *senso;
            Esito accanto = esitoRiga(r);
            if (accanto == Esito::Nessuno) {
                bool proprio = false;
                accanto = esitoDelBlocco(e, i, proprio);
                // A block closing negative may hold satisfied lines besides the failed one.
                if (accanto == Esito::Negativo && !proprio) continue;
            }
            if (accanto == Esito::Nessuno) continue;
            if (soddisfatta != (accanto == Esito::Positivo))
                viola(v, "confronto discorde dal verdetto",
                      r.testo + "  [" + (soddisfatta ? "soddisfatto" : "non soddisfatto") + ", verdetto " +
                          nomeEsito(accanto) + "]");
        }
    }
}

// --- One stirrup steel ----------------------------------------------------

// The stirrups a report line gives as laid, the shear block's "Staffe a 90∞
// 1f8 a 2 br. ogni 25.00 cm" and the torsion block's "Staffe adottate 1f8
// ogni 25.00 cm": diameter (mm) and pitch (cm).
struct StaffeStampate {
    double diametro = 0, passo = 0;
};

std::optional<StaffeStampate> staffeDellaRiga(const std::string& t) {
    static const std::regex posate(R"(Staffe (a [0-9]+\S*|adottate|inserite)\s+1\D{1,3}([0-9]+)( a [0-9]+ br\.)? ogni ([0-9.]+) cm)");
    std::smatch m;
    if (!std::regex_search(t, m, posate)) return std::nullopt;
    return StaffeStampate{std::stod(m[2]), std::stod(m[4])};
}

// The stirrups the shear, torsion and interaction blocks take are one steel,
// the one the job holds after the run (the pitch a stirrup design adopted,
// as its results keep it for the drawing and the schedule; the one given
// otherwise); and a shear block whose reinforcement holds (its VRsd
// line closing positive) took steel laid, stirrups or bent bars at a pitch,
// never the steel the check itself asks; nor does it count stirrups the
// torsion block says there are none of.
void unaSolaStaffa(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (e.metodoCalcolo != 1) return;
    const RelazioneLetta l = leggiVerificheRelazione(e.relazione, true);
    const SezioneLetta& s = e.dopo;
    // A stirrup design's pitch is the one its results keep (the drawing and
    // the schedule take it); a verification's, the job's own.
    const double passo = e.progettoStaffe ? e.ris.passoStaffeProgettato() : s.passoStaffe;
    constexpr double kPassoStampato = 0.005 + 1e-9;  // half the last printed digit
    bool posateTaglio = false, staffeTaglio = false, nessunaTorsione = false;
    std::string positivaTaglio;
    for (const Verifica x : {Verifica::Taglio, Verifica::Torsione, Verifica::TaglioTorsione}) {
        for (std::size_t i : l.righe[static_cast<std::size_t>(x)]) {
            const std::string& t = testo(e, i);
            if (x == Verifica::Torsione && t.find("Staffe: nessuna") != std::string::npos) nessunaTorsione = true;
            if (x == Verifica::Taglio && t.find("VRsd") != std::string::npos &&
                esitoRiga(e.relazione[i]) == Esito::Positivo)
                positivaTaglio = t;
            if (x == Verifica::Taglio && t.find("Piegati a ") != std::string::npos && t.find(" ogni ") != std::string::npos)
                posateTaglio = true;
            const auto st = staffeDellaRiga(t);
            if (!st) continue;
            if (x == Verifica::Taglio) posateTaglio = staffeTaglio = true;
            if (std::fabs(st->diametro - s.diamStaffe) > 0.5 || std::fabs(st->passo - passo) > kPassoStampato)
                viola(v, "staffe dei blocchi diverse da quelle del lavoro",
                      formattaC("%s  [lavoro: %.0f mm ogni %.2f cm]", t.c_str(), s.diamStaffe, passo));
        }
    }
    if (staffeTaglio && nessunaTorsione)
        viola(v, "staffe nel taglio, nessuna nella torsione",
              formattaC("lavoro: %.0f mm ogni %.2f cm", s.diamStaffe, passo));
    if (!positivaTaglio.empty() && !posateTaglio) viola(v, "taglio verificato su armatura non disposta", positivaTaglio);
}

// --- The bars a check counts ----------------------------------------------

// The longitudinal torsion steel the report counts ("AL adottata") is at most
// the bars inside the wall the check takes: within t of the outer face of the
// part that carries the torsion, the web when the report says so, else the
// section.
void barreDellaTorsione(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    std::size_t riga = 0;
    const auto al = valoreDopo(e, "Area ferri longitudinali perimetrali adottata AL=", 0, &riga);
    if (!al) return;
    const auto t = valoreDopo(e, "; t=");
    if (!t) return;
    const SezioneLetta& s = e.dopo;
    std::vector<PuntoSez> parte = contornoEsterno(s);
    std::string quale = "sezione";
    const auto anima = valoreDopo(e, "affidata all'anima ");
    if (anima) {
        const auto altezzaAnima = valoreDopo(e, "affidata all'anima " + formattaC("%.2f", *anima) + " x ");
        parte = animaDellaSezione(s, *anima, altezzaAnima.value_or(0));
        quale = formattaC("anima %.2f cm", *anima);
    }
    double area = 0;
    for (std::size_t k = 0; k < s.barre.size(); ++k)
        if (barraNellaParete(parte, s.barre[k], *t)) area += s.aree[k];
    const double margine = 0.005 + 1e-9;
    if (*al > area + margine)
        viola(v, "torsione: barre fuori dalla parete",
              formattaC("AL adottata=%.2f cm2 contro %.2f cm2 di barre nella parete (t=%.4f cm) di %s", *al, area,
                        *t, quale.c_str()));
}

// The beam's tensile steel "Aft" of a combination is at most the bars on its
// tension side: the half of the section beyond the centroidal axis parallel
// to the neutral axis of that combination.
// The vectors hold each combination's state of the run's own search; the
// least steel reads the state under the acting axial force, which only a run
// at constant N stores (the equality across the searches is checked on the
// designs verified by the other one).
bool statoDelMinimoNeiVettori(const EsitoCalcolo& e) {
    return e.metodoCalcolo == 1 && e.vettori && e.metodoSL == 0;
}

void acciaioTeso(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (!statoDelMinimoNeiVettori(e)) return;
    if (const int n = verticiDiscordiAsse(e); n > 0) {
        viola(v, "asse neutro dei vettori discorde dalle deformazioni", formattaC("%d vertici", n));
        return;
    }
    for (std::size_t i = 0; i < e.relazione.size(); ++i) {
        const std::string& s = testo(e, i);
        const auto p = s.find("Armatura tesa (comb. ");
        if (p == std::string::npos) continue;
        std::size_t d = 0;
        const auto comb = numeroIniziale(s.substr(p + 21), d);
        const auto q = s.find("Aft=");
        if (!comb || q == std::string::npos) continue;
        const auto aft = numeroIniziale(s.substr(q + 4), d);
        if (!aft) continue;
        const auto c = static_cast<std::size_t>(comb->valore) - 1;
        const auto lato = latoTeso(e, c);
        if (!lato) continue;
        if (aft->valore > lato->areaBarre + 0.005 + 1e-9)
            viola(v, "Aft oltre le barre del lato teso",
                  formattaC("comb. %d: Aft=%.2f cm2, barre oltre l'asse baricentrico dal lato teso %.2f cm2",
                            int(comb->valore), aft->valore, lato->areaBarre));
    }
}

// Each combination of a beam in bending is held to its own least tensile
// steel (NTC 2018 [4.1.45], EN 1992-1-1 (9.1N): 0.26 fctm / fyk bt d, at
// least 0.0013 bt d; bt the mean width of its tension zone, d the depth of
// its tensile bars from its compressed edge), a combination wholly
// compressed excepted. A beam's steel said sufficient while a combination
// falls short of its own minimum by more than the margin is a failure.
void minimoPerCombinazione(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (!statoDelMinimoNeiVettori(e) || e.elemento != 1 || e.norma < 2) return;
    const auto fctm = valoreDopo(e, "fctm=");
    const auto fyk = valoreDopo(e, "fyk=");
    if (!fctm || !fyk || !(*fyk > 0)) return;
    const FinestraLetta f = leggiFinestra(e.finestra);
    const RelazioneLetta l = leggiVerificheRelazione(e.relazione, true);
    const bool detta = conta(f.verdi, testoChiave(21155)) > 0 ||
                       l.esiti[static_cast<std::size_t>(Verifica::ArmaturaLongitudinale)] == Esito::Positivo;
    if (!detta) return;
    constexpr double kMargine = 0.05;
    for (std::size_t c = 0; c < static_cast<std::size_t>(e.ris.nComb); ++c) {
        const auto lato = latoTeso(e, c);
        if (!lato || lato->tuttaCompressa || !(lato->altezzaTesa > 0)) continue;
        const double bt = lato->areaTesa / lato->altezzaTesa;
        const double minimo = std::max(0.26 * *fctm / *fyk, 0.0013) * bt * lato->altezzaUtile;
        if (lato->areaBarre < (1 - kMargine) * minimo)
            viola(v, "trave: armatura tesa sotto il minimo della sua combinazione",
                  formattaC("comb. %d: barre del lato teso %.2f cm2 < %.2f cm2 (bt=%.2f cm, d=%.2f cm), detta "
                            "sufficiente",
                            int(c + 1), lato->areaBarre, minimo, bt, lato->altezzaUtile));
    }
}

// A torsion neglected for its steel still loads the struts with the shear of
// the same combination: TEd / TRcd + VEd / VRcd <= 1 (NTC 2018 [4.1.40],
// EN 1992-1-1 (6.29)) when the report says the shear's struts hold and
// writes no failed interaction of the two.
void torsioneTrascurataAlleBielle(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    for (std::size_t i = 0; i < e.relazione.size(); ++i) {
        const std::string& s = testo(e, i);
        if (s.find("torsione trascurata") == std::string::npos) continue;
        std::size_t d = 0;
        const auto pc = s.find("comb.: ");
        const auto pt = s.find("TEd=");
        const auto pr = s.find("(TRcd=");
        if (pc == std::string::npos || pt == std::string::npos || pr == std::string::npos) continue;
        const auto comb = numeroIniziale(s.substr(pc + 7), d);
        const auto tEd = numeroIniziale(s.substr(pt + 4), d);
        const auto tRcd = numeroIniziale(s.substr(pr + 6), d);
        if (!comb || !tEd || !tRcd || !(tRcd->valore > 0)) continue;
        // The struts' share of the shear of that combination: VEd / VRcd, or
        // V* / VRcd of a shear in two components, on the line that names the
        // combination or on the few after it.
        const std::string puntone = formattaC("Puntone compresso: governa la comb. n.ro %d", int(comb->valore));
        for (std::size_t j = 0; j < e.relazione.size(); ++j) {
            const std::string& q = testo(e, j);
            if (q.find(puntone) == std::string::npos) continue;
            std::optional<NumeroStampato> vr;
            for (std::size_t k = j; k < std::min(e.relazione.size(), j + 4) && !vr; ++k) {
                std::string u = testo(e, k);
                if (u.find("/VRcd= ") == std::string::npos) continue;
                // The ratio is the last value before the comparison with 1.
                u = u.substr(0, std::min({u.find(" <"), u.find(" >"), u.find("=>")}));
                const auto pu = u.rfind("= ");
                if (pu != std::string::npos) vr = numeroIniziale(u.substr(pu + 2), d);
            }
            if (!vr) continue;
            const double somma = tEd->valore / tRcd->valore + vr->valore;
            const RelazioneLetta l = leggiVerificheRelazione(e.relazione, true);
            const bool taglioPositivo = l.esiti[static_cast<std::size_t>(Verifica::Taglio)] == Esito::Positivo;
            // The interaction of the two, where the report writes it, says the struts' verdict.
            const bool interazioneNegativa =
                l.esiti[static_cast<std::size_t>(Verifica::TaglioTorsione)] == Esito::Negativo;
            if (somma > 1.0 + 1e-3 && taglioPositivo && !interazioneNegativa)
                viola(v, "torsione trascurata alle bielle",
                      formattaC("comb. %d: TEd/TRcd + VEd/VRcd = %.4f > 1 e il taglio e' detto positivo",
                                int(comb->valore), somma));
        }
    }
}

// The steel ratios of a seismic beam's edges the report says satisfied
// ("Verifiche positive: 1.4/fyk < rho < rho,comp + 3.5/fyk; rho,comp >
// 0.25 rho"; NTC 2018 7.4.6.2.1) hold on the ratios it prints above them.
void rapportiBordi(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    std::size_t blocco = e.relazione.size();
    for (std::size_t i = 0; i < e.relazione.size() && blocco == e.relazione.size(); ++i)
        if (testo(e, i).find("VERIFICA QUANTITA' ARMATURA LONG. NEI BORDI") != std::string::npos) blocco = i;
    // The block's own values: fyk (MPa), rho,comp, the largest and the least tensile rho.
    std::optional<double> fyk, rhoC, rho, rhoMin;
    const auto dopo = [](const std::string& t, const char* chiave) -> std::optional<double> {
        const auto p = t.find(chiave);
        if (p == std::string::npos) return std::nullopt;
        std::size_t d = 0;
        const auto n = numeroIniziale(t.substr(p + std::char_traits<char>::length(chiave)), d);
        return n ? std::optional<double>(n->valore) : std::nullopt;
    };
    for (std::size_t i = blocco; i < e.relazione.size(); ++i) {
        const std::string& t = testo(e, i);
        if (i > blocco && t.find_first_not_of(' ') == std::string::npos) break;
        if (auto x = dopo(t, "fyk=")) fyk = x;
        if (auto x = dopo(t, "rcomp=")) rhoC = x;
        const bool unica = t.find("Armatura tesa     :") != std::string::npos;
        if (t.find("Armatura tesa massima") != std::string::npos || unica) rho = dopo(t, "; r=");
        if (t.find("Armatura tesa minima") != std::string::npos || unica) rhoMin = dopo(t, "; r=");
        if (t.find("Verifiche positive:") == std::string::npos || !fyk || !rhoC || !rho || !rhoMin) continue;
        constexpr double kArrotondamento = 1e-6;  // two ratios printed to six decimals
        const auto controlla = [&](const char* condizione, bool vale) {
            if (!vale)
                viola(v, "rapporti d'armatura detti soddisfatti contro i loro numeri",
                      std::string(condizione) + ": " + t);
        };
        if (t.find("rcomp>0.25") != std::string::npos)
            controlla("rcomp > 0.25 r", *rhoC >= 0.25 * *rho - kArrotondamento);
        if (t.find("rcomp>r/2") != std::string::npos) controlla("rcomp > r/2", *rhoC >= 0.5 * *rho - kArrotondamento);
        if (t.find("< rcomp + 3.5/fyk") != std::string::npos)
            controlla("r < rcomp + 3.5/fyk", *rho <= *rhoC + 3.5 / *fyk + kArrotondamento);
        if (t.find("1.4/fyk < r") != std::string::npos)
            controlla("1.4/fyk < r", *rhoMin >= 1.4 / *fyk - kArrotondamento);
    }
}

void stampa(const EsitoCalcolo& e) {
    std::cout << "=== " << e.cartella << " boxes:";
    for (int b : e.box) std::cout << " " << b;
    std::cout << "\n";
    for (const std::string& t : e.testiBox) std::cout << "box: " << t << "\n";
    std::cout << "--- relazione\n";
    for (const RigaLetta& r : e.relazione)
        std::cout << (r.rossa ? "R " : r.verde ? "V " : "  ") << (r.tabella ? "T " : "  ") << r.testo << "\n";
    std::cout << "--- finestra\n";
    for (const RigaLetta& r : e.finestra) std::cout << (r.rossa ? "R " : r.verde ? "V " : "  ") << r.testo << "\n";
}

}  // namespace

// The bars the bar tool laid pass the checks before a calculation: none
// outside the concrete (30786), none overlapping another (31931).
void barreDelloStrumento(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    constexpr int kBarreFuori = 30786, kBarreSovrapposte = 31931;
    for (std::size_t i = 0; i < e.box.size(); ++i)
        if (e.box[i] == kBarreFuori || e.box[i] == kBarreSovrapposte)
            viola(v, "barre dello strumento rifiutate dal calcolo", e.testiBox[i]);
}

// The boxes with which a design stops for a reason of its own.
constexpr int kMotiviProgetto[] = {20159, 20160, 20166, 10351, 20155, 31955, 29620, 20157};

void verificaInvarianti(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    if (std::getenv("QUARVO_RASSEGNA_STAMPA")) stampa(e);
    if (!e.progetto) barreDelloStrumento(e, v);
    // The bars a design laid (a design that failed, or was given up for a
    // section to resize, put the job's back).
    const auto detta = [&e](int k) { return std::find(e.box.begin(), e.box.end(), k) != e.box.end(); };
    // A design that stopped for a reason of its own says that reason alone
    // (a side or a circle that cannot take its bars, no diameter to use).
    const bool fallito = detta(kChiaveNonConverge) || detta(kChiaveProgettoAnnullato) ||
                         detta(kChiaveProgettoInterferro) ||
                         std::any_of(std::begin(kMotiviProgetto), std::end(kMotiviProgetto), detta);
    // A calculation its data checks refused wrote nothing and left the job's own bars: nothing was designed.
    const bool progettato = e.risultatiScritti || !stesseBarre(e.prima, e.dopo);
    if (e.progetto && progettato && !fallito) verificaBarreProgettate(e, v);
    // A design that failed, or asked to resize the section, puts the job's bars back.
    const bool ridimensiona = detta(kChiaveInadattaTaglio) || detta(kChiaveInadattaSforzoSismico);
    if (e.progetto && (fallito || ridimensiona) && !stesseBarre(e.prima, e.dopo))
        viola(v, "progetto non riuscito che lascia le sue barre",
              formattaC("%d barre prima, %d dopo%s", int(e.prima.barre.size()), int(e.dopo.barre.size()),
                        ridimensiona ? " (ridimensionare)" : ""));
    if (!e.risultatiScritti) return;
    bandiera(e, v);
    unVerdettoPerVerifica(e, v);
    confronti(e, v);
    unaSolaStaffa(e, v);
    barreDellaTorsione(e, v);
    acciaioTeso(e, v);
    minimoPerCombinazione(e, v);
    torsioneTrascurataAlleBielle(e, v);
    rapportiBordi(e, v);
}

void verificaProgettoRiverificato(const EsitoCalcolo& progetto, const EsitoCalcolo& verifica,
                                  std::vector<Violazione>& v) {
    const auto mostrata = [&progetto](int k) {
        return std::find(progetto.box.begin(), progetto.box.end(), k) != progetto.box.end();
    };
    // A section the design itself said to resize is not held to the checks no steel meets.
    if (mostrata(kChiaveInadattaTaglio) || mostrata(kChiaveInadattaSforzoSismico) || !verifica.risultatiScritti)
        return;
    const Bandiera b = bandieraRelazione(verifica.relazione);
    if (b != Bandiera::Negative) return;
    const FinestraLetta f = leggiFinestra(verifica.finestra);
    std::string rosse;
    for (const std::string& t : f.rosse) rosse += (rosse.empty() ? "" : ", ") + t;
    // The eccentricity of the loads below the least one is a check no steel
    // meets: a verification that does not add the least eccentricity fails
    // it whatever the bars. It is not held against a design whose own run
    // said it failed too (one verdict; a design said satisfied where its
    // verification fails is held to it). Nor are the seismic rules on the
    // section's sizes, which no steel meets either. The design is held to
    // the rest, in the report and in the window.
    const bool sl = verifica.metodoCalcolo == 1;
    const auto eccentricita = static_cast<std::size_t>(Verifica::Eccentricita);
    const auto dimensioni = static_cast<std::size_t>(Verifica::DimensioniSezione);
    const RelazioneLetta l = leggiVerificheRelazione(verifica.relazione, sl);
    const bool eccentricitaDelProgetto =
        leggiVerificheRelazione(progetto.relazione, sl).esiti[eccentricita] == Esito::Negativo;
    // Nor is the torsion of a section without shear reinforcement, whose
    // closed stirrups no design lays: the design said so (32650).
    const bool torsioneDelProgetto = mostrata(kChiaveProgettoTorsioneSenzaStaffe);
    const auto torsione = static_cast<std::size_t>(Verifica::Torsione);
    bool soloOltreLeBarre = true;
    for (std::size_t i = 0; i < l.esiti.size(); ++i)
        if (l.esiti[i] == Esito::Negativo && i != dimensioni && !(i == eccentricita && eccentricitaDelProgetto) &&
            !(i == torsione && torsioneDelProgetto))
            soloOltreLeBarre = false;
    for (const std::string& t : f.rosse)
        if (t != testoChiave(21131) && !(t == testoChiave(kEtichettaEccentricita) && eccentricitaDelProgetto) &&
            !(t == testoChiave(kEtichettaTorsione) && torsioneDelProgetto))
            soloOltreLeBarre = false;
    if (!soloOltreLeBarre) viola(v, "progetto che non passa le proprie verifiche", rosse);
}

void verificaGemelli(const EsitoCalcolo& generica, const EsitoCalcolo& forma, std::vector<Violazione>& v) {
    if (!generica.risultatiScritti || !forma.risultatiScritti) return;
    const struct {
        const char* testo;
        const char* nome;
    } valori[] = {{"con: A=", "A della torsione"}, {"um=", "um della torsione"}, {"Be=", "Be della torsione"},
                  {"ue=", "ue della torsione"}, {"R/S = ", "fattore di sicurezza"}, {"MR/MS = ", "fattore di sicurezza"}};
    for (const auto& x : valori) {
        const auto a = valoreDopo(generica, x.testo), b = valoreDopo(forma, x.testo);
        if (!a || !b) continue;
        const double scarto = std::fabs(*a - *b);
        if (scarto > 1e-3 * std::max(1.0, std::fabs(*b)))
            viola(v, "contorno generico e forma danno risultati diversi",
                  formattaC("%s: %.4f come contorno generico, %.4f come forma", x.nome, *a, *b));
    }
}
