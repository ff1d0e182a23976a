#include "drawings/EsecSez.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "drawings/DisSez.h"
#include "drawings/Disegno.h"
#include "drawings/TipiLinea.h"
#include "engine/ImprontaRisultati.h"
#include "engine/LetturaRisultati.h"
#include "engine/RisulSez2.h"
#include "foundations/ErroriSistema.h"
#include "foundations/Messaggi.h"
#include "foundations/NonDisponibile.h"
#include "foundations/Tela.h"
#include "foundations/ServiziProgramma.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiLavoro.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "model/ControlloContorno.h"
#include "model/FormaSez.h"

namespace {

// The method of stored results (RisulSez2::metodo) computed with allowable stresses.
constexpr int kMetodoTensioniAmmissibili = 0;

constexpr int kChiaveRisultatiMancanti = 10343;  // "Risultati mancanti. Eseguire i calcoli."
// The stirrups were to be designed and the section could not take them.
constexpr int kChiaveStaffeNonProgettate = 32161;
constexpr int kChiaveAreaStampabile = 10284;
constexpr int kChiaveEsportaDxf = 10264;
constexpr int kChiaveImpossibileStampare = 10333;
constexpr int kChiaveCreaDisegno = 10342;
constexpr int kChiaveErroreStampa = 29900;
constexpr int kChiaveNessunaStampante = 29901;
constexpr const char* kLayerBordo = "BORDOANTEPRIMA";
constexpr const char* kLayerTestoBordo = "TESTOBORDOANTEPRIMA";
constexpr Colore kColoreBordo = 0x0000FF;
constexpr Colore kColoreTestoBordo = 0xFF0000;
constexpr std::size_t kVoceTesti = 5;  // texts entry of the drawing options' colours
constexpr int kFattoreStampa = 10;
constexpr const char* kNomeDocumento = "Print3: Printing";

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
    if (disegno != nullptr) disegno->cancella();
}

std::string EsecBase::nomeLavoro() const { return lavoro.nomeLavoro ? *lavoro.nomeLavoro : std::string(); }

int EsecBase::scriviDxf() {
    if (disegno == nullptr) return 0;
    const std::string nome = lavoro.cartella() + nomeLavoro();
    const float versione = lavoro.datiCad ? lavoro.datiCad->versioneDxf : 2000.0f;
    return disegno->esportaDxf(nome.c_str(), versione, true) ? 1 : 0;
}

void EsecSez::diciSpilloneDegenere(int chiave) {
    std::uint64_t dati = 0;
    const bool conImpronta = improntaDatiLavoro(lavoro, dati);
    if (conImpronta && spilloneDegenereDetto == dati) return;
    avviso(chiave);
    spilloneDegenereDetto = conImpronta ? std::optional(dati) : std::nullopt;
}

// Bars the drawing's stirrups do not hold: outside every stirrup, in the way
// of every web stirrup that could hold the web's bars, or run through by a
// stirrup laid. Said at each drawing, as the V's ties without a pair.
void EsecSez::diciBarreSenzaStaffa(const DisSez& s) const {
    const Ferri& f = *lavoro.ferri;
    if (!s.barreSenzaStaffaAnima.empty()) avviso(kChiaveStaffeAnimaNonPosate, elencoBarre(f, s.barreSenzaStaffaAnima).c_str());
    if (!s.barreFuoriStaffe.empty()) avviso(kChiaveBarreFuoriStaffe, elencoBarre(f, s.barreFuoriStaffe).c_str());
    if (!s.barreAttraversate.empty()) avviso(kChiaveBarreAttraversate, elencoBarre(f, s.barreAttraversate).c_str());
}

// A run that was to design the stirrups of a section that has them, and
// found its concrete unfit for the shear or the torsion ("SEZIONE NON
// ADATTA", or the loop stopped there): it designed none, and a construction
// drawing of its bars would show them with no stirrups.
bool EsecSez::staffeNonProgettate(const RisulSez2& r, const SceltaCalcolo& scelta) const {
    const bool conStaffe = lavoro.datiArma && lavoro.datiArma->nonArmaTg == 0;
    const bool inadatta = r.esitoTaglio < -1 || r.esitoTorsione < -1 || r.esitoTaglioTorsione < -1 ||
                          r.combInterruzione() > 0;
    return scelta.progettoStaffe != 0 && conStaffe && inadatta && !(r.passoStaffe > 0.0);
}

int EsecSez::esegui() {
    if (disegno == nullptr || !lavoro.formaSez || !lavoro.ferri || !lavoro.datiArma || !lavoro.datiCad) return 0;
    // The results of the last calculation: without them nothing is drawn.
    auto risultati = std::make_unique<RisulSez2>();
    SceltaCalcolo scelta;
    bool detto = false;
    if (!letturaRisultati || !letturaRisultati->caricaRisultatiDelLavoro(*risultati, &scelta, nullptr, &detto)) {
        if (!detto) avviso(kChiaveRisultatiMancanti);
        return 0;
    }
    // Results tied to the data do not make the data drawable: a job received
    // from elsewhere can carry matching stamps.
    if (controllaDati && !controllaDati()) return 0;
    if (staffeNonProgettate(*risultati, scelta)) {
        avviso(kChiaveStaffeNonProgettate);
        return 0;
    }
    const double passo =
        scelta.progettoStaffe != 0 ? risultati->passoStaffeProgettato() : lavoro.datiArma->passoStaffe;
    preparaDisegno(*disegno);
    DisSez s(proprietario, disegno->listaLinee(), disegno->listaQuote(), disegno->listaCerchi(),
             disegno->listaArchi());
    disegnaSezione(s, passo, risultati->legatureSismiche, risultati->passoLegatureSismico);

    // The legend speaks of the method the results were computed with, whatever
    // method the program was left in since (a viewer runs in limit states).
    if (s.spilloneDegenere) diciSpilloneDegenere(kChiaveSpilloneDegenere);
    if (s.spilloneSuLegatura) diciSpilloneDegenere(kChiaveSpilloneSuLegatura);
    diciBarreSenzaStaffa(s);
    if (const auto senza = ::legatureSenzaCoppia(s.legaturePosate); !senza.empty() && diciLegatureSenzaCoppia)
        diciLegatureSenzaCoppia(senza);
    const DatiCad& cad = *lavoro.datiCad;
    // Its materials are those the run calculated with, whatever another
    // job's run left in the shared archive since.
    const std::unique_ptr<Materiale> materiale = materialeDeiRisultati(lavoro, scelta);
    s.disegnaCartiglio(lavoro.nomeTesto(), lavoro.datiOpzioni ? lavoro.datiOpzioni->norma : 0, materiale.get(),
                       risultati->metodo == kMetodoTensioniAmmissibili);
    s.disegnaScala(0.0, 0.0, cad.scala);
    return 1;
}

std::vector<DisSez::LegaturaPosata> EsecSez::legatureSenzaCoppia(double passoStaffe, std::uint8_t legatureSismiche,
                                                                 double passoLegatureSismico,
                                                                 std::vector<int>* senzaStaffaAnima,
                                                                 std::vector<int>* attraversate) {
    if (!lavoro.formaSez || !lavoro.ferri || !lavoro.datiArma || !lavoro.datiCad) return {};
    // A drawing of its own: the job's drawing keeps its figures and styles,
    // and the schedule the quantities of the last drawing.
    Disegno d(proprietario, nullptr, nullptr, lavoro.datiCad);
    preparaDisegno(d);
    DisSez s(proprietario, d.listaLinee(), d.listaQuote(), d.listaCerchi(), d.listaArchi());
    disegnaSezione(s, passoStaffe, legatureSismiche, passoLegatureSismico, false);
    if (senzaStaffaAnima) *senzaStaffaAnima = s.barreSenzaStaffaAnima;
    if (attraversate) *attraversate = s.barreAttraversate;
    return ::legatureSenzaCoppia(s.legaturePosate);
}

void EsecSez::preparaDisegno(Disegno& d) const {
    const DatiCad& cad = *lavoro.datiCad;
    d.cancella();
    for (const LayerEsecutivo& l : kLayers) {
        const std::string nome = l.nome < 0 ? std::string(l.leader) : nomeLayerEsecutivo(nomiLayer, l.nome);
        const auto c = std::size_t(l.colore);
        d.nuovoLayer(nome.c_str(), Colore(cad.coloriSchermo[c]), cad.coloriDxf[c],
                     l.tipoLinea, l.spessore);
    }
    d.impostaAltezzaTesto(float(cad.altezzaTestoQuote * cad.scala * 0.1));
}

void EsecSez::disegnaSezione(DisSez& s, double passo, std::uint8_t legatureSismiche, double passoLegatureSismico,
                             bool perDistinta) {
    const DatiCad& cad = *lavoro.datiCad;
    s.nomiLayer = nomiLayer;
    if (perDistinta && lavoro.impostazioni != nullptr) s.distintaLavoro = &lavoro.impostazioni->distintaBarre;
    double xmin = 1e6, xmax = -1e6, ymin = 1e6, ymax = -1e6;
    const DatiArma& a = *lavoro.datiArma;
    const Ferri& f = *lavoro.ferri;
    s.disegna(0, 0, lavoro.formaSez, f.numFerri, f.posizioni.data(), f.aree.data(), a.diamStaffe, a.copriferro,
              a.nonArmaTg, a.nStaffeBase, a.nStaffeAlt, a.nStaffeLargAli, a.nStaffeSpesAli, a.nSpillBase,
              a.nSpillAlt, a.nSpillLargAli, a.nSpillSpesAli, a.dispStaffe, a.uncino, a.metSpi, a.formaLeg,
              a.distSpillBase, a.distSpillAlt, a.distSpillLargAli, a.distSpillSpesAli, cad.disegnaStaffe,
              a.spessMinStaffe, legatureSismiche, passoLegatureSismico, &xmin, &xmax, &ymin, &ymax, passo,
              cad.metodoQuotaturaBarre);
}

int EsecBase::estensione(double* xmax, double* ymax, double* xmin, double* ymin) const {
    if (disegno == nullptr) return 0;
    const Disegno& d = *disegno;
    return estensioneFigure(d.quote, d.testiBordo, nullptr, d.linee, d.lineeBordo, d.cerchi, *xmin, *ymin, *xmax,
                            *ymax);
}

int EsecBase::vediEsecutivo(EsecBase* produttore, int) {
    return produttore != nullptr ? produttore->apriEsecutivo() : 1;
}

int EsecBase::apriEsecutivo() {
    if (disegno == nullptr) return 1;
    if (!creaFinestra) {
        funzioneNonDisponibile();
        return 1;
    }
    std::unique_ptr<FinestraEsecutivo> f = creaFinestra(*this);
    if (!f) return 1;
    Disegno& d = *disegno;
    // Whatever happens, nothing keeps pointing at the window once it is gone.
    struct Chiusura {
        EsecBase& e;
        Disegno& d;
        ~Chiusura() {
            d.impostaDispositivo(nullptr);
            e.finestra = nullptr;
        }
    } chiusura{*this, d};
    finestra = f.get();
    d.impostaDispositivo(f->dispositivo());
    inAnteprima = 0;
    if (esegui()) f->mostraModale();
    f.reset();
    if (proprietario != nullptr) proprietario->ridisegna();
    return 1;
}

void EsecBase::chiudiEsecutivo() {
    if (modoVista != nullptr) *modoVista = 1;
    cancellaDisegno();
    if (proprietario != nullptr) proprietario->ridisegna();
}

void EsecBase::impostaArea(const AreaPagina& a) {
    larghezzaStampaMm = a.larghezzaMm;
    altezzaStampaMm = a.altezzaMm;
    larghezzaStampaPx = a.larghezzaPx;
    altezzaStampaPx = a.altezzaPx;
}

int EsecBase::leggiAreaStampa() {
    AreaPagina a;
    if (stampanti == nullptr || !stampanti->areaStampa(a)) return 0;
    impostaArea(a);
    return 1;
}

void EsecBase::adattaPagina() {
    if (disegno == nullptr || !datiCad) return;
    const DatiCad& c = *datiCad;
    disegno->adattaPagina(c.modoOrigine, c.origineX, c.origineY, c.rotazione, larghezzaPagina(c.scala),
                          altezzaPagina(c.scala));
}

int EsecBase::bordoPagina() {
    if (disegno == nullptr || !datiCad) return 1;
    Disegno& d = *disegno;
    const DatiCad& c = *datiCad;
    const int coloreDxf = c.coloriDxf[kVoceTesti];
    d.nuovoLayer(kLayerBordo, kColoreBordo, coloreDxf, 0, 0);
    d.nuovoLayer(kLayerTestoBordo, kColoreTestoBordo, coloreDxf, 0, 0);
    const int larghezza = larghezzaPagina(c.scala);
    const int altezza = altezzaPagina(c.scala);
    d.lineeBordo->setLayerCorrente(kLayerBordo);
    const float hT = float(c.altezzaTestoQuote * 2.5 * c.scala * 0.1);
    d.testiBordo->impostaStile(kLayerTestoBordo, 0.0f, hT, hT, AllineaTesto::Sinistra, AllineaTesto::Basso);
    d.lineeBordo->spostaA(0.0f, 0.0f);
    d.lineeBordo->lineaRelativa(float(larghezza), 0.0f);
    d.lineeBordo->lineaRelativa(0.0f, float(altezza));
    d.lineeBordo->lineaRelativa(float(-larghezza), 0.0f);
    d.lineeBordo->lineaRelativa(0.0f, float(-altezza));
    const std::string etichetta = leggiMessaggio(kChiaveAreaStampabile, larghezzaStampaMm, altezzaStampaMm);
    d.testiBordo->inserisciTestoGiust(0.0f, float(altezza + hT * 0.5), etichetta.c_str(), AllineaTesto::Sinistra);
    return 1;
}

void EsecBase::disegna(const DatiCad* impostazioni) {
    if (disegno == nullptr) {
        errore(kChiaveCreaDisegno);
        return;
    }
    Disegno& d = *disegno;
    if (inAnteprima && d.fdcogl != nullptr && impostazioni != nullptr) {
        // The paper behind the drawing.
        const double x = larghezzaPagina(impostazioni->scala);
        const double y = altezzaPagina(impostazioni->scala);
        d.fdcogl->impostaColorePenna(FiguraOGL::kBianco);
        d.fdcogl->quadrilatero({0, 0, -1}, {x, 0, -1}, {x, y, -1}, {0, y, -1});
    }
    d.disegna(inAnteprima != 0);
}

void EsecBase::rifaiVista() {
    esegui();
    if (inAnteprima) {
        // The page frame after the fit: the fit places the drawing alone, as printing does.
        adattaPagina();
        bordoPagina();
    }
}

void EsecBase::mostraVistaRifatta(bool adatta) {
    rifaiVista();
    if (finestra == nullptr) return;
    if (inAnteprima || adatta) finestra->adattaVista();
    finestra->mostraAnteprima(inAnteprima != 0);
    finestra->ridisegna();
}

void EsecBase::anteprima() {
    if (!leggiAreaStampa()) {
        avviso(kChiaveNessunaStampante);
        return;
    }
    inAnteprima = 1;
    mostraVistaRifatta();
}

void EsecBase::fineAnteprima() {
    inAnteprima = 0;
    leggiAreaStampa();
    esegui();
    if (finestra != nullptr) {
        finestra->mostraAnteprima(false);
        finestra->adattaVista();
        finestra->ridisegna();
    }
}

int EsecBase::opzioniDisegno() {
    if (!finestraOpzioniDisegno || finestraOpzioniDisegno() != 1) return 0;
    if (scriviConfigurazione) scriviConfigurazione();
    cancellaDisegno();
    // The drawing comes back whether or not a printer is there; the
    // preview keeps the page it showed when none answers.
    leggiAreaStampa();
    mostraVistaRifatta();
    return 1;
}

void EsecBase::rotazioneOrigine() {
    if (!finestraRotazioneOrigine || !datiCad) {
        funzioneNonDisponibile();
        return;
    }
    const std::uint8_t tipoFont = datiCad->tipoFont;
    const std::string nomeFont = datiCad->nomeFont;
    if (finestraRotazioneOrigine(*datiCad) != 1) return;
    if (scriviConfigurazione) scriviConfigurazione();
    cancellaDisegno();
    // Regenerated only for a window that shows it: from the main window the
    // layout is taken at the next opening, with no word about missing results.
    if (finestra == nullptr || !leggiAreaStampa()) return;
    // Other fonts give the texts other widths: the view is fitted again, so
    // no label lies beyond the window's edge.
    mostraVistaRifatta(datiCad->tipoFont != tipoFont || datiCad->nomeFont != nomeFont);
}

void EsecBase::esportaDxf() {
    if (disegno == nullptr || proprietario == nullptr) return;
    const RichiestaFile r{leggiMessaggio(kChiaveEsportaDxf), "File Dxf", ".dxf", lavoro.cartella(),
                          nomeLavoro() + ".dxf"};
    std::string scelto;
    if (!proprietario->dialogoSalva(r, scelto) || scelto.empty()) return;
    // The file holds the section in its own coordinates, never the page;
    // the window then shows again what it showed (in preview, the page).
    if (esegui()) disegno->esportaDxf(scelto.c_str(), datiCad ? datiCad->versioneDxf : 2000.0f);
    if (inAnteprima) {
        mostraVistaRifatta();
    } else if (finestra != nullptr) {
        finestra->ridisegna();
    }
}

void EsecBase::disegnaPagina(SuperficieStampa& pagina, int larghezzaVista, int altezzaVista, int larghezzaFinestra,
                             int altezzaFinestra) {
    if (disegno == nullptr) {
        errore(kChiaveCreaDisegno);
        return;
    }
    SuperficieMappata mappata(pagina, MappaPagina(larghezzaVista, altezzaVista, larghezzaFinestra, altezzaFinestra));
    // Dashes as long on the paper as the drawing's scale makes them, as in the DXF file.
    mappata.impostaScalaTratteggio(kScalaTipiLinea * fattoreStampa);
    disegno->stampa(mappata);
}

EsitoStampa EsecBase::eseguiStampa() {
    if (stampanti == nullptr || datiCad == nullptr) return EsitoStampa::Fallita;
    std::unique_ptr<LavoroStampa> lavoro;
    // Closes the abort box and enables the window again on every way out.
    struct Box {
        LavoroStampa* l = nullptr;
        ~Box() {
            if (l != nullptr) l->chiudiBoxInterruzione();
        }
    } box;
    try {
        lavoro = stampanti->dialogoStampa();
        if (!lavoro) return EsitoStampa::Annullata;
        // The page of the printer chosen in the dialog, which is the one printed on.
        const AreaPagina a = lavoro->area();
        if (a.larghezzaMm <= 0 || a.altezzaMm <= 0 || a.larghezzaPx <= 0 || a.altezzaPx <= 0)
            return EsitoStampa::Fallita;
        impostaArea(a);
        esegui();
        adattaPagina();
        box.l = lavoro.get();
        lavoro->apriBoxInterruzione();
        if (!lavoro->iniziaDocumento(kNomeDocumento)) return EsitoStampa::Fallita;
        const float scala = datiCad->scala;
        const int larghezzaFinestra = int(std::trunc(static_cast<long double>(larghezzaStampaMm) * scala * 0.1L * 10));
        const int altezzaFinestra = int(std::trunc(static_cast<long double>(altezzaStampaMm) * scala * 0.1L * 10));
        bool fallita = false, interrotta = false;
        for (int copia = 0; copia < lavoro->copie(); ++copia) {
            if (!lavoro->iniziaPagina()) {
                fallita = true;
                break;
            }
            fattoreStampa = kFattoreStampa;
            disegnaPagina(lavoro->pagina(), larghezzaStampaPx, altezzaStampaPx, larghezzaFinestra, altezzaFinestra);
            if (!lavoro->finePagina()) {
                fallita = true;
                break;
            }
            if (lavoro->interruzioneRichiesta()) {
                interrotta = true;
                break;
            }
        }
        if (fallita || interrotta) {
            lavoro->interrompiDocumento();
            return interrotta ? EsitoStampa::Interrotta : EsitoStampa::Fallita;
        }
        return lavoro->fineDocumento() ? EsitoStampa::Completata : EsitoStampa::Fallita;
    } catch (const std::exception& e) {
        if (lavoro) lavoro->interrompiDocumento();
        errore(kChiaveErroreStampa, testoEccezione(e).c_str());
        return EsitoStampa::Eccezione;
    }
}

int EsecBase::stampaDisegno() {
    if (stampanti == nullptr) {
        funzioneNonDisponibile();
        return 1;
    }
    // A cancelled dialog and a print the user stopped are no errors; an
    // exception has been shown with its own text.
    const EsitoStampa esito = eseguiStampa();
    if (esito == EsitoStampa::Fallita) errore(kChiaveImpossibileStampare);
    // The print fitted the drawing to its page; the window shows again what
    // it showed: the preview's page and frame, or the section as it stands.
    if (esito != EsitoStampa::Annullata) {
        rifaiVista();
        if (finestra != nullptr) finestra->mostraAnteprima(inAnteprima != 0);
    }
    if (finestra != nullptr) {
        finestra->adattaVista();
        finestra->ridisegna();
    }
    return 1;
}

int EsecBase::impostaStampante() {
    if (stampanti == nullptr) {
        funzioneNonDisponibile();
        return 1;
    }
    stampanti->dialogoImpostaStampante();
    // The preview takes the page of the printer now chosen.
    if (leggiAreaStampa()) mostraVistaRifatta();
    return 1;
}
