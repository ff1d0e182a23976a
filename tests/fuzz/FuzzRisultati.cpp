// The results files as the report reads them: the input is split into
// "risult.ris" and "VettRisult.ris" (a 32-bit little-endian length of the
// first, then its bytes, then the second's), both tied to the job's data as
// a calculation ties them, and the calculation report is written from them
// with every part chosen.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/ImprontaRisultati.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiLavoro.h"
#include "model/DatiSoll.h"
#include "reports/OutSezRtfS.h"
#include "tests/fuzz/AmbienteFuzz.h"
#include "tests/support/LavoroTrave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static AmbienteFuzz ambiente;
    static Quarvo2Base* w = [] {
        auto* q = new Quarvo2Base;
        q->cartellaProgramma = ambiente.cartella();
        preparaLavoroTrave(*q, ambiente.cartella());
        q->sollSlu->numComb = 1;
        q->sollSlu->n[0] = 20000;
        q->sollSlu->mx[0] = 8000;
        q->lavoro.impostazioni->partiRelazione.fill(1);
        q->segnaModificato();
        q->salvaLavoro();
        return q;
    }();
    std::uint32_t primo = 0;
    if (n >= 4) std::memcpy(&primo, dati, 4);
    const std::size_t resto = n >= 4 ? n - 4 : 0;
    const std::size_t lunghezza = std::min<std::size_t>(primo, resto);
    const std::uint8_t* inizio = n >= 4 ? dati + 4 : dati;
    scriviInput(w->cartellaLavoro + "risult.ris", inizio, lunghezza);
    scriviInput(w->cartellaLavoro + "VettRisult.ris", inizio + lunghezza, resto - lunghezza);
    registraRisultati(w->lavoro, {"risult.ris", "VettRisult.ris"}, SceltaCalcolo{});
    w->outSez->outRelazione(0);
    return 0;
}
