// The report of the moment-curvature viewer: every ultimate combination with
// its action, its resisting point along the load ray and the factor, with
// the legend and the closing verdict.
#include <memory>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "frame/Quarvo2Base.h"
#include "reports/DocumentoRtf.h"
#include "reports/FileRtf.h"
#include "reports/TabellaUnaCella.h"
#include "viewers/VistaMomCurv.h"
#include "frame/NomeLavoro.h"

namespace {

constexpr int kColonne = 9;
constexpr int kLarghezzaPiena = 100;
constexpr double kSoglia = 0.99999;

}  // namespace

std::string VistaMomCurv::percorsoRelazione() const {
    return proprietario != nullptr ? VistaDominio::percorsoRelazioneIn(proprietario->cartellaLavoro) : std::string();
}

int VistaMomCurv::scriviRelazione() {
    if (!risultatiValidi || proprietario == nullptr) {
        avviso(kChiaveCalcoloNonEseguito);
        return 0;
    }
    impostaEtichetteAssi();
    DocumentoRtf documento;
    const std::unique_ptr<FileRtf> file =
        iniziaRelazioneVisualizzatore(documento, percorsoRelazione(), nomeLavoroTesto(*proprietario),
                                      "Fattore di sicurezza SLU a pressoflessione lungo la retta di carico");
    FileRtf& f = *file;

    const bool g = sistemaRiferimento == 0;
    auto legenda = tabellaUnaCella(f);
    CellaRtf& c = legenda->cella(0, 0);
    const auto nl = [&](const std::string& s) { c.aggiungiNL(s, StileRel::Tabelle, ParRel::Sinistra); };
    nl(g ? "NSg, MSxg, MSyg - azioni sollecitanti rispetto agli assi baricentrici"
         : "NSi, MSxi, MSyi - azioni sollecitanti rispetto agli assi principali di inerzia");
    nl(g ? "NRg, MRxg, MRyg - punto resistente sulla retta di carico: R = sic. x S"
         : "NRi, MRxi, MRyi - punto resistente sulla retta di carico: R = sic. x S");
    nl("sic. - fattore Resistenza/Sollecitazione lungo la retta di carico SLU");
    nl("V - verifica, con un asterisco viene indicata la combinazione non verificata; "
       "? = fattore non calcolato (momenti nulli o punto resistente non trovato)");
    documento.aggiungiTabella("1", std::move(legenda));

    const int n = static_cast<int>(raggi.size());
    const int righe = n + 3;
    MatriceTesti testi = FileRtf::creaMatrice(righe, kColonne);
    const char* s = g ? "g" : "i";
    testi[0] = {"cb",
                std::string("NS") + s,
                std::string(etichettaMx) + "S",
                std::string(etichettaMy) + "S",
                std::string("NR") + s,
                std::string(etichettaMx) + "R",
                std::string(etichettaMy) + "R",
                "sic.",
                "V"};
    const std::string uf = formattaC("(%s)", etichettaForza), um = formattaC("(%sm)", etichettaForza);
    testi[1] = {"n.ro", uf, um, um, uf, um, um, "", ""};
    const auto num = [](double v) { return formattaC("%.2f", v); };
    int falliti = 0, senzaFattore = 0;
    for (int i = 0; i < n; ++i) {
        const RaggioCombinazione& r = raggi[static_cast<std::size_t>(i)];
        std::vector<std::string>& t = testi[static_cast<std::size_t>(i) + 2];
        t[0] = formattaC("%d", i + 1);
        t[1] = num(nDaInterno(r.nS));
        t[2] = num(mxDaInterno(r.mxS));
        t[3] = num(myDaInterno(r.myS));
        if (!r.risolto()) {
            for (int k = 4; k <= 7; ++k) t[static_cast<std::size_t>(k)] = "--";
            t[8] = "?";
            ++senzaFattore;
            continue;
        }
        t[4] = num(nDaInterno(r.nR));
        t[5] = num(mxDaInterno(r.mxR));
        t[6] = num(myDaInterno(r.myR));
        t[7] = formattaC(r.fattore > 99.0 ? "%6.2f" : "%6.4f", r.fattore);
        const bool verificata = r.fattore >= kSoglia;
        t[8] = verificata ? "" : "*";
        if (!verificata) ++falliti;
    }
    auto tabella = std::make_unique<TabellaRtf>(righe, kColonne);
    const std::vector<int> larghezze{4, 12, 12, 12, 12, 12, 12, 8, 3};
    std::vector<int> allineamenti = FileRtf::creaAllineamenti(kColonne);
    f.riempiTabella(*tabella, righe, kColonne, kLarghezzaPiena, larghezze, 1, &allineamenti, testi, 0, 1);
    CellaRtf& esito = tabella->cella(righe - 1, 0);
    esito.cancella();
    // Never "all verified" while a combination has no factor.
    if (falliti > 0)
        esito.aggiungiNL("*** Non tutte le combinazioni sono verificate a sforzo normale e flessione SLU",
                         StileRel::Rosso, ParRel::Centro);
    else if (senzaFattore > 0)
        esito.aggiungiNL("*** " + leggiMessaggio(kChiaveSenzaFattore, senzaFattore, n), StileRel::Rosso,
                         ParRel::Centro);
    else
        esito.aggiungiNL("Tutte le combinazioni sono verificate a sforzo normale e flessione SLU", StileRel::Verde,
                         ParRel::Centro);
    tabella->unisciCelle(righe - 1, 0, kColonne, 1);
    documento.aggiungiTabella("2", std::move(tabella));
    FileRtf::liberaMatrice(righe, testi, &allineamenti, nullptr);
    return f.salva();
}
