#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundations/FileBinario.h"

// Checks a count read from a record before the reader uses it. A count outside
// 0..massimo is reported by the key (formatted with the path, the count and the
// maximum) and the file is refused (FileBinario::segnaFallito). True when valid.
bool controllaConteggio(FileBinario& f, std::int32_t conteggio, std::int32_t massimo, int chiave);

// An enumerated member of a record's values and the values it may take.
template <class V>
struct CampoEnumerato {
    int etichetta;  // the key of the label its window shows
    int V::*membro;
    std::initializer_list<int> ammessi;
    int gruppo = 0;  // the key of the group the label stands in, when it names it
};

// The member as the messages name it: its window's label ("Disposizione
// staffe", "Legature: Metodo").
std::string nomeCampoEnumerato(int etichetta, int gruppo);

// Gives every listed member that a read changed (it differs from `prima`,
// the values before the read) to a value outside its values the default's
// value; the names of those members, separated by commas (empty when none).
template <class V, std::size_t N>
std::string correggiFuoriCampo(V& valori, const V& prima, const V& predefiniti,
                               const CampoEnumerato<V> (&campi)[N]) {
    std::string nomi;
    for (const CampoEnumerato<V>& c : campi) {
        int& v = valori.*c.membro;
        if (v == prima.*c.membro) continue;
        if (std::find(c.ammessi.begin(), c.ammessi.end(), v) != c.ammessi.end()) continue;
        v = predefiniti.*c.membro;
        if (!nomi.empty()) nomi += ", ";
        nomi += nomeCampoEnumerato(c.etichetta, c.gruppo);
    }
    return nomi;
}

// Says (key 29503, with the file's path) which members took their defaults;
// nothing when none did or when the file was refused anyway. While the file
// gathers them (FileBinario::fuoriCampo) the names are added there instead.
void avvisaFuoriCampo(const FileBinario& f, const std::string& nomi);
