#include "frame/CommonQvoDrv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "drawings/EsecSez.h"
#include "foundations/Globali.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/UtilFile.h"
#include "frame/Quarvo2Base.h"

namespace {

constexpr const char* kSuffissoCartellaLavoro = ".lav/";
constexpr int kAiutoEsecutivo = 113;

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

}  // namespace

void CommonQvoDrv::importaVecchioFormato() { funzioneNonDisponibile(); }

void CommonQvoDrv::configura() { proprietario->apriEditore(Quarvo2Base::EditoreDati::Opzioni); }

int CommonQvoDrv::cancellaLavoro(const std::string& fileLavoro) {
    const std::string nome = nomeFile(fileLavoro);
    if (!nome.empty()) {
        const std::string cartella = cartellaFile(fileLavoro) + nome + kSuffissoCartellaLavoro;
        struct stat st;
        // Only the job's own work folder, never a link to somewhere else.
        if (::lstat(cartella.substr(0, cartella.size() - 1).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            cancellaFileCartella(cartella, "*.*");
            ::rmdir(cartella.c_str());
        }
    }
    return std::remove(fileLavoro.c_str()) == 0 ? 1 : 0;
}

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

void CommonQvoDrv::inSuccessioneCompleta(int conMenu) {
    proprietario->calcoloInSuccessione = 1;
    if (conMenu) {
        proprietario->apriEditore(Quarvo2Base::EditoreDati::MenuCalcoli);
        proprietario->calcoloInSuccessione = 0;
    } else {
        proprietario->inputInSuccessione(0);
    }
}
