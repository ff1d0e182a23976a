/*
 * Checks counts and enumerated values read from a binary file: a count out of range is reported as
 * an error and the file is marked failed, while the names of values out of range are gathered or
 * given as a warning.
 */
#include "model/ControlloConteggio.h"

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"

bool controllaConteggio(FileBinario& f, std::int32_t conteggio, std::int32_t massimo, int chiave) {
    // A file that has already failed is refused again with no second message.
    if (!f.buono()) return false;
    if (conteggio >= 0 && conteggio <= massimo) return true;
    errore(chiave, testoDaPercorso(f.percorso()).c_str(), static_cast<int>(conteggio),
           static_cast<int>(massimo));
    f.segnaFallito();
    return false;
}

void avvisaFuoriCampo(const FileBinario& f, const std::string& nomi) {
    constexpr int kChiaveValoriFuoriCampo = 29503;
    if (nomi.empty() || f.rifiutatoContenuto()) return;
    if (f.fuoriCampo) {
        f.fuoriCampo->push_back(nomi);
        return;
    }
    avviso(kChiaveValoriFuoriCampo, testoDaPercorso(f.percorso()).c_str(), nomi.c_str());
}

std::string nomeCampoEnumerato(int etichetta, int gruppo) {
    return gruppo ? nomeCampo(gruppo, etichetta) : nomeCampo(etichetta);
}
