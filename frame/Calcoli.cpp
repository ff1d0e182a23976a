#include "frame/Calcoli.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "drawings/EsecSez.h"
#include "engine/CalcSl.h"
#include "engine/CalcTa.h"
#include "engine/MomentoCurvatura.h"
#include "engine/ImprontaRisultati.h"
#include "engine/ParametriCalcolo.h"
#include "engine/PreparaCarichi.h"
#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/Dialoghi.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/TipiAcciaio.h"
#include "model/DatiCad.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/ControlloContorno.h"
#include "model/FormaSez.h"
#include "model/Interferro.h"
#include "reports/OutSezRtfS.h"

namespace {

constexpr int kMsNotiziaCalcolo = 10;
const char* const kNomeRisultati = "risult";
const char* const kNomeRisultatiVisualizzatori = "risult2";
const char* const kEstRisultati = "ris";
const char* const kNomeVista = "dati";
constexpr int kChiaveMaterialeMancante = 10386;
constexpr int kChiaveDeformazioneNonPositiva = 32030;
// The material window's labels of the strains of the laws.
constexpr int kChiaveEtichettaEpsCu = 11014;
constexpr int kChiaveEtichettaEpsC0 = 11015;
constexpr int kChiaveEtichettaEpsSu = 11023;
constexpr int kChiaveTroppeBarreLato = 20159;
constexpr int kChiavePassoProgettatoNonAmmesso = 32272;
constexpr int kChiaveCalcoloLegature = 32460;
// The web stirrups of the rules that no height keeps clear of the bars.
constexpr int kChiaveCalcoloStaffeAnima = 32649;
constexpr int kChiaveProgettoStaffeAnima = 32655;
// The designed bars a stirrup of the drawing runs through.
constexpr int kChiaveProgettoBarreAttraversate = 32657;
// A design without shear reinforcement under a torsion that asks stirrups.
constexpr int kChiaveProgettoTorsioneSenzaStaffe = 32650;
constexpr int kChiaveProgettoLegature = 32461;

// The bars a design laid that no results may stand on: two in one place, or
// one not wholly in the concrete (rules that ask more bars or rows than a
// side holds). Said with the design's own message for a side that cannot
// take its bars.
bool progettoNonPosabile(const Quarvo2Base& w) {
    if (!w.ferri || !w.formaSez) return false;
    if (barreSovrapposte(*w.ferri).empty() && barreFuoriDalCalcestruzzo(*w.formaSez, *w.ferri).empty()) return false;
    errore(kChiaveTroppeBarreLato);
    return true;
}

// Counts the error boxes of a run as they pass to the boxes in use: a run
// that stopped after saying its reason in one (a side that cannot take its
// bars) is not said again as a calculation that does not converge.
class ErroriDelCalcolo : public Dialoghi {
public:
    ErroriDelCalcolo() : precedente(installaDialoghi(this)) {}
    ~ErroriDelCalcolo() override { installaDialoghi(precedente); }
    ErroriDelCalcolo(const ErroriDelCalcolo&) = delete;
    ErroriDelCalcolo& operator=(const ErroriDelCalcolo&) = delete;

    int box(const RichiestaBox& richiesta) override {
        // The column bars' least diameter is said and the run goes on with it.
        constexpr int kChiaveDiametroPilastri = 20161;
        if ((richiesta.flags & Mb::IconMask) == Mb::IconHand && (richiesta.flags & Mb::ButtonsMask) == Mb::Ok &&
            richiesta.chiave != kChiaveDiametroPilastri)
            ++errori;
        return precedente->box(richiesta);
    }
    void erroreInterno(int livello, const std::string& testo) override { precedente->erroreInterno(livello, testo); }

    int errori = 0;

private:
    Dialoghi* precedente;
};

// The bars a design laid closer than the least clear distance (one
// diameter, 2 cm and the rules'): the design found no layout an engineer
// builds, and says so with the pairs it would have laid.
bool progettoRavvicinato(const Quarvo2Base& w) {
    if (!w.ferri || !w.datiArma) return false;
    const Ferri& f = *w.ferri;
    const std::vector<CoppiaRavvicinata> coppie =
        barreRavvicinate(f.posizioni, f.aree, f.numFerri, distanzaRegoleInterferro(*w.datiArma));
    if (coppie.empty()) return false;
    errore(kChiaveProgettoInterferro, elencoBarreRavvicinate(coppie).c_str());
    return true;
}

// Ties of the rules that the drawing of the run's bars lays round no pair
// of bars of their own (both ends on one bar, on no bar, or on the bars of
// another tie): the shear checks counted them as legs the drawing and the
// schedule do not hold. Said with the ties, their rules and their bars; no
// results are written (a design puts the bars back).
bool legatureSenzaBarreProprie(Quarvo2Base& w, const RisulSez2& r, const SceltaCalcolo& scelta, bool progetto) {
    if (!w.esecSez || !w.datiArma) return false;
    const double passo = scelta.progettoStaffe != 0 ? r.passoStaffeProgettato() : w.datiArma->passoStaffe;
    std::vector<int> senzaStaffaAnima, attraversate;
    std::vector<DisSez::LegaturaPosata> senza = w.esecSez->legatureSenzaCoppia(
        passo, r.legatureSismiche, r.passoLegatureSismico, &senzaStaffaAnima, &attraversate);
    // Nor web stirrups that every height able to hold the web's bars would
    // run through some bar: the drawing lays none, the checks counted them.
    if (!senzaStaffaAnima.empty() && w.ferri) {
        errore(progetto ? kChiaveProgettoStaffeAnima : kChiaveCalcoloStaffeAnima,
               elencoBarre(*w.ferri, senzaStaffaAnima).c_str());
        return true;
    }
    // Nor designed bars a stirrup of the rules runs through (the corner of
    // an inverted tee's foot stirrup, whose top ends stand a cover inside the
    // web's faces, across the bars of the haunch): no one builds them. The
    // user's own bars are the user's: their drawing names them.
    if (progetto && !attraversate.empty() && w.ferri) {
        errore(kChiaveProgettoBarreAttraversate, elencoBarre(*w.ferri, attraversate).c_str());
        return true;
    }
    // The V's tie rows are no legs of the shear check: the drawing says them.
    if (w.formaSez && w.formaSez->tipoForma == TipoForma::SezV) senza.clear();
    if (senza.empty()) return false;
    errore(progetto ? kChiaveProgettoLegature : kChiaveCalcoloLegature, elencoLegatureSenzaCoppia(w, senza).c_str());
    return true;
}

// A design whose adopted pitch of stirrups or bent bars lies outside the
// range the rules take (1-99 cm: a high shear on a wide section with thin
// stirrups): the job could not keep it, since no run, drawing or report
// takes it. Said with the pitch and its range.
bool passiProgettatiNonAmmessi(const Quarvo2Base& w, const RisulSez2& r) {
    ValoriArma regole = *w.datiArma;
    if (r.passoStaffe > 0.0) regole.passoStaffe = r.passoStaffeProgettato();
    if (regole.insPiegati != 0 && r.passoPiegati > 0.0 && r.passoPiegati < taglio::kPassoPiegatiNessuno)
        regole.passoPiegati = r.passoPiegatiProgettato();
    const std::string fuori = regolaFuoriLimite(regole);
    if (fuori.empty()) return false;
    errore(kChiavePassoProgettatoNonAmmesso, fuori.c_str());
    return true;
}

// The job's four load sets as the user entered them, put back when the run
// ends whatever happened (return, failure or exception). They are kept here
// alone: no file of the work folder holds them for the run, so nothing that
// stands in the work folder can stop a run or change the loads it restores.
class CopiaCarichi {
public:
    explicit CopiaCarichi(Quarvo2Base& w) : insiemi(w.insiemiSoll()) {
        for (std::size_t i = 0; i < insiemi.size(); ++i) {
            const DatiSoll& s = *insiemi[i];
            // Only the combinations present are converted, so only they are kept.
            copie[i] = std::make_unique<DatiSoll>(s.proprietario, s.conTaglio, s.conTorsione,
                                                  std::clamp(s.numComb, 0, s.capacita));
            copie[i]->copia(s);
        }
    }
    ~CopiaCarichi() {
        for (std::size_t i = 0; i < insiemi.size(); ++i) insiemi[i]->copia(*copie[i]);
    }
    CopiaCarichi(const CopiaCarichi&) = delete;
    CopiaCarichi& operator=(const CopiaCarichi&) = delete;

private:
    std::array<DatiSoll*, 4> insiemi;
    std::array<std::unique_ptr<DatiSoll>, 4> copie;
};

// The results files of an earlier run, as they were when a run started: a
// run that writes no results of its own (a design given up with the bars
// put back, a run refused or cut short) puts them back as they were, so the
// results that still belong to the job stay with it; their stamps decide,
// as always, whether they do. A run that wrote its results keeps them.
class RisultatiPrecedenti {
public:
    explicit RisultatiPrecedenti(const std::string& cartella) : cartella(cartella) {
        for (const FileDelRun& f : fileDelRun()) {
            std::string byte;
            bool nonRegolare = false;
            if (leggiFileRegolare(cartella + f.nome, byte, nonRegolare, f.massimo, false))
                copie.push_back({f.nome, std::move(byte)});
        }
    }
    ~RisultatiPrecedenti() {
        if (tenuti) return;
        for (const FileDelRun& f : fileDelRun()) {
            const auto copia = std::find_if(copie.begin(), copie.end(), [&](const Copia& c) { return c.nome == f.nome; });
            if (copia != copie.end())
                scriviFileDiretto(cartella + f.nome, copia->byte);
            else
                std::remove((cartella + f.nome).c_str());
        }
    }
    RisultatiPrecedenti(const RisultatiPrecedenti&) = delete;
    RisultatiPrecedenti& operator=(const RisultatiPrecedenti&) = delete;
    // The run wrote results of its own: they stay, and a file of the run
    // before that this one did not write (the vectors, after a design
    // without the table of the combinations) goes with the run it belonged to.
    void tieniNuovi(const std::vector<FileRisultati>& scritti) {
        tenuti = true;
        for (const FileRisultati& f : scritti)
            if (!f.impronta) std::remove((cartella + f.nome).c_str());
    }

private:
    struct FileDelRun {
        const char* nome;
        std::uintmax_t massimo;
    };
    struct Copia {
        std::string nome, byte;
    };
    static std::vector<FileDelRun> fileDelRun() {
        return {{"risult.ris", RisulSez2::dimensioneMassimaFile()},
                {"VettRisult.ris", RisulSez2::dimensioneMassimaVettori()}};
    }
    std::string cartella;
    std::vector<Copia> copie;
    bool tenuti = false;
};

void preparaInsiemi(Quarvo2Base& w, bool tutti) {
    const int assi = w.datiOpzioni->sollNote;
    preparaCarichi(*w.formaSez, assi, *w.sollSlu);
    if (!tutti) return;
    for (DatiSoll* s : {w.sollRare.get(), w.sollFreq.get(), w.sollQPerm.get()})
        preparaCarichi(*w.formaSez, assi, *s);
}

// The material values of the job's code, computed now: a material derived
// from a code may hold the values of the code in force when it was created.
// A material with the user's own values, of another kind or of a
// user-defined steel grade keeps what the user gave.
void materialeDellaNorma(Quarvo2Base& w) {
    if (Materiale* m = w.materialeLavoro()) m->valoriPerNormaLavoro(w.codiceNormativa());
}

// The job's material is missing from the archive: said, and nothing runs.
bool materialePresente(Quarvo2Base& w) {
    if (w.materialeLavoro() != nullptr) return true;
    errore(kChiaveMaterialeMancante, w.datiMate ? w.datiMate->nomeMateriale.c_str() : "");
    return false;
}

// The limit-state laws divide by the ultimate and peak strains of the concrete
// and by the ultimate strain of the bars. A material that holds one as 0 or
// less (from an archive or a job of another version: the material window
// refuses it) is said with the field's name, and nothing runs; it ended the
// calculation in an internal error on a plane of no number.
bool deformazioniDelleLeggi(Quarvo2Base& w) {
    const Materiale* m = w.materialeLavoro();
    if (m == nullptr) return true;
    const struct {
        int etichetta;
        double valore;
    } campi[] = {{kChiaveEtichettaEpsCu, m->epsCu}, {kChiaveEtichettaEpsC0, m->epsC0}, {kChiaveEtichettaEpsSu, m->epsSu}};
    for (const auto& c : campi) {
        if (c.valore > 0.0) continue;
        // The window's label without its dash and its closing colon.
        std::string nome = caricaStringa(c.etichetta);
        const std::size_t inizio = nome.find_first_not_of("- ");
        nome.erase(0, inizio == std::string::npos ? nome.size() : inizio);
        while (!nome.empty() && (nome.back() == ':' || nome.back() == ' ')) nome.pop_back();
        errore(kChiaveDeformazioneNonPositiva, w.datiMate ? w.datiMate->nomeMateriale.c_str() : "", nome.c_str());
        return false;
    }
    return true;
}

// The limit-state run of the job: the verification of the bars as drawn, or
// the design of the bars followed, when the report asks for the table of the
// combinations, by a verification of the designed bars. Its result (0 failed,
// -1 a design that asks to resize the section), and the first combination
// left without a resisting point (0 for none); what the run decided in scelta.
int calcoloStatiLimite(Quarvo2Base& w, RisulSez2& risultati, bool progetto, int& primaNonRisolta,
                       SceltaCalcolo& scelta) {
    const LavoroCalcolo lavoro = lavoroDi(w, risultati);
    if (w.fdc) w.fdc->scriviVista(w.cartellaLavoro, kNomeVista);
    int r;
    {
        CalcSl calcolo(parametriCalcComm(lavoro), parametriCalcSl(lavoro));
        if (progetto) {
            calcolo.disegnaFerri(static_cast<int>(coloreSfondo));
            r = calcolo.progettaArmatura();
            if (r != 0) {
                w.segnaModificato();
                if (w.partiRelazione[7] != 0) calcolo._verificheNew(0, 1);
            }
        } else {
            r = calcolo._verificheNew(0, w.progettoStaffe);
        }
        primaNonRisolta = calcolo.primaNonRisolta;
        scelta.progettoStaffe = calcolo.progettoStaffe != 0 ? 1 : 0;
        // A circle has no sides: its quanta go all round it.
        if (progetto)
            scelta.regolaBarre = formaTonda(calcolo.tipoForma) ? SceltaCalcolo::kProgettoCerchio
                                 : calcolo.regolaProgetto == CalcSl::RegolaProgetto::TuttiILati
                                     ? SceltaCalcolo::kProgettoTuttiILati
                                     : SceltaCalcolo::kProgettoLati;
    }
    if (progetto) w.ridisegna();
    if (w.fdc) w.fdc->leggiVista(w.cartellaLavoro, kNomeVista);
    return r;
}

// The allowable-stress run of the job: the verification of the bars as
// drawn, or the design of the bars (which marks the job modified whatever its
// outcome). Its result: 0 failed, -1 a design that asks to resize the section;
// what the run decided in scelta.
int calcoloTensioniAmmissibili(Quarvo2Base& w, RisulSez2& risultati, bool progetto, SceltaCalcolo& scelta) {
    const LavoroCalcolo lavoro = lavoroDi(w, risultati);
    ParametriCalcComm base = parametriCalcComm(lavoro);
    base.metodoCalcolo = 0;
    base.nonArmaTg = 0;
    base.classDutt = -1;
    int r;
    {
        CalcTa calcolo(base, w.sollSlu.get());
        if (progetto) {
            calcolo.disegnaFerri(static_cast<int>(coloreSfondo));
            r = calcolo.progettaArmatura();
            w.segnaModificato();
        } else {
            r = calcolo.verifiche(1);
        }
        scelta.progettoStaffe = calcolo.progettoStaffe != 0 ? 1 : 0;
        if (progetto) scelta.regolaBarre = SceltaCalcolo::kProgettoTensioniAmm;
    }
    if (progetto) w.ridisegna();
    return r;
}

}  // namespace

LavoroCalcolo lavoroDi(Quarvo2Base& w, RisulSez2& risultati) {
    LavoroCalcolo l;
    l.fdc = w.fdc;
    l.cartellaRisultati = w.cartellaLavoro;
    l.cartellaProgramma = w.cartellaProgramma;
    l.risultati = &risultati;
    l.ferri = w.ferri.get();
    l.materiale = w.materialeLavoro();
    l.forma = w.formaSez.get();
    l.sollSlu = w.sollSlu.get();
    l.sollRare = w.sollRare.get();
    l.sollFreq = w.sollFreq.get();
    l.sollQPerm = w.sollQPerm.get();
    l.opzioni = w.datiOpzioni.get();
    l.arma = w.datiArma.get();
    l.metodoSL = w.metodoSL;
    return l;
}

namespace {
constexpr int kChiaveSalvaPrimaDelCalcolo = 30600;
}  // namespace

// An untitled job is saved under a name before a calculation, and the user is
// told why the Save dialog opens.
static void salvaSenzaNome(Quarvo2Base& w) {
    if (!w.eSenzanome()) return;
    avviso(kChiaveSalvaPrimaDelCalcolo);
    w.salva();
}

// The calculation and the drawings take the outer contour clockwise: one
// given the other way (kept in the section editor, or received in a job) is
// turned, the same section, before a run, and the job counts as changed.
static void contornoOrario(Quarvo2Base& w) {
    if (w.formaSez && rendiContornoOrario(*w.formaSez)) w.segnaModificato();
}

int eseguiCalcolo(Quarvo2Base& w) {
    if (!w.controllaPrimaDelCalcolo()) return 0;
    // A design writes its bars in the job's lists in place.
    if (w.ferri) w.ferri->garantisciSpazio();
    contornoOrario(w);
    const bool progetto = w.progettoBarre != 0;
    if (!materialePresente(w)) return 0;
    salvaSenzaNome(w);
    // The files of an earlier run stay unless this one writes its own.
    RisultatiPrecedenti precedenti(w.cartellaLavoro);
    materialeDellaNorma(w);
    if (metodoCalcolo == 1 && !deformazioniDelleLeggi(w)) return 0;

    bool verificaFallita = false;
    // A failed design that said why in its own box: a pitch the rules do not
    // take, bars closer than the least clear distance.
    bool giaDetto = false;
    bool torsioneSenzaStaffe = false;
    bool risultatiScritti = false;
    // The results files of the run with the stamps of the bytes written.
    std::vector<FileRisultati> scritti;
    int primaNonRisolta = 0;
    int r = 1;
    SceltaCalcolo scelta;
    // Why a design asks to resize the section: the checks no steel repairs.
    bool inadattaTaglio = false, inadattaSforzoSismico = false;
    // The bars as they were, put back when a design fails; with them the
    // job is as it was, modified or not.
    const bool modificatoPrima = w.controllaModificato();
    const int numFerriPrima = w.ferri->numFerri;
    const std::vector<PuntoSez> posizioniPrima = w.ferri->posizioni;
    const std::vector<double> areePrima = w.ferri->aree;
    {
        CopiaCarichi copia(w);
        preparaInsiemi(w, metodoCalcolo == 1);

        auto risultati = std::make_unique<RisulSez2>();
        w.mostraNotizia(kChiaveAttendereCalcolo, kMsNotiziaCalcolo);
        {
            const ErroriDelCalcolo errori;
            if (metodoCalcolo == 1)
                r = calcoloStatiLimite(w, *risultati, progetto, primaNonRisolta, scelta);
            else
                r = calcoloTensioniAmmissibili(w, *risultati, progetto, scelta);
            // A design that failed after an error box of its own stopped for
            // the reason that box gave.
            giaDetto = progetto && r == 0 && errori.errori > 0;
        }
        w.nascondiNotizia();
        // A design that asks to resize the section found no bars that serve:
        // it has failed, as one that does not converge (the bars it left are
        // the last ones it tried, on one side more than another); the
        // check that finds it says why.
        verificaFallita = r == 0 || (progetto && r < 0);
        if (!verificaFallita && progetto && progettoNonPosabile(w)) verificaFallita = giaDetto = true;
        // Bars closer than the least clear distance: said by their own box.
        if (!verificaFallita && progetto && progettoRavvicinato(w)) verificaFallita = giaDetto = true;
        // A pitch the rules do not take is said as such, not as "non converge".
        if (!verificaFallita && progetto && scelta.progettoStaffe == 1 && passiProgettatiNonAmmessi(w, *risultati))
            verificaFallita = giaDetto = true;
        // Ties without bars of their own: the legs counted are not the ties laid.
        if (!verificaFallita && legatureSenzaBarreProprie(w, *risultati, scelta, progetto))
            verificaFallita = giaDetto = true;
        risultati->metodo = metodoCalcolo;
        if (r < 0) {
            const RisulSez2& x = *risultati;
            inadattaTaglio = x.sezioneNonAdattaTaglioTorsione();
            inadattaSforzoSismico = metodoCalcolo == 1 && x.esitoSforzoSismico < 1;
        }
        // A design of the bars that designed the stirrups too leaves the job
        // with the pitches it adopted, of the stirrups and of the bent bars,
        // as it leaves it with the bars: the drawing, the schedule and the
        // next verification use them. A design that laid no bent bars leaves
        // the pitch given.
        if (progetto && !verificaFallita && scelta.progettoStaffe == 1) {
            if (risultati->passoStaffe > 0.0) w.datiArma->passoStaffe = risultati->passoStaffeProgettato();
            if (w.datiArma->insPiegati != 0 && risultati->passoPiegati > 0.0 &&
                risultati->passoPiegati < taglio::kPassoPiegatiNessuno)
                w.datiArma->passoPiegati = risultati->passoPiegatiProgettato();
        }
        // A design of a section without shear reinforcement cannot lay the
        // closed stirrups a torsion asks: its torsion fails, and it says why.
        torsioneSenzaStaffe = progetto && metodoCalcolo == 1 && w.datiArma->nonArmaTg != 0 &&
                              risultati->torsioneStaffeScarse();
        scelta.torsioneTrascurata = risultati->torsioneTrascurata;
        scelta.taglioETorsione = risultati->taglioETorsione;
        scelta.barreTorsione = risultati->barreTorsione;
        scelta.altezzaPasso = risultati->altezzaPasso;
        // A results file that could not be written is said by salvaDef (10317).
        if (!verificaFallita)
            risultatiScritti = risultati->salvaDef(w.cartellaLavoro, kNomeRisultati, kEstRisultati);
        scritti = {{"risult.ris", risultati->improntaSalvata}, {"VettRisult.ris", risultati->improntaVettori}};
    }
    // The results belong to the job data of the end of the run (the designed
    // bars, the loads as the user gave them): tied to them, they are read
    // only while the job holds those data.
    // The bars as calculated (drawn, or laid by the design) against the least
    // clear distance: a failed detailing check that the report, the results
    // window and the verdict read from the record, the run going on.
    registraBarreRavvicinate(w.lavoro, scelta);
    // The material values the run used, which the readers print with the
    // results: the archive is shared with every job, and another job's run
    // sets them for its own code.
    registraMaterialeCalcolo(w.lavoro, scelta);
    if (risultatiScritti) {
        precedenti.tieniNuovi(scritti);
        risultatiScritti = registraRisultatiScritti(w.lavoro, scritti, scelta);
        // Results that no record ties to the job are never read: the run
        // says why its report, schedule and drawing do not follow.
        if (!risultatiScritti) segnalaFileNonScritto(w.cartellaLavoro + ImprontaRisultati::kNomeFile);
    }
    w.ridisegna();

    // The box names each check that asks to resize the section.
    if (r < 0 && (inadattaTaglio || !inadattaSforzoSismico)) avviso(kChiaveInadattaTaglio);
    if (r < 0 && inadattaSforzoSismico)
        avviso(kChiaveInadattaSforzoSismico, w.datiOpzioni->classDutt == 0 ? 0.55 : 0.65);
    if (verificaFallita && progetto) {
        w.ferri->numFerri = numFerriPrima;
        w.ferri->posizioni = posizioniPrima;
        w.ferri->aree = areePrima;
        if (!modificatoPrima) w.cancellaModificato();
        w.ridisegna();
    }
    if (verificaFallita) {
        // The boxes above said why the section must be resized, the pitch
        // the rules do not take, or the bars that would stand too close.
        if (!giaDetto) avviso(r < 0 ? kChiaveProgettoAnnullato : kChiaveNonConverge);
        return 1;
    }
    // Without its results file the run has nothing to report or show.
    if (!risultatiScritti) return 1;
    if (w.outSez) w.outSez->outRelazione(0);
    // One construction drawing serves the bar schedule and "<job>.dxf" (when
    // the drawing options ask for it); it is emptied after them.
    const bool dxf = w.datiCad && w.datiCad->creaSempreDxf;
    const bool serve = w.esecSez && (w.outSez || dxf);
    const int disegnato = serve ? w.esecSez->esegui() : 0;
    // The schedule takes its stirrups and ties from that drawing: without it
    // (refused, its box said) none is written, rather than one with the
    // stirrups of an earlier drawing.
    if (w.outSez && (disegnato || !w.esecSez)) w.outSez->outDistintaDalDisegno();
    if (disegnato && dxf) w.esecSez->scriviDxf();
    if (serve) w.esecSez->cancellaDisegno();
    // The results and the reports hold every combination; the one that could
    // not be solved is said by its number.
    if (primaNonRisolta > 0) avviso(kChiaveEquilibrioImpossibile, primaNonRisolta);
    if (torsioneSenzaStaffe) avviso(kChiaveProgettoTorsioneSenzaStaffe);
    if (domanda(kChiaveVediRisultati) == Id::Yes) risultatiInSuccessione(w);
    return 1;
}

int eseguiCalcoloVisualizzatore(Quarvo2Base& w, const std::function<int(CalcSl&)>& calcolo) {
    avvisoDisposizioneBarre = 1;
    metodoCalcolo = 1;
    w.progettoBarre = 0;
    if (!materialePresente(w)) return -1;
    contornoOrario(w);
    salvaSenzaNome(w);
    materialeDellaNorma(w);
    if (!deformazioniDelleLeggi(w)) return -1;
    int r;
    bool scritti;
    {
        CopiaCarichi copia(w);
        preparaInsiemi(w, false);
        RisulSez2 risultati;
        {
            const LavoroCalcolo lavoro = lavoroDi(w, risultati);
            CalcSl calcoloSl(parametriCalcComm(lavoro), parametriCalcSl(lavoro));
            r = calcolo(calcoloSl);
        }
        scritti = risultati.salvaDef(w.cartellaLavoro, kNomeRisultatiVisualizzatori, kEstRisultati);
    }
    if (scritti) {
        SceltaCalcolo scelta;
        scelta.progettoStaffe = 0;
        registraRisultati(w.lavoro, {"risult2.ris"}, scelta);
    }
    return r;
}

namespace {

// The acting moments of the viewers, after the viewer's computation.
int conAzioni(CalcSl& c, AzioniVisualizzatore& a, int risultato) {
    const auto n = static_cast<std::size_t>(std::max(c.sollSlu->numComb, 0));
    a.mx.assign(n, 0.0);
    a.my.assign(n, 0.0);
    c.applicaEccMinima(a.mx.data(), a.my.data(), a.hXi, a.hYi, a.eccX, a.eccY);
    return risultato;
}

}  // namespace

int eseguiCalcoloDominio(Quarvo2Base& w, int sistema, int numMeridiani, int puntiPerCampo, int& puntiDominio,
                         GrigliaPunti& griglia, GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni) {
    return eseguiCalcoloVisualizzatore(w, [&](CalcSl& c) {
        // Each combination's verdict is the calculation's own: the viewer
        // takes its R and S from here, and its polygons stay the drawing.
        // First, on the state the calculation starts from.
        if (c.verificheCombinazioni(w.progettoStaffe, azioni.esiti) == 0) azioni.esiti.clear();
        return conAzioni(c, azioni, c.calcDominio(sistema, numMeridiani, puntiPerCampo, griglia, puntiDominio,
                                                  grigliaAux));
    });
}

int eseguiCalcoloMomCurv(Quarvo2Base& w, int sistema, int puntiPerCampo, int& puntiDominio,
                         GrigliaPunti& griglia, GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni,
                         std::vector<CurvaMomCurv>* curve) {
    if (curve != nullptr) curve->clear();
    return eseguiCalcoloVisualizzatore(w, [&](CalcSl& c) {
        // Which combinations the calculation reaches (its loop stops on failed
        // web struts): one rule with the domain viewer for those it does not.
        if (c.verificheCombinazioni(w.progettoStaffe, azioni.esiti) == 0) azioni.esiti.clear();
        const int r = c.calcMomCurv(sistema, puntiPerCampo, puntiDominio, griglia, grigliaAux);
        if (curve != nullptr) {
            c.curveMomCurv(*curve);
            // The curves show their moments about the point where the job
            // gives its loads, in each curve's plane of bending.
            const FormaSez& f = *w.formaSez;
            for (CurvaMomCurv& k : *curve) {
                const double phi = std::atan2(k.myS - k.myA, k.mxS - k.mxA);  // the plane of bending
                k.riferisci(k.mxA * std::cos(phi) + k.myA * std::sin(phi) +
                            trasportoMomentoUtente(w.datiOpzioni->sollNote, f.xG, f.yG, f.alfaPrinc, k.n, phi));
            }
        }
        return conAzioni(c, azioni, r);
    });
}

int risultatiInSuccessione(Quarvo2Base& w) {
    if (!w.outSez) return 0;
    // Each one after the previous has closed: the results over the section
    // with the results window, the calculation report, the construction
    // drawing. Without results the first one says so and nothing follows.
    if (!w.outSez->vediRisultati()) return 0;
    w.outSez->vediRelazione();
    EsecBase::vediEsecutivo(w.esecSez.get(), 0);
    return 1;
}
