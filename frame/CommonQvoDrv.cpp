#include "frame/CommonQvoDrv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawings/EsecSez.h"
#include "engine/ImprontaRisultati.h"
#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/DiametriBarre.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/ControlliCalcolo.h"
#include "frame/ConversioneDiametriLavoro.h"
#include "frame/FileLavoro.h"
#include "frame/Quarvo2Base.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/ProgettoDos.h"

namespace {

constexpr int kAiutoEsecutivo = 113;
constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveNomeVersione = 31688;

// Results and reports deleted with the results, in order: keys of their names
// or the name itself.
struct FileRisultato {
    int chiave;
    const char* nome;
};
constexpr FileRisultato kFileRisultati[] = {
    {10102, nullptr}, {10101, nullptr}, {0, "risult.ris"}, {10103, nullptr},
    {10099, nullptr}, {10098, nullptr}, {10100, nullptr},
};

constexpr int kChiaveDatiNonInseriti = 20144;
constexpr int kChiaveMancanoAzioni = 20145;
constexpr int kChiaveAzioniPiccole = 20115;
constexpr double kAzioneMinima = 10.0;  // internal units (kg, kg*m)

// Some value of some combination is at least 10 in size.
bool azioniSignificative(const DatiSoll& s) {
    for (int i = 0; i < s.numComb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (const std::vector<double>* c : {&s.n, &s.mx, &s.my, &s.tx, &s.ty, &s.mt})
            if (k < c->size() && std::fabs((*c)[k]) >= kAzioneMinima) return true;
    }
    return false;
}

constexpr int kChiaveImportaDos = 20718;
constexpr int kChiaveNonDos = 20158;
constexpr int kChiaveFuoriCampo = 29503;
constexpr int kChiaveDatiOltreLimiti = 32266;

void applicaMaterialeDos(Materiale& m, const MaterialeDos& d) {
    m.Rck = d.Rck;
    m.poisson = d.poisson;
    m.tipoAcciaioBarr = d.tipoAcciaioBarr;
    m.coeN = d.coeN;
    m.tensAmmCls = d.tensAmmCls;
    m.tensAmmAcc = d.tensAmmAcc;
    m.tensAmmStaffe = d.tensAmmStaffe;
    m.gammaC = d.gammaC;
    m.epsCu = d.epsCu;
    m.epsC0 = d.epsC0;
    m.fyk = d.fyk;
    m.Es = d.Es;
    m.gammaS = d.gammaS;
    m.epsSu = d.epsSu;
    m.fyks = d.fyks;
    m.GDiverso = 0;
    m.G = d.G;
    // The code recomputes what it defines, Poisson's ratio among them.
    m.valoriDaNormativa();
}

// Puts the project into the new job; the values it held outside the ranges
// of the windows, which took their defaults, as the messages name them.
std::vector<std::string> applicaProgettoDos(Quarvo2Base& w, const ProgettoDos& p) {
    std::vector<std::string> fuoriCampo;
    Ferri& ferri = *w.ferri;
    ferri.numFerri = static_cast<std::int32_t>(p.aree.size());
    std::copy(p.posizioni.begin(), p.posizioni.end(), ferri.posizioni.begin());
    std::copy(p.aree.begin(), p.aree.end(), ferri.aree.begin());
    static_cast<DatiFormaSez&>(*w.formaSez) = p.forma;
    const auto insiemi = w.insiemiSoll();
    for (std::size_t k = 0; k < insiemi.size(); ++k) {
        DatiSoll& s = *insiemi[k];
        s.azzera();
        s.numComb = p.soll[k].numComb;
        std::vector<double>* colonne[] = {&s.n, &s.mx, &s.my, &s.tx, &s.ty, &s.mt};
        for (std::size_t c = 0; c < p.soll[k].colonne.size(); ++c)
            std::copy(p.soll[k].colonne[c].begin(), p.soll[k].colonne[c].end(), colonne[c]->begin());
    }
    // Without the job's material in the archive the values are dropped.
    if (Materiale* m = w.materialeLavoro()) {
        applicaMaterialeDos(*m, p.materiale);
        if (const std::string campi = m->correggiFuoriCampo(); !campi.empty())
            fuoriCampo.push_back("'" + m->nome + "': " + campi);
    }
    DatiOpzioni& o = *w.datiOpzioni;
    o.elemCostr = p.elemCostr;
    o.posSez = p.posSez;
    o.carConc = p.carConc;
    o.r1 = p.r1;
    o.r2 = p.r2;
    o.r3 = p.r3;
    o.r4 = p.r4;
    DatiArma& a = *w.datiArma;
    const ValoriArma prima = a;
    a.numDiametri = p.numDiametri;
    a.diametri = p.diametri;
    a.copriferro = p.copriferro;
    a.distMinBarreLat = p.distMinBarreLat;
    a.distMinBarreStrati = p.distMinBarreLat;
    a.diamMaggiori = p.diamMaggiori;
    a.diamStaffe = p.diamStaffe;
    a.diamReggiStaffe = p.diamReggiStaffe;
    a.spessMinStaffe = p.spessMinStaffe;
    a.spesMinBarre = p.spesMinBarre;
    if (const std::string regole = correggiRegoleFuoriLimite(a, prima); !regole.empty()) fuoriCampo.push_back(regole);
    return fuoriCampo;
}

void applicaConfigDos(Quarvo2Base& w, const ConfigDos& c) {
    DatiOpzioni& o = *w.datiOpzioni;
    o.sollNote = c.sollNote;
    o.flagArmInf = c.flagArmInf;
    o.flagEccAgg = c.flagEccAgg;
    o.flagTrasDiag = c.flagTrasDiag;
    o.ambiente = c.ambiente;
    o.sensibArma = c.sensibArma;
    o.rappMNLim = c.rappMNLim;
}

}  // namespace

// The bars and the four load sets at their largest, and room to spare for
// the records of fixed size (the outline's 202 vertices included).
std::uintmax_t dimensioneMassimaFileDati() {
    constexpr std::uintmax_t kReale = 8, kIntero = 4;
    constexpr std::uintmax_t kFerri = kIntero + std::uintmax_t{kMaxFerri} * 3 * kReale;
    constexpr std::uintmax_t kInsiemeSoll = kIntero + std::uintmax_t{kMaxCombinazioni} * 6 * kReale;
    constexpr std::uintmax_t kRecordFissi = std::uintmax_t{1} << 16;
    return kIntero + kFerri + 4 * kInsiemeSoll + kRecordFissi;
}

void CommonQvoDrv::importaVecchioFormato() {
    Quarvo2Base& w = *proprietario;
    if (!w.salvaSeModificato()) return;
    std::string scelto;
    // Before the first project the dialog starts in the program folder, never where the program was started.
    const std::string cartella = cartellaImportDos.empty() ? w.cartellaProgramma : cartellaImportDos;
    if (!w.dialogoApri(richiestaFileLavoro(kChiaveImportaDos, cartella), scelto)) return;
    cartellaImportDos = cartellaFile(scelto);

    // Both files are read whole first: a refused project leaves the job as it was.
    ProgettoDos progetto;
    const int letto = leggiProgettoDos(scelto, w.estLavoro, progetto);
    if (letto == EsitoDos::NonDos) errore(kChiaveNonDos);
    if (letto != EsitoDos::Letto) return;
    ConfigDos config;
    const int esitoConfig = leggiConfigDos(percorsoConfigDos(scelto, w.estLavoro), config);
    if (esitoConfig == EsitoDos::Rifiutato) return;
    const bool conConfig = esitoConfig == EsitoDos::Letto;

    // A new untitled job; the question to save the current one was answered above.
    w.cancellaModificato();
    w.nuovoLavoro();
    const std::vector<std::string> fuoriCampo = applicaProgettoDos(w, progetto);
    if (conConfig) applicaConfigDos(w, config);
    w.segnaModificato();
    if (!conConfig) errore(kChiaveNonDos);
    // What the project held beyond what the windows take, named as for a job read.
    const std::string progettoDos = testoDaPercorso(scelto);
    if (!fuoriCampo.empty()) {
        std::string elenco;
        for (const std::string& v : fuoriCampo) elenco += (elenco.empty() ? "" : "; ") + v;
        avviso(kChiaveFuoriCampo, progettoDos.c_str(), elenco.c_str());
    }
    if (const std::string oltre = datiOltreLimiti(w); !oltre.empty())
        avviso(kChiaveDatiOltreLimiti, progettoDos.c_str(), oltre.c_str());
    w.lavoroPresente = 1;
    w.aggiornaComandi();
    w.ridisegna();
}

std::string CommonQvoDrv::fileDati() const {
    return proprietario->cartellaLavoro + caricaStringa(kChiaveNomeFileDati) + proprietario->estDati;
}

bool CommonQvoDrv::salvaLavoro() {
    Quarvo2Base& w = *proprietario;
    if (w.materiali) w.materiali->salvaArchivio(w.percorsoArchivioMateriali());
    creaFileVuoto(w.fileLavoro);
    if (!scriviFileDati()) return false;
    if (!w.salvaInfoLavoro()) return false;
    w.cancellaModificato();
    if (w.fdc) w.fdc->scriviVista(w.cartellaLavoro, "dati");
    return true;
}

int CommonQvoDrv::caricaLavoro() {
    Quarvo2Base& w = *proprietario;
    if (leggiFileDati() <= 0) return 0;
    w.caricaInfoLavoro();
    w.cancellaModificato();
    w.lavoroPresente = 1;
    w.scriviUltimoLavoro(w.fileLavoro);
    return 1;
}

bool CommonQvoDrv::scriviFileDati() {
    datiSalvati = 0;
    const std::string percorso = fileDati();
    FileBinario f;
    bool ok = f.apriScrittura(percorso);
    if (ok) {
        // The same bytes as the stamp that ties the results to the job data.
        scriviContenutoDati(proprietario->lavoro, f);
        ok = f.chiudi();
    }
    if (!ok) {
        segnalaFileNonScritto(percorso);
        return false;
    }
    datiSalvati = 1;
    return true;
}

int CommonQvoDrv::leggiFileDati() {
    Quarvo2Base& w = *proprietario;
    const std::string percorso = fileDati();
    // Older naming: the data file named after the job. A job named like the
    // data file already has it under the current name.
    const std::string vecchio = w.cartellaLavoro + w.nomeLavoro + w.estDati;
    if (vecchio != percorso && esisteFile(vecchio)) {
        if (!esisteFile(percorso)) std::rename(vecchio.c_str(), percorso.c_str());
        std::remove(vecchio.c_str());
    }
    FileBinario f;
    if (!f.apriLettura(percorso, dimensioneMassimaFileDati())) return 0;
    // Every number of the job must be finite, the version word included.
    f.richiediValoriFiniti();
    float versione = 0;
    if (!f.leggiFloat32(versione)) {
        // Cut inside its version word: damaged, as a cut anywhere else.
        if (f.troncato())
            errore(kChiaveFileDanneggiato, testoDaPercorso(percorso).c_str(),
                   caricaStringa(kChiaveNomeVersione).c_str());
        segnalaValoreNonFinito(f);
        return 0;
    }
    versioneDatiLetta = versione;
    // A newer file, or a number no version holds (no job data file), is not read.
    if (versione > versioneDati || !(versione >= kVersioneDatiMinima)) return 0;
    const int letto = w.leggiDati(f);
    segnalaValoreNonFinito(f);
    return letto > 0 ? 1 : 0;
}

void CommonQvoDrv::configura() {
    Quarvo2Base& w = *proprietario;
    const int sistemaPrecedente = sistemaDiametri;
    if (w.apriEditore(Quarvo2Base::EditoreDati::ImpostazioniGenerali) != 1) return;
    w.scriviConfig();
    w.applicaConfig();
    if (sistemaDiametri != sistemaPrecedente && w.ferri && w.datiArma &&
        convertiDiametriLavoro(sistemaPrecedente, *w.ferri, *w.datiArma))
        w.segnaModificato();
    w.aggiornaPannello();
    w.FormResize();
}

int CommonQvoDrv::opzioniStampaRelazione() {
    if (proprietario->apriEditore(Quarvo2Base::EditoreDati::OpzioniRelazione) == 1) proprietario->scriviConfig();
    return 1;
}

int CommonQvoDrv::cancellaLavoro(const std::string& fileLavoro) { return cancellaFileLavoro(fileLavoro); }

void CommonQvoDrv::cancellaRisultati() {
    const std::string& w = proprietario->cartellaLavoro;
    if (w.empty()) return;
    for (const auto& f : kFileRisultati) {
        const std::string nome = f.nome ? std::string(f.nome) : caricaStringa(f.chiave);
        if (!nome.empty()) std::remove((w + nome).c_str());
    }
}

void CommonQvoDrv::cambiaMetodo() {
    metodoCalcolo = metodoCalcolo == 1 ? 0 : 1;
    proprietario->abilitaComandiMetodo();
    proprietario->scriviConfig();
}

void CommonQvoDrv::eseguiMenuEsec(int tag) {
    EsecSez* e = proprietario->esecSez.get();
    if (!e) return;
    switch (tag) {
        case 851:
            e->esportaDxf();
            break;
        case 853:
            e->anteprima();
            break;
        case 854:
            e->fineAnteprima();
            break;
        case 855:
            e->stampaDisegno();
            break;
        case 856:
            e->chiudiEsecutivo();
            break;
        case 990:
            proprietario->apriEditore(Quarvo2Base::EditoreDati::OpzioniDisegno);
            break;
        case 991:
            e->rotazioneOrigine();
            break;
        case 992:
            e->impostaStampante();
            break;
        case 993:
            proprietario->aiutoContesto(kAiutoEsecutivo);
            break;
        default:
            if (tag >= 871 && tag <= 880) proprietario->comandoVista(tag);
            break;
    }
}

bool CommonQvoDrv::controllaDatiCalcolo() {
    Quarvo2Base& w = *proprietario;
    if (!w.lavoroPresente) {
        errore(kChiaveDatiNonInseriti);
        return false;
    }
    // The results and reports are written in the work folder, never through a link.
    if (!cartellaLavoroAmmessa(w.cartellaLavoro, kChiaveCartellaLavoroNonUsata)) return false;
    const DatiSoll& s = *w.sollSlu;
    if (s.numComb <= 0) {
        errore(kChiaveMancanoAzioni);
        return false;
    }
    // A number that is not finite is said as such, never as loads too small.
    if (!controllaValoriFiniti(w)) return false;
    if (!controllaContornoELimiti(w)) return false;
    // A design lays its own bars in place of the job's, on the outline as
    // it is now (the bars it lays are checked after it): only a calculation
    // that takes the bars as they are needs them wholly in the concrete.
    if (w.progettoBarre == 0 && !controllaBarreNelCalcestruzzo(w)) return false;
    // Two bars in one place would count its steel twice, whatever made them.
    if (!controllaBarreSovrapposte(w)) return false;
    if (!controllaCopriferro(w)) return false;
    // Stirrups or bent bars as the rules window takes them, shares adding up.
    if (!controllaTrasversale(w)) return false;
    if (!azioniSignificative(s)) {
        avviso(kChiaveAzioniPiccole);
        return false;
    }
    return controllaMateriale(w);
}

void CommonQvoDrv::inSuccessioneCompleta(int conMenu) {
    proprietario->calcoloInSuccessione = 1;
    if (conMenu) {
        proprietario->apriEditore(Quarvo2Base::EditoreDati::MenuCalcoli);
        proprietario->calcoloInSuccessione = 0;
    } else {
        proprietario->inputInSuccessione(0);
    }
}
