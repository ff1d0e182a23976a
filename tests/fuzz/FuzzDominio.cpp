// The domain viewer's settings file ("Dati_cfg_dominio.qv2" of the program
// folder) as the viewer takes it when it is shown, then its four scenes
// built on a small domain with combinations inside and outside it. What the
// settings leave must be within their ranges, and no scene may draw more
// grid steps along a half-axis than its bound, whatever steps and limits the
// file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/Quarvo2Base.h"
#include "tests/fuzz/AmbienteFuzz.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/viewers/SupportoDominio.h"
#include "viewers/ScenaDominio.h"
#include "viewers/VistaDominio.h"

namespace {

constexpr int kMeridiani = 8;
constexpr int kPuntiPerCampo = 2;

void aggiungi(VistaDominio& v, double n, double mx, double my) {
    VerificaCombinazione c;
    c.nS = n;
    c.mxS = mx;
    c.myS = my;
    v.combinazioni.push_back(c);
}

bool entroIlLimite(double limite, double passo) {
    return limite / passo <= kMassimoPassiGriglia * (1.0 + 1e-12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static AmbienteFuzz ambiente;
    static ImpostaUnita unita{kUnitaTecniche};
    static Quarvo2Base w;
    static VistaDominio* v = [] {
        auto* vista = new VistaDominio(w.contestoVisualizzatori());
        vista->impostazioniDefault();
        vista->fileImpostazioni = ImpostazioniDominio::percorsoFile(ambiente.cartella(), ".qv2");
        riempiDominioRivoluzione(w.dominio, kMeridiani, kPuntiPerCampo);
        w.puntiDominio = (kMeridiani + 1) * (6 * kPuntiPerCampo + 1);
        vista->nrd = -4000.0;
        vista->azioniPresenti = 1;
        aggiungi(*vista, -2000.0, 3e4, 0.0);  // inside
        aggiungi(*vista, -1000.0, 2e5, 0.0);  // outside
        aggiungi(*vista, -3000.0, 0.0, 5e4);  // off the N-Mx plane
        aggiungi(*vista, 1500.0, 1e4, 0.0);   // beyond pure tension
        if (vista->classificaCombinazioni() != 1) std::abort();
        return vista;
    }();
    static ScenaDominio scena;
    scriviInput(v->fileImpostazioni, dati, n);
    v->caricaImpostazioni();
    if (v->correggiValori()) std::abort();  // a value was left outside its range
    for (int tipo = 0; tipo <= 3; ++tipo) {
        v->tipoDominio = tipo;
        v->costruisciScena(scena, false);
        const AssiScena& a = scena.assi;
        if (!entroIlLimite(a.limitiAssi[1], a.passoGriglia[0]) ||
            !entroIlLimite(a.limitiAssi[5], a.passoGriglia[2]))
            std::abort();
    }
    return 0;
}
