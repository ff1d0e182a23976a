#include "drawings/EsecSez.h"

#include <cmath>
#include <memory>
#include <string>

#include "drawings/DisSez.h"
#include "drawings/Disegno.h"
#include "engine/RisulSez2.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "frame/DatiCad.h"
#include "frame/ProgGenBase.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"

namespace {

constexpr int kChiaveRisultatiMancanti = 10343;  // "Risultati mancanti. Eseguire i calcoli."

// One layer of the construction drawing: name, colour entry of the drawing
// options (concrete, bars, stirrups, concrete dimensions, bar dimensions,
// texts), line type, width.
struct LayerEsecutivo {
    int nome;  // index of the frame's layer names, -1 for the leader layers
    const char* leader;
    int colore;
    std::uint8_t tipoLinea;
    int spessore;
};

constexpr LayerEsecutivo kLayers[] = {
    {0, nullptr, 0, 0, 0}, {1, nullptr, 3, 0, 0}, {2, nullptr, 2, 0, 0}, {3, nullptr, 1, 0, 1},
    {4, nullptr, 4, 0, 0}, {5, nullptr, 5, 0, 0}, {-1, "P1", 4, 1, 0},  {-1, "P2", 5, 1, 0},
    {-1, "P3", 0, 1, 0},   {-1, "P4", 3, 1, 0},   {-1, "P5", 1, 1, 0},
};

}  // namespace

int EsecBase::misuraPagina(int millimetri, float scala) {
    return int(std::trunc(static_cast<long double>(millimetri) * scala * 0.1L));
}

void EsecBase::cancellaDisegno() {
    auto* w = dynamic_cast<Quarvo2Base*>(proprietario);
    if (w != nullptr && w->disegno) w->disegno->cancella();
}

int EsecBase::salvaDxf() {
    auto* w = dynamic_cast<Quarvo2Base*>(proprietario);
    if (w == nullptr || !w->disegno) return 0;
    int scritto = 0;
    if (esegui()) {
        const std::string nome = w->cartellaLavoro + w->nomeLavoro;
        const float versione = w->datiCad ? w->datiCad->versioneDxf : 2000.0f;
        scritto = w->disegno->esportaDxf(nome.c_str(), versione) ? 1 : 0;
    }
    w->disegno->cancella();
    return scritto;
}

int EsecSez::esegui() {
    auto* w = dynamic_cast<Quarvo2Base*>(proprietario);
    if (w == nullptr || !w->disegno || !w->formaSez || !w->ferri || !w->datiArma || !w->datiCad) return 0;
    // The results of the last calculation: without them nothing is drawn.
    auto risultati = std::make_unique<RisulSez2>();
    if (!risultati->caricaDef(w->cartellaLavoro, "risult", "ris")) {
        avviso(kChiaveRisultatiMancanti);
        return 0;
    }
    Disegno& d = *w->disegno;
    const DatiCad& cad = *w->datiCad;
    d.cancella();
    for (const LayerEsecutivo& l : kLayers) {
        const std::string nome = l.nome >= 0 ? w->nomiLayer[std::size_t(l.nome)] : std::string(l.leader);
        const auto c = std::size_t(l.colore);
        d.nuovoLayer(nome.c_str(), Colore(cad.coloriSchermo[c]), cad.coloriDxf[c],
                     l.tipoLinea, l.spessore);
    }
    d.impostaAltezzaTesto(float(cad.altezzaTestoQuote * cad.scala * 0.1));

    DisSez s(w, d.listaLinee(), d.listaQuote(), d.listaCerchi(), d.listaArchi());
    double xmin = 1e6, xmax = -1e6, ymin = 1e6, ymax = -1e6;
    const DatiArma& a = *w->datiArma;
    const Ferri& f = *w->ferri;
    const double passo = w->progettoStaffe != 0 ? risultati->passoStaffe : a.passoStaffe;
    s.disegna(0, 0, w->formaSez.get(), f.numFerri, f.posizioni.data(), f.aree.data(), a.diamStaffe, a.copriferro,
              a.nonArmaTg, a.nStaffeBase, a.nStaffeAlt, a.nStaffeLargAli, a.nStaffeSpesAli, a.nSpillBase,
              a.nSpillAlt, a.nSpillLargAli, a.nSpillSpesAli, a.dispStaffe, a.uncino, a.metSpi, a.formaLeg,
              a.distSpillBase, a.distSpillAlt, a.distSpillLargAli, a.distSpillSpesAli, cad.disegnaStaffe,
              a.spessMinStaffe, risultati->legatureSismiche, risultati->passoLegatureSismico, &xmin, &xmax, &ymin,
              &ymax, passo, cad.metodoQuotaturaBarre);

    const Materiale* materiale = nullptr;
    if (w->materiali && w->datiMate)
        materiale = dynamic_cast<const Materiale*>(w->materiali->cercaPerNome(w->datiMate->nomeMateriale));
    s.disegnaCartiglio(w->nomeLavoro, w->datiOpzioni ? w->datiOpzioni->norma : 0, materiale);
    s.disegnaScala(0.0, 0.0, cad.scala);
    return 1;
}

int EsecBase::vediEsecutivo(EsecBase*, int) {
    funzioneNonDisponibile();
    return 1;
}

void EsecBase::esportaDxf() { funzioneNonDisponibile(); }
void EsecBase::anteprima() { funzioneNonDisponibile(); }
void EsecBase::fineAnteprima() {}
void EsecBase::stampaDisegno() { funzioneNonDisponibile(); }
void EsecBase::chiudiEsecutivo() {}
void EsecBase::rotazioneOrigine() {
    if (!finestraRotazioneOrigine || !datiCad) {
        funzioneNonDisponibile();
        return;
    }
    if (finestraRotazioneOrigine(*datiCad) != 1) return;
    if (proprietario) proprietario->scriviConfig();
    // The drawing follows the new layout when it is next generated.
}
void EsecBase::impostaStampante() { funzioneNonDisponibile(); }
