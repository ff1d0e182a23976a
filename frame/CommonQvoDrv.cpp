#include "frame/CommonQvoDrv.h"

#include <cmath>
#include <cstdio>

#include "drawings/EsecSez.h"
#include "foundations/BaseFile.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "materials/GestMateriali.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/ControlliCalcolo.h"
#include "frame/FileLavoro.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"

namespace {

constexpr int kAiutoEsecutivo = 113;
constexpr int kChiaveNomeFileDati = 10579;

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

}  // namespace

void CommonQvoDrv::importaVecchioFormato() { funzioneNonDisponibile(); }

std::string CommonQvoDrv::fileDati() const {
    return proprietario->cartellaLavoro + caricaStringa(kChiaveNomeFileDati) + proprietario->estDati;
}

bool CommonQvoDrv::salvaLavoro() {
    Quarvo2Base& w = *proprietario;
    if (w.materiali) w.materiali->salvaArchivio(w.percorsoArchivioMateriali());
    if (std::FILE* f = std::fopen(w.fileLavoro.c_str(), "wb")) std::fclose(f);
    if (!scriviFileDati()) return false;
    w.cancellaModificato();
    if (w.fdc) w.fdc->scriviVista(w.cartellaLavoro, "dati");
    return true;
}

int CommonQvoDrv::caricaLavoro() {
    Quarvo2Base& w = *proprietario;
    if (leggiFileDati() <= 0) return 0;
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
        f.scriviFloat32(versioneDati);
        proprietario->scriviDati(f);
        ok = f.chiudi();
    }
    if (!ok) {
        erroreTesto(leggiMessaggio(kChiaveFileNonScrivibile, percorso.c_str()).c_str());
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
    if (!f.apriLettura(percorso)) return 0;
    float versione = 0;
    if (!f.leggiFloat32(versione)) return 0;
    versioneDatiLetta = versione;
    if (versione > versioneDati) return 0;
    w.leggiDati(f);
    return 1;
}

void CommonQvoDrv::configura() { proprietario->apriEditore(Quarvo2Base::EditoreDati::ImpostazioniGenerali); }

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
    const DatiSoll& s = *w.sollSlu;
    if (s.numComb <= 0) {
        errore(kChiaveMancanoAzioni);
        return false;
    }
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
