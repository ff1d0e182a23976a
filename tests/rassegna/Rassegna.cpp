/*
 * Runs one generated job the way a user would and collects what it leaves behind. The job is
 * written as the program writes it, opened in a fresh main window, and calculated with a responder
 * that answers Yes to every box except the offer to show results. The report RTF and the results
 * window are then read back as coloured lines. eseguiRigaRassegna drives the order: save,
 * calculate, check the invariants, then run a shape twin, a transformed twin and, for a design,
 * the saved job again by both searches. calcola also records the section before and after the run
 * and whether every load set is mirror-symmetric.
 */
#include "tests/rassegna/Rassegna.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundations/Globali.h"
#include "foundations/gui/Testo.h"
#include "frame/Calcoli.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/DocumentoRtf.h"
#include "reports/LettoreRtf.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/frame/gui/FinestraRisultatiLetta.h"
#include "tests/rassegna/DisegnoRassegna.h"
#include "tests/rassegna/FormuleRassegna.h"
#include "tests/rassegna/GemelliRassegna.h"
#include "tests/rassegna/InvariantiRassegna.h"
#include "tests/support/TestEnv.h"

namespace {

// These are compared for exact equality with a style's colour. A run in any other colour, or one
// whose style index is out of range (colour 0), makes a line neither red nor green.
constexpr Colore kRosso = 0x0000FF;
constexpr Colore kVerde = 0x008000;
// A load below this (kg, kg*m) is none: the loads are whole numbers.
constexpr double kCaricoNullo = 0.5;

// Answers every question Yes but the offer to show the results (which the
// sweep reads by their own command), and keeps every box's key.
class RisponditoreRassegna : public RisponditoreTest {
  public:
    // The base call runs for every box, so each box is still recorded in `boxes` before the answer
    // is replaced.
    int box(const RichiestaBox& r) override {
        const int risposta = RisponditoreTest::box(r);
        if (r.chiave == kChiaveVediRisultati) return Id::No;
        return risposta;
    }
};

// Copies what the job holds into the run's snapshot. It is called before and after the
// calculation, so a design's changed bars show up as the difference between the two.
SezioneLetta sezione(const Quarvo2Base& w) {
    SezioneLetta s;
    const FormaSez& f = *w.formaSez;
    s.tipoForma = f.tipoForma;
    s.base = f.base;
    s.altezza = f.altezza;
    s.spessore = f.spessore;
    s.spessore2 = f.spessore2;
    s.baseSup = f.baseSup;
    s.baseInf = f.baseInf;
    s.numLati = f.numLati;
    // Only the first numVertici entries are taken. A negative count is clamped to 0 and gives an
    // empty outline; the bars below follow the same rule.
    s.contorno.assign(f.vertici.begin(), f.vertici.begin() + std::max(0, f.numVertici));
    const auto n = static_cast<std::size_t>(std::max(0, w.ferri->numFerri));
    s.barre.assign(w.ferri->posizioni.begin(), w.ferri->posizioni.begin() + static_cast<long>(n));
    s.aree.assign(w.ferri->aree.begin(), w.ferri->aree.begin() + static_cast<long>(n));
    s.copriferro = w.datiArma->copriferro;
    s.diamStaffe = w.datiArma->diamStaffe;
    s.passoStaffe = w.datiArma->passoStaffe;
    s.nStaffeBase = w.datiArma->nStaffeBase;
    s.nStaffeAlt = w.datiArma->nStaffeAlt;
    s.nStaffeSpesAli = w.datiArma->nStaffeSpesAli;
    s.nStaffeLargAli = w.datiArma->nStaffeLargAli;
    s.spessMinStaffe = w.datiArma->spessMinStaffe;
    s.rotazione = f.angoloNormalizzato();
    return s;
}

// Reads the whole file byte for byte. A file that does not open gives an empty string.
std::string leggiTesto(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A text paragraph becomes one line. A table becomes one line per row, with its cells joined by "
// | ".
std::vector<RigaLetta> righeRtf(const std::string& percorso) {
    DocumentoRtf doc;
    leggiRtf(leggiTesto(percorso), doc);
    std::vector<RigaLetta> righe;
    const auto colore = [&doc](int stile) {
        return stile >= 0 && stile < int(doc.stiliTesto.size()) ? doc.stiliTesto[std::size_t(stile)].colore : 0;
    };
    for (const ParagrafoDoc& p : doc.elencoParagrafi()) {
        if (p.tipo == ParagrafoDoc::Tipo::Testo) {
            RigaLetta r;
            for (const RunTesto& t : p.testi) {
                r.testo += t.testo;
                // A run of spaces alone does not colour the line, so a blank red run does not make
                // a text line red.
                const bool visibile = t.testo.find_first_not_of(' ') != std::string::npos;
                r.rossa = r.rossa || (visibile && colore(t.stile) == kRosso);
                r.verde = r.verde || (visibile && colore(t.stile) == kVerde);
            }
            righe.push_back(r);
        } else if (p.tipo == ParagrafoDoc::Tipo::Tabella && p.tabella) {
            const TabellaRtf& t = *p.tabella;
            for (int i = 0; i < t.numRighe(); ++i) {
                RigaLetta r;
                r.tabella = true;
                for (int j = 0; j < t.numColonne(); ++j) {
                    if (j > 0) r.testo += " | ";
                    std::optional<TabellaRtf::TestoCella> solo;
                    // A cell may come as a lone text in `solo`, as a cell with paragraphs, or as
                    // both. Each part that is present is appended, the lone text first.
                    const CellaRtf* c = t.cellaFatta(i, j, solo);
                    if (solo) {
                        r.testo += solo->testo;
                        r.rossa = r.rossa || colore(solo->stile) == kRosso;
                    }
                    if (c == nullptr) continue;
                    for (const ParagrafoTesto& q : c->paragrafi)
                        for (const RunTesto& u : q.testi) {
                            r.testo += u.testo;
                            // Inside tables any red run counts, blank or not, and `verde` is never
                            // set.
                            r.rossa = r.rossa || colore(u.stile) == kRosso;
                        }
                }
                righe.push_back(r);
            }
        }
    }
    return righe;
}

namespace {

// The results window by its menu command, as the user reads it.
std::vector<RigaLetta> righeFinestra(FinestraProva& w, RisponditoreTest& r) {
    // leggiFinestraRisultati is given the window and responder before the menu press;
    // `letta.righe` is read only after the press.
    RisultatiLetti letta;
    leggiFinestraRisultati(letta, w, r);
    w.premi("MnRisulVediRis");
    std::vector<RigaLetta> righe;
    for (const auto& [testo, colore] : letta.righe) {
        RigaLetta riga;
        riga.testo = cp(testo);
        // The window's colours are matched exactly against pure red and against the same green the
        // report uses.
        riga.rossa = colore == QColor(255, 0, 0);
        riga.verde = colore == QColor(0, 128, 0);
        righe.push_back(riga);
    }
    return righe;
}

// Each combination's mirror image across the y axis (My the other way) or
// the x axis (Mx the other way) is a combination of the set. A shear from
// side to side and a torque are checked by their size alone: mirrored, the
// job is the same.
bool insiemeSpeculare(const DatiSoll& d, bool asseY) {
    // Compares every pair of combinations, so the cost is quadratic in the count. A combination
    // whose mirrored moment is 0 is its own image (j == i). A negative count gives an empty set,
    // which counts as symmetric.
    const auto n = static_cast<std::size_t>(std::max(d.numComb, 0));
    const auto immagine = [&](std::size_t i, std::size_t j) {
        const double a = asseY ? d.mx[i] : d.my[i], b = asseY ? d.mx[j] : d.my[j];
        // The mirrored moment must change sign, so the sum is tested against zero. For example, (N
        // 100, Mx 5, My 20) and (N 100, Mx 5, My -20) are images across y because 20 + (-20) = 0.
        const double m = asseY ? d.my[i] + d.my[j] : d.mx[i] + d.mx[j];
        return std::fabs(d.n[i] - d.n[j]) < kCaricoNullo && std::fabs(a - b) < kCaricoNullo && std::fabs(m) < kCaricoNullo;
    };
    for (std::size_t i = 0; i < n; ++i) {
        bool trovata = false;
        for (std::size_t j = 0; j < n && !trovata; ++j) trovata = immagine(i, j);
        if (!trovata) return false;
    }
    return true;
}

// One run of the calculation command on the window's job, and what it left.
EsitoCalcolo calcola(FinestraProva& w, RisponditoreRassegna& r, int metodo, bool progetto, bool progettoStaffe) {
    EsitoCalcolo e;
    // Sets the shared metodoCalcolo before the run, so the command uses this run's method.
    metodoCalcolo = metodo;
    w.progettoBarre = progetto ? 1 : 0;
    w.progettoStaffe = progettoStaffe ? 1 : 0;
    w.partiRelazione.fill(1);
    e.prima = sezione(w);
    e.norma = w.datiOpzioni->norma;
    e.elemento = w.datiOpzioni->elemCostr;
    e.metodoCalcolo = metodo;
    e.metodoSL = w.metodoSL;
    e.carichiSimmetrici = e.carichiSimmetriciX = true;
    // A job is marked symmetric only if all four load sets (ultimate, rare, frequent,
    // quasi-permanent) are.
    for (const DatiSoll* d : {w.sollSlu.get(), w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()}) {
        e.carichiSimmetrici = e.carichiSimmetrici && insiemeSpeculare(*d, true);
        e.carichiSimmetriciX = e.carichiSimmetriciX && insiemeSpeculare(*d, false);
    }
    const DatiSoll& u = *w.sollSlu;
    for (std::size_t i = 0; i < static_cast<std::size_t>(u.numComb); ++i)
        e.slu.push_back({u.n[i], u.mx[i], u.my[i], u.tx[i], u.ty[i], u.mt[i]});
    e.progetto = progetto;
    e.progettoStaffe = progettoStaffe;
    e.cartella = w.cartellaLavoro;
    // Cleared so that `box` and `internoDetto` see only this run's messages.
    r.boxes.clear();
    r.erroriInterni.clear();
    w.eseguiCalcolo();
    for (const auto& b : r.boxes) {
        e.box.push_back(b.chiave);
        e.testiBox.push_back(b.testo);
    }
    e.dopo = sezione(w);
    // Results count as written only when the report file exists and the record loads with 1.
    // cartellaLavoro must end in a separator for these paths to land inside the folder.
    e.risultatiScritti = std::filesystem::exists(w.cartellaLavoro + "Relaz.rtf") &&
                         e.ris.caricaDef(w.cartellaLavoro, "risult", "ris") == 1;
    // Without results, the vectors, report and window are left empty.
    if (!e.risultatiScritti) return e;
    e.vettori = e.ris.leggiVettori(w.cartellaLavoro);
    e.relazione = righeRtf(w.cartellaLavoro + "Relaz.rtf");
    // Comes last because it presses a menu command on the window.
    e.finestra = righeFinestra(w, r);
    return e;
}

void internoDetto(const RisponditoreRassegna& r, std::vector<Violazione>& v) {
    // Each internal error the responder caught becomes a violation that carries its level.
    for (const auto& e : r.erroriInterni)
        v.push_back({"errore interno", "livello " + std::to_string(e.livello) + ": " + e.testo});
}

// A fresh main window with the job of `percorso` opened by the real open.
bool apri(FinestraProva& w, const std::string& percorso) {
    // The open counts as successful only when the window then holds exactly this path as its job
    // file.
    w.avvia();
    w.calcoloVero = true;
    w.tipoEditor = 0;
    w.percorsoEditor.clear();
    w.apriLavoro(&percorso);
    return w.fileLavoro == percorso;
}

}  // namespace

EsitoCalcolo calcolaLavoro(const std::string& percorso, int metodoCalcolo, int metodoSL, bool progetto,
                           bool progettaStaffe, std::vector<Violazione>& violazioni) {
    MetodoSalvato metodoPrima;
    RisponditoreRassegna r;
    // Every question the run asks is answered Yes unless RisponditoreRassegna overrides it.
    r.rispostaPredefinita = Id::Yes;
    FinestraProva w;
    if (!apri(w, percorso)) {
        violazioni.push_back({"lavoro non aperto", percorso});
        // On failure the result is default-built, with risultatiScritti false, so every later
        // check sees a run without results.
        return {};
    }
    w.metodoSL = metodoSL;
    EsitoCalcolo e = calcola(w, r, metodoCalcolo, progetto, progettaStaffe);
    internoDetto(r, violazioni);
    // A design, saved as the user saves it.
    if (progetto && e.risultatiScritti) w.premi("MnFileSave");
    return e;
}

EsitoRiga eseguiRigaRassegna(const RigaRassegna& riga, const std::string& cartella) {
    EsitoRiga esito;
    esito.riga = riga;
    std::error_code ec;
    // Errors here go to `ec` and are not checked; a save that then fails is reported as "lavoro
    // non salvato".
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella, ec);
    // Saves a row's job in `dove`. Only the first job saved in a row fills `carichi`, so twins do
    // not overwrite the row's load summary.
    const auto salva = [&](const RigaRassegna& x, const std::string& dove) {
        // The bar tool's messages (a place left out) are the user's, not the run's.
        RisponditoreTest strumenti;
        Quarvo2Base scritto;
        preparaLavoroRassegna(x, scritto, dove);
        if (esito.carichi.empty()) esito.carichi = carichiLavoro(scritto);
        scritto.segnaModificato();
        if (scritto.salvaLavoro()) return scritto.fileLavoro;
        esito.violazioni.push_back({"lavoro non salvato", dove});
        return std::string();
    };
    const std::string percorso = salva(riga, cartella);
    if (percorso.empty()) return esito;
    // Stirrups are also designed in some verifications: for example, seed 7 gives 7 % 3 = 1.
    const bool progettaStaffe = riga.progetto || riga.seme % 3 == 1;
    const EsitoCalcolo calcolo =
        calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, riga.progetto, progettaStaffe, esito.violazioni);
    verificaInvarianti(calcolo, esito.violazioni);
    verificaProgettoSimmetrico(calcolo, esito.violazioni);
    verificaDisegno(calcolo, esito.violazioni);
    // A section given as a generic outline, and the same as its shape.
    if (riga.forma == static_cast<int>(FormaRassegna::TeeGenerica) && !riga.progetto && calcolo.risultatiScritti) {
        RigaRassegna gemella = riga;
        gemella.forma = static_cast<int>(FormaRassegna::Tee);
        const std::string altra = cartella + "forma/";
        std::filesystem::create_directories(altra, ec);
        const std::string percorsoForma = salva(gemella, altra);
        if (!percorsoForma.empty())
            verificaGemelli(calcolo,
                            calcolaLavoro(percorsoForma, riga.metodoCalcolo, riga.metodoSL, false, progettaStaffe,
                                          esito.violazioni),
                            esito.violazioni);
    }
    verificaFormule(riga, calcolo, esito.violazioni);
    // The twin of the job: the same verdicts (and factor, halved under doubled loads; the design's bars
    // turned alike).
    const Gemello tipo = calcolo.risultatiScritti ? gemelloDellaRiga(riga) : Gemello::Nessuno;
    if (tipo != Gemello::Nessuno) {
        const std::string percorsoGemello = salvaRigaRassegna(riga, cartella + "gemello/", tipo);
        if (!percorsoGemello.empty()) {
            const EsitoCalcolo gemello = calcolaLavoro(percorsoGemello, riga.metodoCalcolo, riga.metodoSL,
                                                       riga.progetto, progettaStaffe, esito.violazioni);
            // The twin's own rules are its row's; only printed when asked.
            std::vector<Violazione> delGemello;
            if (std::getenv("QUARVO_RASSEGNA_STAMPA")) verificaInvarianti(gemello, delGemello);
            verificaGemelloTrasformato(tipo, calcolo, gemello, esito.violazioni);
        }
    }
    // The rest applies only to a design that wrote results.
    if (!riga.progetto || !calcolo.risultatiScritti) return esito;
    // The designed job, opened again and verified with the stirrups it kept.
    std::vector<Violazione> dellaVerifica;
    const EsitoCalcolo verifica =
        calcolaLavoro(percorso, riga.metodoCalcolo, riga.metodoSL, false, false, dellaVerifica);
    verificaInvarianti(verifica, dellaVerifica);
    verificaProgettoRiverificato(calcolo, verifica, dellaVerifica);
    // And by the other search of the ultimate state (constant N, constant M/N).
    if (riga.metodoCalcolo == 1) {
        // With metodoSL 0 or 1, 1 - metodoSL picks the other search.
        const EsitoCalcolo altra = calcolaLavoro(percorso, 1, 1 - riga.metodoSL, false, false, dellaVerifica);
        std::vector<Violazione> stampata;  // its own rules are the row's; printed when asked
        if (std::getenv("QUARVO_RASSEGNA_STAMPA")) verificaInvarianti(altra, stampata);
        verificaAltraRicerca(calcolo, altra, dellaVerifica);
    }
    // The prefix keeps these rules apart from the design run's own rules in the failure summary.
    for (Violazione& v : dellaVerifica) {
        v.invariante = "verifica del progetto: " + v.invariante;
        esito.violazioni.push_back(std::move(v));
    }
    return esito;
}

// Same steps as `salva` in eseguiRigaRassegna, plus an optional twin transform. It does not fill
// `carichi`, and a transform that fails gives an empty path.
std::string salvaRigaRassegna(const RigaRassegna& riga, const std::string& cartella, Gemello g) {
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella, ec);
    RisponditoreTest strumenti;  // the bar tool's messages are the user's
    Quarvo2Base scritto;
    preparaLavoroRassegna(riga, scritto, cartella);
    if (g != Gemello::Nessuno && !trasformaInGemello(g, scritto)) return {};
    scritto.segnaModificato();
    return scritto.salvaLavoro() ? scritto.fileLavoro : std::string();
}
