#include "frame/Quarvo2Base.h"

#include <cstdio>
#include <string>
#include <vector>

#include "drawings/Disegno.h"
#include "drawings/EsecSez.h"
#include "engine/ImprontaRisultati.h"
#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/SovrascritturaFile.h"
#include "foundations/NonDisponibile.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/UtilFile.h"
#include "frame/Calcoli.h"
#include "frame/CommonQvoDrv.h"
#include "frame/ConfigQuarvo.h"
#include "frame/ControlliCalcolo.h"
#include "model/CopriferroMassimo.h"
#include "frame/FileLavoro.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/MaterialeLavoro.h"
#include "model/DatiArma.h"
#include "model/DatiCad.h"
#include "model/DatiOpzioni.h"
#include "model/DatiPrez.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "reports/OutSezRtfS.h"

namespace {
constexpr int kCapacitaSoll = 5000;
// The V's tie rows laid round no pair of bars of their own.
constexpr int kChiaveLegatureVSenzaCoppia = 32467;
constexpr int kChiaveDatiNonInseriti = 20144;
// "the results belong to the data as they were before the reader corrected them".
constexpr int kChiaveRisultatiPrimaDellaCorrezione = 32444;
// "the results were calculated with the material as it was: it has changed since".
constexpr int kChiaveMaterialeCambiato = 32697;
// The names of the data the messages on the job data file speak of.
constexpr int kChiaveNomeCombinazioni = 29506;
constexpr int kChiaveNomeBarre = 29507;
constexpr int kChiaveNomeRegole = 29509;
constexpr int kChiaveNomeOpzioni = 29510;
constexpr int kChiaveNomePrezzi = 29511;
constexpr int kChiaveNomeMateriale = 29512;
constexpr int kChiaveNomeSezione = 31682;
constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveCongiunzione = 31715;  // "e"

// "a, b e c".
std::string elenco(const std::vector<std::string>& voci) {
    std::string testo;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (i > 0) testo += i + 1 < voci.size() ? ", " : " " + caricaStringa(kChiaveCongiunzione) + " ";
        testo += voci[i];
    }
    return testo;
}

constexpr int kChiaveFuoriCampo = 29503;
constexpr int kChiaveDatiOltreLimiti = 32266;

std::string unisci(const std::vector<std::string>& voci, const char* separatore) {
    std::string testo;
    for (const std::string& v : voci) testo += (testo.empty() ? "" : separatore) + v;
    return testo;
}

// A record's data that took their defaults, after the record's name:
// "le opzioni di calcolo (normativa tecnica, tipo di trave)".
void aggiungiPredefiniti(std::vector<std::string>& voci, int chiaveRecord, const std::vector<int>& nomi) {
    if (nomi.empty()) return;
    std::string dati;
    for (int chiave : nomi) dati += (dati.empty() ? "" : ", ") + caricaStringa(chiave);
    voci.push_back(caricaStringa(chiaveRecord) + " (" + dati + ")");
}
}

// Every stored value of the job's data objects.
struct Quarvo2Base::CopiaDatiLavoro {
    struct Soll {
        std::int32_t conTaglio, conTorsione, numComb;
        std::vector<double> n, mx, my, tx, ty, mt;
    };
    std::int32_t numFerri = 0;
    std::vector<PuntoSez> posizioni;
    std::vector<double> aree;
    DatiFormaSez forma;
    std::vector<Soll> soll;
    ValoriOpzioni opzioni;
    std::int32_t r1 = 0;
    double r2 = 0, r3 = 0, r4 = 0;
    ValoriArma arma;
    ValoriPrez prezzi;
    std::string nomeMateriale;
    std::string autore, note;
    std::array<int, 3> dataProgrammaLavoro{};
    std::array<int, 4> versioneLavoro{};
    std::array<int, 6> dataSalvataggio{};
};

Quarvo2Base::Quarvo2Base() : comandi(std::make_unique<CommonQvoDrv>(this)) {
    lavoro.impostazioni = this;
    lavoro.cartellaLavoro = &cartellaLavoro;
    lavoro.nomeLavoro = &nomeLavoro;
}

Quarvo2Base::~Quarvo2Base() { distruggiOggettiLavoro(); }

void Quarvo2Base::creaOggettiLavoro() {
    // Objects of an earlier call go first, in their own order: replacing them
    // one by one would free the materials archive while the old material
    // choice still refers to it.
    distruggiOggettiLavoro();
    datiCad = std::make_unique<DatiCad>(this, 1);
    formaSez = std::make_unique<FormaSez>(this, "", "sez");
    sollSlu = std::make_unique<DatiSoll>(this, 1, 1, kCapacitaSoll);
    sollRare = std::make_unique<DatiSoll>(this, 0, 0, kCapacitaSoll);
    sollFreq = std::make_unique<DatiSoll>(this, 0, 0, kCapacitaSoll);
    sollQPerm = std::make_unique<DatiSoll>(this, 0, 0, kCapacitaSoll);
    datiOpzioni = std::make_unique<DatiOpzioni>(this);
    materiali = std::make_unique<GestMateriali>(this);
    materiali->opzioni = datiOpzioni.get();
    datiMate = std::make_unique<DatiMate2>(this, materiali.get());
    datiArma = std::make_unique<DatiArma>(this);
    ferri = std::make_unique<Ferri>(formaSez.get(), &datiArma->copriferro, &datiArma->diamMaggiori, &vediNumBarre,
                                    &vediDiametri, &vediCoordBarre);
    ferri->regole = datiArma.get();
    datiPrez = std::make_unique<DatiPrez>(this);
    lavoro = DatiLavoro{formaSez.get(), ferri.get(), datiArma.get(), datiOpzioni.get(), sollSlu.get(), sollRare.get(),
                        sollFreq.get(), sollQPerm.get(), materiali.get(), datiMate.get(), datiPrez.get(),
                        datiCad.get(), this, &cartellaLavoro, &nomeLavoro};
    disegno = std::make_unique<Disegno>(this, nullptr, nullptr, datiCad.get());
    esecSez = std::make_unique<EsecSez>(this, lavoro, disegno.get(), &modoRidisegno);
    esecSez->datiCad = datiCad.get();
    esecSez->modoVista = &modoVista;
    esecSez->nomiLayer = &nomiLayer;
    esecSez->letturaRisultati = this;
    esecSez->controllaDati = [this] { return controllaDatiDisegno(*this); };
    esecSez->diciLegatureSenzaCoppia = [this](const std::vector<DisSez::LegaturaPosata>& legature) {
        avviso(kChiaveLegatureVSenzaCoppia, elencoLegatureSenzaCoppia(*this, legature).c_str());
    };
    esecSez->finestraOpzioniDisegno = [this] { return apriEditore(EditoreDati::OpzioniDisegno); };
    esecSez->scriviConfigurazione = [this] { scriviConfig(); };
    outSez = std::make_unique<OutSezRtfS>(lavoro, this, this, esecSez.get(), &modoVista, &tipoEditor);
    outSez->controllaDati = [this] { return controllaDatiRisultati(*this); };
    outSez->controllaDatiDistinta = [this] { return controllaDatiDistinta(*this); };
}

void Quarvo2Base::distruggiOggettiLavoro() {
    // The reverse of the order of creation: every object goes before the
    // objects it refers to (the report writer and the drawings before the
    // data, the bars before the outline and the rules, the material choice
    // before the materials archive).
    lavoro = DatiLavoro{};
    lavoro.impostazioni = this;
    lavoro.cartellaLavoro = &cartellaLavoro;
    lavoro.nomeLavoro = &nomeLavoro;
    outSez.reset();
    esecSez.reset();
    disegno.reset();
    datiPrez.reset();
    ferri.reset();
    datiArma.reset();
    datiMate.reset();
    materiali.reset();
    datiOpzioni.reset();
    sollQPerm.reset();
    sollFreq.reset();
    sollRare.reset();
    sollSlu.reset();
    formaSez.reset();
    datiCad.reset();
}

void Quarvo2Base::cancellaRisultati() { comandi->cancellaRisultati(); }

bool Quarvo2Base::caricaRisultatiDelLavoro(RisulSez2& r, SceltaCalcolo* scelta, bool* vettori,
                                           bool* rifiutoDetto, std::string* motivoVettori) {
    bool detto = false;
    bool materialeCambiato = false;
    if (caricaRisultatiLavoro(lavoro, r, scelta, vettori, &detto, motivoVettori, &materialeCambiato)) return true;
    if (!detto && avvisoMaterialeDeiRisultati(materialeCambiato)) detto = true;
    // The results of the data as the file held them, before the reader
    // corrected them: said as such, never as results not yet calculated.
    if (!detto && datiCorrettiInLettura && risultatiDiAltriDati(lavoro)) {
        avviso(kChiaveRisultatiPrimaDellaCorrezione, testoDaPercorso(cartellaLavoro + "risult.ris").c_str());
        detto = true;
    }
    if (rifiutoDetto) *rifiutoDetto = detto;
    return false;
}

bool Quarvo2Base::avvisoMaterialeDeiRisultati(bool valoriCambiati) {
    if (cartellaLavoro.empty() || !datiMate) return false;
    std::string nome;
    if (valoriCambiati || risultatiDiMaterialeCambiato(lavoro))
        nome = datiMate->nomeMateriale;
    else if (risultatiDelNomeMateriale(lavoro, datiMate->nomePrecedente))
        nome = datiMate->nomePrecedente;
    else
        return false;
    avviso(kChiaveMaterialeCambiato, nome.c_str());
    return true;
}

std::vector<std::string> Quarvo2Base::fileNonArchiviati() const {
    if (cartellaLavoro.empty()) return {};
    return risultatiNonDelFileDati(cartellaLavoro, cartellaLavoro + caricaStringa(kChiaveNomeFileDati) + estDati,
                                   dimensioneMassimaFileDati());
}

bool Quarvo2Base::salvaLavoro() {
    if (!cartellaLavoroAmmessa(cartellaLavoro, kChiaveCartellaLavoroNonUsata)) return false;
    rimuoviTemporaneiOrfani(cartellaLavoro);
    return comandi->salvaLavoro();
}

int Quarvo2Base::caricaLavoro() {
    datiCorrettiInLettura = false;
    rimuoviTemporaneiOrfani(cartellaLavoro);
    const int r = comandi->caricaLavoro();
    if (r > 0 && !cartellaVistaNuova.empty() && cartellaVistaNuova == cartellaLavoro) scriviVistaSezione();
    cartellaVistaNuova.clear();
    return r;
}

void Quarvo2Base::scriviDati(FileBinario& f) { scriviDatiLavoro(lavoro, f); }

// A record refused by its reader refuses the whole job (0), and so does a file
// that ends inside a record or before the tail its layout declares: the job is
// damaged, and a job half read would pass changed design data for the saved
// ones. The layouts of older versions load: the data they did not hold (the
// material choice of the files that ended right after the prices or carried
// no tail marker, the options and rules their records' versions lacked) take
// their defaults, and one box names them.
int Quarvo2Base::leggiDati(FileBinario& f) {
    // The values the readers replace are named once, for the whole file.
    std::vector<std::string> fuoriCampo;
    f.fuoriCampo = &fuoriCampo;
    bool senzaMateriale = false;
    const int letto = leggiRecordDati(f, senzaMateriale);
    f.fuoriCampo = nullptr;
    if (letto == 0) return 0;
    datiCorrettiInLettura = !fuoriCampo.empty();
    const std::string file = testoDaPercorso(f.percorso());
    if (!fuoriCampo.empty()) avviso(kChiaveFuoriCampo, file.c_str(), unisci(fuoriCampo, "; ").c_str());
    // Bars and loads beyond the bounds of a section have no default: kept,
    // so that they can be mended, they are named now and refused by the
    // checks before a calculation until they are.
    if (const std::string oltre = datiOltreLimiti(*this); !oltre.empty())
        avviso(kChiaveDatiOltreLimiti, file.c_str(), oltre.c_str());
    std::vector<std::string> predefiniti;
    if (senzaMateriale) predefiniti.push_back(caricaStringa(kChiaveNomeMateriale));
    aggiungiPredefiniti(predefiniti, kChiaveNomeOpzioni, datiOpzioni->predefinitiDaVersione);
    aggiungiPredefiniti(predefiniti, kChiaveNomeRegole, datiArma->predefinitiDaVersione);
    if (!predefiniti.empty()) {
        datiCorrettiInLettura = true;
        avviso(kChiaveVersionePrecedente, file.c_str(), elenco(predefiniti).c_str());
    }
    // The job opens, so that the cover can be mended; the calculation refuses it until then.
    double massimo = 0.0;
    if (!copriferroAmmesso(datiArma->copriferro, *formaSez, massimo))
        avviso(kChiaveCopriferroTroppoGrandeLettura, datiArma->copriferro, massimo);
    return 1;
}

int Quarvo2Base::leggiRecordDati(FileBinario& f, bool& senzaMateriale) {
    int dove = 0;  // the data the file ends inside (key of its name)
    const auto leggiRecord = [&f, &dove](int chiaveNome, const auto& leggi) {
        leggi();
        if (!dove && f.troncato()) dove = chiaveNome;
    };
    leggiRecord(kChiaveNomeBarre, [this, &f] { ferri->leggi(f); });
    leggiRecord(kChiaveNomeSezione, [this, &f] { formaSez->leggi(f); });
    for (DatiSoll* s : insiemiSoll()) leggiRecord(kChiaveNomeCombinazioni, [s, &f] { s->leggi(f); });
    leggiRecord(kChiaveNomeMateriale, [this, &f] { datiMate->leggiBloccoPrec(f); });
    leggiRecord(kChiaveNomeOpzioni, [this, &f] { datiOpzioni->leggi(f); });
    leggiRecord(kChiaveNomeRegole, [this, &f] { datiArma->leggi(f); });
    leggiRecord(kChiaveNomePrezzi, [this, &f] { datiPrez->leggi(f); });
    senzaMateriale = !dove && f.allaFine();
    if (!dove && !senzaMateriale) {
        double marca = 0;
        leggiRecord(kChiaveNomeMateriale, [&f, &marca] {
            f.salta(CodaDatiLavoro::kRiservatiInteri * 4 + CodaDatiLavoro::kRiservatiReali * 8);
            f.leggiFloat64(marca);
        });
        // Without the marker the material choice keeps its reset value.
        senzaMateriale = !dove && marca != CodaDatiLavoro::kMarca;
        if (!dove && !senzaMateriale) {
            leggiRecord(kChiaveNomeMateriale, [this, &f] {
                f.int32();
                datiMate->leggi(f);
            });
        }
    }
    if (f.rifiutatoContenuto()) return 0;
    if (dove) {
        errore(kChiaveFileDanneggiato, testoDaPercorso(f.percorso()).c_str(), caricaStringa(dove).c_str());
        return 0;
    }
    return 1;
}

void Quarvo2Base::copiaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine) {
    comandi->copiaLavoro(cartellaOrigine, nomeOrigine);
}

void Quarvo2Base::conservaDatiLavoro() {
    if (!ferri || !formaSez || !datiOpzioni || !datiArma || !datiPrez || !datiMate) {
        copiaDati.reset();
        return;
    }
    auto c = std::make_unique<CopiaDatiLavoro>();
    c->numFerri = ferri->numFerri;
    c->posizioni = ferri->posizioni;
    c->aree = ferri->aree;
    c->forma = *formaSez;
    for (DatiSoll* s : insiemiSoll())
        c->soll.push_back({s->conTaglio, s->conTorsione, s->numComb, s->n, s->mx, s->my, s->tx, s->ty, s->mt});
    c->opzioni = *datiOpzioni;
    c->r1 = datiOpzioni->r1;
    c->r2 = datiOpzioni->r2;
    c->r3 = datiOpzioni->r3;
    c->r4 = datiOpzioni->r4;
    c->arma = *datiArma;
    c->prezzi = *datiPrez;
    c->nomeMateriale = datiMate->nomeMateriale;
    c->autore = autore;
    c->note = note;
    c->dataProgrammaLavoro = dataProgrammaLavoro;
    c->versioneLavoro = versioneLavoro;
    c->dataSalvataggio = dataSalvataggio;
    copiaDati = std::move(c);
}

void Quarvo2Base::scartaDatiConservati() { copiaDati.reset(); }

bool Quarvo2Base::ripristinaDatiLavoro() {
    if (!copiaDati) return false;
    const std::unique_ptr<CopiaDatiLavoro> c = std::move(copiaDati);
    ferri->numFerri = c->numFerri;
    ferri->posizioni = c->posizioni;
    ferri->aree = c->aree;
    static_cast<DatiFormaSez&>(*formaSez) = c->forma;
    const auto insiemi = insiemiSoll();
    for (std::size_t i = 0; i < insiemi.size(); ++i) {
        DatiSoll& s = *insiemi[i];
        const CopiaDatiLavoro::Soll& d = c->soll[i];
        s.conTaglio = d.conTaglio;
        s.conTorsione = d.conTorsione;
        s.numComb = d.numComb;
        s.n = d.n;
        s.mx = d.mx;
        s.my = d.my;
        s.tx = d.tx;
        s.ty = d.ty;
        s.mt = d.mt;
    }
    static_cast<ValoriOpzioni&>(*datiOpzioni) = c->opzioni;
    datiOpzioni->r1 = c->r1;
    datiOpzioni->r2 = c->r2;
    datiOpzioni->r3 = c->r3;
    datiOpzioni->r4 = c->r4;
    static_cast<ValoriArma&>(*datiArma) = c->arma;
    static_cast<ValoriPrez&>(*datiPrez) = c->prezzi;
    datiMate->nomeMateriale = c->nomeMateriale;
    autore = c->autore;
    note = c->note;
    dataProgrammaLavoro = c->dataProgrammaLavoro;
    versioneLavoro = c->versioneLavoro;
    dataSalvataggio = c->dataSalvataggio;
    return true;
}

void Quarvo2Base::eliminaLavoro(const std::string& fileLavoro) { comandi->cancellaLavoro(fileLavoro); }

int Quarvo2Base::apriEditore(EditoreDati) {
    funzioneNonDisponibile();
    return 0;
}

int Quarvo2Base::eseguiCalcolo() { return ::eseguiCalcolo(*this); }

void Quarvo2Base::inputInSuccessione(int passo) {
    // A modeless section or bar editor continues the chain from its close.
    if (passo == 0) {
        inSuccessione = 1;
        apriEditore(EditoreDati::Opzioni);
        apriEditore(EditoreDati::Materiale);
        apriEditore(EditoreDati::Forma);
        if (editoreModeless(EditoreDati::Forma)) return;
        passo = 1;
    }
    if (passo == 1) {
        apriEditore(EditoreDati::Arma);
        apriEditore(EditoreDati::Ferri);
        if (editoreModeless(EditoreDati::Ferri)) return;
    }
    inSuccessione = 0;
    apriEditore(EditoreDati::Sollecitazioni);
    apriEditore(EditoreDati::Prezzi);
    aggiornaComandi();
    if (calcoloInSuccessione) {
        apriEditore(EditoreDati::MenuCalcoli);
        calcoloInSuccessione = 0;
    }
}

std::array<DatiSoll*, 4> Quarvo2Base::insiemiSoll() const {
    return {sollSlu.get(), sollRare.get(), sollFreq.get(), sollQPerm.get()};
}

namespace {
const char* const kNomeVista = "dati";  // the view file "dati.vst" of the work folder
constexpr int kAdattaFinestra = 2;      // redraw mode: fit the window to the section
}  // namespace

void Quarvo2Base::inizializzaLavoro() {
    modoRidisegno = 2;
    bool vistaNuova = false;
    if (fdc) {
        fdc->inputAttivo = 0;
        fdc->nomeVista = "vista3d";
        if (fdc->leggiVista(cartellaLavoro, kNomeVista) <= 0) {
            impostaVistaSezione();
            vistaNuova = true;
        }
    }
    cartellaLibreria = cartellaProgramma + "Library/";
    creaPercorso(cartellaLibreria);
    if (materiali) {
        materiali->preparaLibreria();
        materiali->svuota();
        materiali->caricaArchivio(percorsoArchivioMateriali());
        materiali->creaMaterialeDefault();
    }
    azzeraDati();
    modoVista = 1;
    // The view file of a job without one holds the window of its section: of
    // the reset outline now, of the job's own when it loads (caricaLavoro).
    cartellaVistaNuova.clear();
    if (vistaNuova) {
        scriviVistaSezione();
        cartellaVistaNuova = cartellaLavoro;
    }
}

void Quarvo2Base::scriviVistaSezione() {
    if (!fdc) return;
    if (formaSez) formaSez->adattaVista(kAdattaFinestra);
    fdc->scriviVista(cartellaLavoro, kNomeVista);
}

std::string Quarvo2Base::percorsoArchivioMateriali() const {
    return materiali ? materiali->percorsoArchivioLibreria() : std::string();
}

bool Quarvo2Base::controllaPrimaDelCalcolo() {
    const bool r = comandi->controllaDatiCalcolo();
    return controlliMetodoENorma(*this, r);
}

bool Quarvo2Base::controllaPrimaDelDominio() {
    if (!lavoroPresente) {
        errore(kChiaveDatiNonInseriti);
        return false;
    }
    if (!cartellaLavoroAmmessa(cartellaLavoro, kChiaveCartellaLavoroNonUsata)) return false;
    if (!controllaValoriFiniti(*this)) return false;
    if (!controllaContornoELimiti(*this)) return false;
    if (!controllaBarreNelCalcestruzzo(*this)) return false;
    if (!controllaBarreSovrapposte(*this)) return false;
    if (!controllaCopriferro(*this)) return false;
    if (!controllaMaterialeSostituito(*this) || !controllaMateriale(*this)) return false;
    if (!controlliMetodoENorma(*this, true)) return false;
    // The viewers calculate with the material as the archive holds it now:
    // the stored results of another state of it are said stale first.
    avvisoMaterialeDeiRisultati();
    return true;
}

Materiale* Quarvo2Base::materialeLavoro() const { return ::materialeLavoro(lavoro); }

void Quarvo2Base::azzeraDati() {
    lavoroPresente = 1;
    azzeraInfoLavoro();
    if (datiOpzioni) datiOpzioni->inizializza();
    if (ferri) ferri->inizializza();
    if (formaSez) formaSez->inizializza();
    for (DatiSoll* s : {sollSlu.get(), sollRare.get(), sollFreq.get(), sollQPerm.get()})
        if (s) s->azzera();
    if (datiMate) datiMate->inizializza();
    if (datiArma) datiArma->inizializza();
    if (datiPrez) datiPrez->inizializza();
}

int Quarvo2Base::codiceNormativa() { return datiOpzioni ? datiOpzioni->norma : 0; }

// Old material records carry their code; the job takes it and counts as modified.
void Quarvo2Base::impostaCodiceNormativa(int codice) {
    if (!datiOpzioni || datiOpzioni->norma == codice) return;
    datiOpzioni->norma = codice;
    segnaModificato();
}

void Quarvo2Base::configDefault() { ConfigQuarvo(*this).impostaDefault(); }

bool Quarvo2Base::leggiConfig() { return ConfigQuarvo(*this).leggi(fileConfig) == 1; }

bool Quarvo2Base::scriviConfig() {
    return sovrascritturaConsentita(fileConfig, kMassimoFileConfig) && ConfigQuarvo(*this).scrivi(fileConfig);
}

void Quarvo2Base::applicaConfig() {
    impostaEtichetteUnita();
    abilitaComandiMetodo();
    impostaTimerBackup(intervalloAutosaveMs(minutiAutosave));
}

// The settings dialogs one after another, then the file is written.
void Quarvo2Base::configInSuccessione() {
    if (comandi) {
        comandi->opzioniInSuccessione();
        return;
    }
    apriEditore(EditoreDati::OpzioniDisegno);
    scriviConfig();
}

void Quarvo2Base::parametriVisibilita() {
    if (apriEditore(EditoreDati::ParametriVisibilita) != 1) return;
    scriviConfig();
    aggiornaPannello();
    FormResize();
    ridisegna();
}

ContestoVisualizzatore Quarvo2Base::contestoVisualizzatori() {
    ContestoVisualizzatore c;
    c.servizi = this;
    c.lavoro = &lavoro;
    c.dominio = &dominio;
    c.puntiDominio = &puntiDominio;
    c.estDati = estDati;
    c.calcolaDominio = [this](int sistema, int numMeridiani, int puntiPerCampo, int& punti, GrigliaPunti& griglia,
                              GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni) {
        return eseguiCalcoloDominio(*this, sistema, numMeridiani, puntiPerCampo, punti, griglia, grigliaAux, azioni);
    };
    c.calcolaMomCurv = [this](int sistema, int puntiPerCampo, int& punti, GrigliaPunti& griglia,
                              GrigliaPunti& grigliaAux, AzioniVisualizzatore& azioni,
                              std::vector<CurvaMomCurv>* curve) {
        return eseguiCalcoloMomCurv(*this, sistema, puntiPerCampo, punti, griglia, grigliaAux, azioni, curve);
    };
    return c;
}
