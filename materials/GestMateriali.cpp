/*
 * Builds the materials archive on its generic archive base. New elements are materials owned by
 * this archive. The job's options pointer is passed to every temporary or seed archive, so their
 * materials default to the job's design code. The job's material choice is kept in step with the
 * archive: a rename of the chosen material moves the choice and marks the job modified, and
 * ricordaStato and ripristinaStato put a remembered name back.
 */
#include "materials/GestMateriali.h"

#include "foundations/ClasseCls.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/UtilFile.h"
#include "materials/DatiMate2.h"
#include "materials/GrigliaArchivio.h"
#include "materials/Materiale.h"

namespace {

constexpr int kChiaveTitolo = 11402;
constexpr int kChiaveSingolare = 11403;
constexpr int kChiavePlurale = 11404;
constexpr int kChiaveNuovo = 11374;
constexpr int kChiaveMaterialeDefault = 10310;
constexpr int kChiaveNome = 10307;
constexpr int kChiaveDescrizione = 10308;
constexpr int kChiaveRinominaAssegnato = 11408;
constexpr int kContestoAiutoMateriali = 122;
const char* const kChiaveFinestraMateriali = "MaterialDimWArch3";
constexpr int kColonneGriglia = 12;
constexpr int kMetodoStatiLimite = 1;

std::string intestazione(const std::string& testo) {
    return "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">" + testo + "</FONT></P>";
}

std::string intestazioneUnita(const char* simbolo, const char* font, const std::string& unita) {
    return std::string("<P align=\"center\"> <FONT face=\"") + font + "\" color=\"clred\">" + simbolo +
           "</FONT><Br> <FONT face=\"Arial\" color=\"clred\">(" + unita + ")</FONT></P>";
}

// Strips every '&' from the table text, so a label written as "&Nome" shows as "Nome" in the grid
// header.
std::string senzaAcceleratore(int chiave) {
    std::string t = caricaStringa(chiave);
    std::erase(t, '&');
    return t;
}

// Writes row 0 of all 12 columns. The unit strings are read at each call, so a grid filled after a
// change of units shows the new ones.
void riempiIntestazioni(GrigliaArchivio& g) {
    const std::string um = umTensione;
    g.cella(0, 0) = intestazione(senzaAcceleratore(kChiaveNome));
    g.cella(1, 0) = intestazione(senzaAcceleratore(kChiaveDescrizione));
    g.cella(2, 0) =
        "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">E</FONT> <Br> <FONT face=\"Arial\" "
        "color=\"clred\">(" +
        um + ")</FONT></P>";
    g.cella(3, 0) = "<P align=\"center\"> <FONT face=\"Symbol\" color=\"clred\">n</FONT></P>";
    g.cella(4, 0) =
        "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">G</FONT> <Br> <FONT face=\"Arial\" "
        "color=\"clred\">(" +
        um + ")</FONT></P>";
    g.cella(5, 0) = std::string(
                        "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">PS</FONT><Br><FONT "
                        "face=\"Arial\" color=\"clred\">(") +
                    umForzaBase + "/m\xB3)</FONT></P>";
    g.cella(6, 0) =
        "<P align=\"center\"> <FONT face=\"Symbol\" color=\"clred\">a</FONT><Br><FONT face=\"Arial\" "
        "color=\"clred\">(1/\xB0"
        "C)</FONT></P>";
    g.cella(7, 0) = intestazione("Cls");
    g.cella(8, 0) = intestazioneUnita("Rck", "Arial", um);
    g.cella(9, 0) = intestazione("Acc.");
    // Columns 10 and 11 switch with metodoCalcolo, and riempiRiga switches the same way, so
    // headers and values stay matched.
    if (metodoCalcolo == kMetodoStatiLimite) {
        g.cella(10, 0) = intestazioneUnita("fck", "Arial", um);
        g.cella(11, 0) = intestazioneUnita("fyk", "Arial", um);
    } else {
        const std::string sigma =
            "<P align=\"center\"> <FONT face=\"Symbol\" color=\"clred\">s</FONT><sub><FONT "
            "face=\"Arial\" color=\"clred\">";
        const std::string coda =
            "</FONT></sub><Br> <FONT face=\"Arial\" color=\"clred\">(" + um + ")</FONT></P>";
        g.cella(10, 0) = sigma + "c" + coda;
        g.cella(11, 0) = sigma + "s" + coda;
    }
}

void riempiRiga(GrigliaArchivio& g, int r, const Materiale& m) {
    g.cella(0, r) = m.nome;
    g.cella(1, r) = m.descrizione;
    g.cella(2, r) = formattaC("%0.1f", tensioneUtenteBase(m.E));
    g.cella(3, r) = formattaC("%0.3f", m.poisson);
    // With GDiverso 0 the shear modulus is derived from E and Poisson's ratio, so the cell shows
    // the formula instead of a number.
    g.cella(4, r) = m.GDiverso ? formattaC("%0.1f", tensioneUtenteBase(m.G)) : std::string("E/2(1+v)");
    g.cella(5, r) = formattaC("%0.1f", forzaUtenteBase(m.pesoSpecifico));
    g.cella(6, r) = formattaC("%0.7g", m.alfaTermico);
    g.cella(7, r) = testoClasseCls(m.classeCls);
    g.cella(8, r) = formattaC("%.1f", tensioneUtente(m.Rck));
    g.cella(9, r) = m.nomeAcciaioBarre();
    if (metodoCalcolo == kMetodoStatiLimite) {
        g.cella(10, r) = formattaC("%6.2f", tensioneUtenteBase(m.fck));
        g.cella(11, r) = formattaC("%8.2f", tensioneUtenteBase(m.fyk));
    } else {
        g.cella(10, r) = formattaC("%6.2f", tensioneUtente(m.tensAmmCls));
        g.cella(11, r) = formattaC("%8.2f", tensioneUtenteBase(m.tensAmmAcc));
    }
}

}  // namespace

GestMateriali::GestMateriali(ServiziProgramma* proprietario) : GestElemArcBaseNew(proprietario) {
    estensione = "mtr";
    titolo = caricaStringa(kChiaveTitolo);
    nomeSingolare = caricaStringa(kChiaveSingolare);
    nomePlurale = caricaStringa(kChiavePlurale);
    didascaliaNuovo = caricaStringa(kChiaveNuovo);
    chiaveFinestra = kChiaveFinestraMateriali;
    contestoAiuto = kContestoAiutoMateriali;
}

std::string GestMateriali::nomeMaterialeDefault() {
    return caricaStringa(kChiaveMaterialeDefault);
}

// The material is built with this archive as its owner, so its constructor's defaults follow this
// archive's opzioni.
ElemBase2* GestMateriali::getNewPoint() {
    return new Materiale(this);
}

// Null both when no element has the name and when the element found is not a material.
Materiale* GestMateriali::cercaMateriale(const std::string& nome) const {
    return dynamic_cast<Materiale*>(cercaPerNome(nome));
}

// The copy shares the job's options, so materials created in it default to the same design code.
std::unique_ptr<GestElemArcBaseNew> GestMateriali::archivioTemporaneo() const {
    auto temporaneo = std::make_unique<GestMateriali>(proprietario);
    temporaneo->opzioni = opzioni;
    return temporaneo;
}

void GestMateriali::ricordaStato() {
    sceltaInMemoria = sceltaLavoro != nullptr;
    if (sceltaLavoro) sceltaRicordata = sceltaLavoro->nomeMateriale;
}

void GestMateriali::ripristinaStato() {
    // Nothing is restored unless a state was remembered, a choice still exists and its name has
    // changed since then; only in that case is the owner marked modified.
    if (!sceltaInMemoria || !sceltaLavoro || sceltaLavoro->nomeMateriale == sceltaRicordata) return;
    sceltaLavoro->nomeMateriale = sceltaRicordata;
    if (proprietario) proprietario->segnaModificato();
}

void GestMateriali::creaMaterialeDefault() {
    const std::string nomeDefault = nomeMaterialeDefault();
    if (cercaPerNome(nomeDefault)) return;
    auto* m = static_cast<Materiale*>(getNewPoint());
    m->impostaDatiDefault();
    m->nome = nomeDefault;
    m->valoriDaNormativa();
    inserisci(m);
}

bool GestMateriali::consentiModifica(const std::string& nome, int modo, const std::string& nuovoNome) {
    // Deletion is refused for the job's material and for the default material. Every other request
    // is allowed, and a rename of the job's material also moves the choice.
    const bool assegnato = sceltaLavoro && nomiUguali(sceltaLavoro->nomeMateriale, nome);
    if (modo == kModificaElimina) return !assegnato && !nomiUguali(nome, nomeMaterialeDefault());
    if (modo == kModificaRinomina && assegnato && !nomiUguali(nome, nuovoNome)) {
        avviso(kChiaveRinominaAssegnato, sceltaLavoro->nomeMateriale.c_str(), nuovoNome.c_str());
        // nomePrecedente keeps the first name only: after renames A to B and then B to C it still
        // holds A.
        if (sceltaLavoro->nomePrecedente.empty()) sceltaLavoro->nomePrecedente = sceltaLavoro->nomeMateriale;
        sceltaLavoro->nomeMateriale = nuovoNome;
        if (proprietario) proprietario->segnaModificato();
    }
    return true;
}

void GestMateriali::riempiGriglia(GrigliaArchivio& griglia) {
    // The grid has one header row plus one row per material, with at least 2 rows so an empty
    // archive still shows a blank row: 3 materials give 4 rows.
    griglia.azzera(kColonneGriglia, std::max(numeroElementi + 1, 2));
    griglia.righeFisse = 1;
    griglia.colonneFisse = 1;
    riempiIntestazioni(griglia);
    int riga = 1;
    for (ElemBase2* el = primo; el; el = el->successivo, ++riga) {
        // IDs are renumbered to list order here, so filling the grid changes every element's ID.
        // idMassimo and the index are then rebuilt to match.
        el->ID_El = riga;
        if (auto* m = dynamic_cast<Materiale*>(el)) riempiRiga(griglia, riga, *m);
    }
    idMassimo = numeroElementi;
    ricostruisciIndice();
}

int GestMateriali::preparaLibreria() {
    if (!proprietario) return -1;
    if (creaCartella(proprietario->cartellaDellaLibreria()) < 0) return -1;
    const std::string libreria = percorsoLibreriaDefault();
    if (!esisteFile(libreria)) {
        // A local seed archive writes a library file holding only the default material. It gets
        // the job's options so the material follows the job's code.
        GestMateriali seme(proprietario);
        seme.opzioni = opzioni;
        seme.creaMaterialeDefault();
        if (seme.salvaArchivio(libreria) != 1) return -1;
    }
    const std::string archivio = percorsoArchivioLibreria();
    // The copy is made only when the archive is missing, so an existing archive is never replaced
    // by the library.
    if (!esisteFile(archivio) && copiaFile(libreria, archivio) != 1) return -1;
    return 1;
}
