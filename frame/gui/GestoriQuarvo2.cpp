// The eight command handlers of the main window, by the tag of the item.

#include <QAction>

#include "drawings/EsecSez.h"
#include "engine/CalcComm.h"
#include "frame/Calcoli.h"
#include "frame/gui/TDlgMenuCalc.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "frame/CommonQvoDrv.h"
#include "frame/PagineGuida.h"
#include "frame/gui/TAboutBox2.h"
#include "frame/gui/TQuarvo2.h"
#include "model/Ferri.h"
#include "platform/gui/Applicazione.h"
#include "platform/gui/GestoreBarre.h"
#include "reports/OutSezRtfS.h"
#include "viewers/gui/TDlgVediDominio2.h"
#include "viewers/gui/TDlgVediMomCurv.h"

namespace {

constexpr int kTagVediDominio = 503;
constexpr int kTagVediMomCurv = 508;
constexpr int kAiutoDati = 102;
constexpr int kAiutoCalcoli = 105;
constexpr int kAiutoRisultati = 106;
constexpr int kAiutoOpzioni = 127;
constexpr int kAiutoPersonalizza = 159;
constexpr int kChiaveSostituzioneBarre = 20128;
constexpr int kTagInformazioni = 4;

}  // namespace

// The file commands run in the command object; whatever one did, the view is then redrawn with
// redraw mode 2.
void TQuarvo2::CmdFileMenu(const QAction* v) {
    // A null action runs nothing and redraws nothing.
    if (!v) return;
    comandi->eseguiMenuFile(tagVoce(v));
    modoRidisegno = 2;
    ridisegna();
}

void TQuarvo2::CmdDatiMenu(const QAction* v) {
    // Cleared before any Data command; tag 321 then starts the step-by-step input again from step
    // 0.
    inSuccessione = 0;
    switch (tagVoce(v)) {
        case 321:
            inputInSuccessione(0);
            break;
        case 322:
            apriEditore(EditoreDati::Opzioni);
            break;
        case 323:
            apriEditore(EditoreDati::Materiale);
            break;
        case 324:
            apriEditore(EditoreDati::Forma);
            break;
        case 326:
            apriEditore(EditoreDati::Arma);
            break;
        case 327:
            apriEditore(EditoreDati::Ferri);
            break;
        case 328:
            apriEditore(EditoreDati::Sollecitazioni);
            break;
        case 330:
            apriEditore(EditoreDati::Prezzi);
            break;
        case 331:
            // The rotation changes the outline, so the view is redrawn in mode 2 right away.
            ruotaSez(this, *this);
            modoRidisegno = 2;
            ridisegna();
            break;
        case 332:
            modificaInfoLavoro();
            break;
        case 333:
            aiutoContesto(kAiutoDati);
            break;
        default:
            break;
    }
    // Runs after every tag, unknown ones included, so the enabled commands follow whatever an
    // editor changed.
    aggiornaComandi();
}

bool TQuarvo2::confermaSostituzioneBarre() {
    // No question when it is switched off or there are no bars to replace: the command goes on as
    // if confirmed.
    if (!chiediSostituzioneBarre || !ferri || ferri->numFerri < 1) return true;
    // Only an explicit Yes goes ahead; any other answer returns false and keeps the bars.
    return domandaNo(kChiaveSostituzioneBarre) == Id::Yes;
}

void TQuarvo2::CmdCalcMenu(const QAction* v) {
    // Set for every Calc tag, also those that return without calculating.
    avvisoDisposizioneBarre = 1;
    switch (tagVoce(v)) {
        case 430:
            // Changing the method goes through the command object and starts no calculation.
            comandi->cambiaMetodo();
            return;
        case 431:
            metodoCalcolo = 0;
            progettoBarre = 0;
            break;
        case 432:
            // Tags 432 and 433 turn bar design on: a refusal returns before the method or any flag
            // is touched.
            if (!confermaSostituzioneBarre()) return;
            metodoCalcolo = 0;
            progettoBarre = 1;
            break;
        case 433:
            if (!confermaSostituzioneBarre()) return;
            metodoCalcolo = 1;
            progettoBarre = 1;
            progettoStaffe = 1;
            break;
        case 434:
            metodoCalcolo = 1;
            progettoBarre = 0;
            progettoStaffe = 0;
            break;
        case 435:
            aiutoContesto(kAiutoCalcoli);
            return;
        default:
            return;
    }
    // Only the four method tags get here; help and unknown tags have already returned.
    eseguiCalcolo();
}

void TQuarvo2::CmdRisultMenu(const QAction* v) {
    switch (tagVoce(v)) {
        case 501:
            risultatiInSuccessione(*this);
            // The drawing window builds tens of megabytes (figures, scene):
            // the heap it leaves is given back once it is gone.
            restituisciMemoriaLibera();
            break;
        case 502:
            outSez->vediRisultati();
            break;
        case 504:
            outSez->vediRelazione();
            break;
        case 505:
            outSez->vediDistinta();
            break;
        case kTagVediDominio:
            vediDominio();
            break;
        case kTagVediMomCurv:
            vediMomentoCurvatura();
            break;
        case 506:
            EsecBase::vediEsecutivo(esecSez.get(), 0);
            restituisciMemoriaLibera();
            break;
        case 507:
            aiutoContesto(kAiutoRisultati);
            break;
        default:
            break;
    }
}

// Only the moment-curvature and domain tags open a viewer; any other reports the function
// unavailable and returns false, so the caller puts the user's method back.
bool TQuarvo2::apriVisualizzatore(int tag) {
    if (tag != kTagVediMomCurv && tag != kTagVediDominio) {
        funzioneNonDisponibile();
        return false;
    }
    if (tag == kTagVediMomCurv) {
        // Modal and on the stack: the viewer is destroyed when its block ends, before the memory
        // is given back.
        TDlgVediMomCurv vista(contestoVisualizzatori(), this);
        vista.mostraModale();
    } else {
        TDlgVediDominio2 vista(contestoVisualizzatori(), this);
        vista.mostraModale();
    }
    // A viewer builds hundreds of megabytes (grids, curves, scene): the heap
    // they leave is given back once it is gone.
    restituisciMemoriaLibera();
    return true;
}

// The viewers compute by limit states and verify the bars as they are; the
// user's method comes back when they do not run.
void TQuarvo2::vediVisualizzatore(int tag) {
    // Example: with method 0 and bar design 1, a failed check or no viewer brings back 0 and 1;
    // once a viewer has opened, method 1 with design 0 stays in force.
    const int metodo = metodoCalcolo;
    const int progetto = progettoBarre;
    metodoCalcolo = 1;
    progettoBarre = 0;
    if (!controllaPrimaDelDominio() || !apriVisualizzatore(tag)) {
        metodoCalcolo = metodo;
        progettoBarre = progetto;
    }
    // The calculation commands follow the method in force.
    abilitaComandiMetodo();
}

void TQuarvo2::vediDominio() {
    vediVisualizzatore(kTagVediDominio);
}

void TQuarvo2::vediMomentoCurvatura() {
    vediVisualizzatore(kTagVediMomCurv);
}

void TQuarvo2::CmdUtilMenu(const QAction* v) {
    comandi->eseguiMenuUtilita(tagVoce(v));
}

// Tag 651 runs the whole setup in turn: configuration, drawing options, visibility, grid, report
// printing, then a single redraw.
void TQuarvo2::CmdOpziMenu(const QAction* v) {
    switch (tagVoce(v)) {
        case 651:
            comandi->configura();
            apriEditore(EditoreDati::OpzioniDisegno);
            parametriVisibilita();
            // The grid dialog needs the drawing context; without one it is skipped, though the
            // redraw still happens.
            if (fdc) dialogoGriglia(*fdc, 1, this);
            comandi->opzioniStampaRelazione();
            ridisegna();
            break;
        case 653:
            apriEditore(EditoreDati::OpzioniDisegno);
            break;
        case 654:
            comandi->configura();
            break;
        case 655:
            parametriVisibilita();
            break;
        case 660:
            if (fdc) dialogoGriglia(*fdc, 1, this);
            ridisegna();
            break;
        case 661:
            comandi->opzioniStampaRelazione();
            break;
        case 662:
            // The customisation gets a callback so that its own Help button opens the
            // customisation help context.
            BarreStrumenti->personalizza(this, [this] { BarreStrumentiHelpButtonClick(); });
            break;
        case 663:
            aiutoContesto(kAiutoOpzioni);
            break;
        default:
            break;
    }
    // Every Options tag, unknown ones too, ends by writing the configuration.
    scriviConfig();
}

void TQuarvo2::BarreStrumentiHelpButtonClick() {
    aiutoContesto(kAiutoPersonalizza);
}

void TQuarvo2::CmdHelpMenu(const QAction* v) {
    eseguiMenuAiuto(tagVoce(v));
}

// The About box, the help, the web pages, mail links and the PDF manual;
// any other tag does nothing.
void TQuarvo2::eseguiMenuAiuto(int tag) {
    // The About box is handled here; every other tag goes on to eseguiVoceAiuto.
    if (tag == kTagInformazioni) {
        mostraInformazioni();
        return;
    }
    eseguiVoceAiuto(tag);
}

// F1 on the main window: the help contents.
bool TQuarvo2::FormHelp() {
    aiutoContesto(kContestoSommario);
    return false;
}

void TQuarvo2::mostraInformazioni() {
    // Modal and local: the box exists only for the exec call.
    TAboutBox2 about;
    about.exec();
}

void TQuarvo2::CmdEsecMenu(const QAction* v) {
    comandi->eseguiMenuEsec(tagVoce(v));
}

// The view commands of the graphic editing; the editors bind them to the
// drawing when it starts.
void TQuarvo2::comandoVista(int tag) {
    // With no graphic editing view the command is ignored.
    if (vistaEsec) vistaEsec->esegui(tag);
}

void TQuarvo2::MnInSuccDatCalcRisvClick() {
    comandi->inSuccessioneCompleta(0);
}
