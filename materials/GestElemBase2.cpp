/*
 * Keeps an archive's elements in a singly linked list, ordered by name or by ID, with an
 * ID-indexed vector for lookups by ID, and moves them to and from files. caricaArchivio empties
 * the list and asks getNewPoint for each new element. It reads each tagged record in one of three
 * layouts, corrects out-of-range values and refused names, and inserts the element. salvaArchivio
 * writes every element after the current tag. Paths found damaged or refused unread are remembered
 * across loads, so a later save asks before overwriting them. The tagless stream files go through
 * leggiElementi and scriviElementi instead.
 */
#include "materials/GestElemBase2.h"

#include <algorithm>
#include <bit>

#include "foundations/BaseFile.h"
#include "foundations/Cartelle.h"
#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/ErrVirtual.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/SovrascritturaFile.h"
#include "foundations/TabellaStringhe.h"

namespace {

constexpr int kChiaveNomeFileDati = 10579;
constexpr int kChiaveArchivioDanneggiato = 11405;
constexpr int kChiaveSovrascriviDanneggiato = 11406;
constexpr int kChiaveSovrascriviNonLetto = 32269;
constexpr int kChiaveArchivioNonFinito = 29680;
constexpr int kChiaveFuoriCampo = 29503;
constexpr int kChiaveNomiCorretti = 32401;
constexpr int kChiaveNomeCorretto = 32590;  // "'%s' diventa '%s'"
constexpr int kChiaveAltri = 30788;         // "e altre %d"
// The corrections a message names one by one; the rest are counted.
constexpr std::size_t kCorrezioniElencate = 12;

// The tags are written as floats by scriviFloat32, so their bit patterns let a tag read as int32
// be matched without converting it.
constexpr std::uint32_t kBitTagCorrente = std::bit_cast<std::uint32_t>(kTagElementoCorrente);
constexpr std::uint32_t kBitTagPrecedente = std::bit_cast<std::uint32_t>(kTagElementoPrecedente);

// Legacy layouts: 12-character names, spare words, the oldest layout's marker and trailer.
constexpr std::size_t kLarghezzaNomePrec = 13;
constexpr int kInteriIgnoratiPrec = 5;
// In the oldest layout this marker value decides how many spare words follow it.
constexpr std::int32_t kMarcatoreVecchio = 123;
constexpr std::int16_t kTrailerVecchio = 1;

const char* const kSondaCalcoli = "calcoliInProgress.txt";

// A calculation counts as running while this file exists in the program folder; only then does
// insertElID report a non-positive ID.
bool calcoliInCorso(const ServiziProgramma* p) {
    const std::string cartella = p ? p->cartellaDelProgramma() : cartellaProgrammaPredefinita();
    return esisteFile(unisciPercorso(cartella, kSondaCalcoli));
}

}  // namespace

// indice starts with kPassoIndice null slots.
GestElemBase2::GestElemBase2(ServiziProgramma* proprietario)
    : proprietario(proprietario), indice(static_cast<std::size_t>(kPassoIndice), nullptr) {}

GestElemBase2::~GestElemBase2() {
    svuota();
}

// Without an owner the data file name stands alone, relative to the current folder.
std::string GestElemBase2::percorsoPredefinito() const {
    const std::string cartella = proprietario ? proprietario->cartellaDelLavoro() : std::string();
    return cartella + caricaStringa(kChiaveNomeFileDati) + "." + estensione;
}

// --- archive file -------------------------------------------------------

int GestElemBase2::salvaArchivio(const std::string& percorso) {
    const std::string p = percorso.empty() ? percorsoPredefinito() : percorso;
    // Without consent the file is left as it is and 0 is returned.
    if (!consensoSovrascrittura(p)) return 0;
    FileBinario f;
    bool ok = f.apriScrittura(p);
    // ok is not changed inside the loop: when opening fails no element is written, and write
    // errors only show at chiudi.
    for (ElemBase2* el = primo; ok && el; el = el->successivo) {
        f.scriviFloat32(kTagElementoCorrente);
        el->scriviDatiElementoVar(f);
    }
    ok = ok && f.chiudi();
    // On any failure the partial file is abandoned and reported, and both damage marks stay.
    if (!ok) {
        f.abbandona();
        segnalaFileNonScritto(p);
        return 0;
    }
    // A successful save makes the path whole again, so the next save asks no question.
    std::erase(archiviDanneggiati, p);
    std::erase(archiviNonLetti, p);
    return 1;
}

// True unless the last load of this path marked it damaged.
bool GestElemBase2::lettoPerIntero(const std::string& percorso) const {
    return std::find(archiviDanneggiati.begin(), archiviDanneggiati.end(), percorso) == archiviDanneggiati.end();
}

bool GestElemBase2::consensoSovrascrittura(const std::string& percorso) {
    // A path never marked damaged is overwritten without asking.
    if (std::find(archiviDanneggiati.begin(), archiviDanneggiati.end(), percorso) == archiviDanneggiati.end())
        return true;
    const bool nonLetto =
        std::find(archiviNonLetti.begin(), archiviNonLetti.end(), percorso) != archiviNonLetti.end();
    // One refused for its size is asked for as every such file is: a No holds
    // until the program ends.
    if (nonLetto && fileOltreMisura(percorso, kMassimoFileIntero))
        return sovrascritturaConsentita(percorso, kMassimoFileIntero, kChiaveSovrascriviNonLetto);
    // The user is asked with No as the default; the text differs between a file never read and one
    // read with damage.
    return domandaErroreNo(nonLetto ? kChiaveSovrascriviNonLetto : kChiaveSovrascriviDanneggiato,
                           testoDaPercorso(percorso).c_str()) == Id::Yes;
}

int GestElemBase2::caricaArchivio(const std::string& percorso) {
    const std::string p = percorso.empty() ? percorsoPredefinito() : percorso;
    // Loading replaces the whole archive and forgets the name corrections of any earlier load.
    svuota();
    nomiCorretti.clear();
    FileBinario f;
    // An archive larger than any the program writes is refused from its size
    // with the message that names it, and, like one a pipe or a link stands
    // for, is never overwritten without consent.
    std::erase(archiviNonLetti, p);
    // Every job opened reads the archive again: its refusal for its size is
    // said once a run.
    const bool giaSegnalato = rifiutoGiaDetto(p, kMassimoFileIntero);
    // On a refused or failed open nothing is read and -1 is returned. Only a refusal of the
    // content, or one already given this run, marks the path damaged and unread; a file that is
    // simply missing is not marked.
    if (giaSegnalato || !f.apriLettura(p, kMassimoFileIntero)) {
        if (giaSegnalato || f.rifiutatoContenuto()) {
            if (std::find(archiviDanneggiati.begin(), archiviDanneggiati.end(), p) == archiviDanneggiati.end())
                archiviDanneggiati.push_back(p);
            archiviNonLetti.push_back(p);
        }
        return -1;
    }
    // A material value that is not a number never enters the archive: the
    // element holding it is dropped like a damaged one.
    f.richiediValoriFiniti();
    // The result is 0 only when a record is damaged or holds a non-finite value; every other
    // ending, a complete read included, gives -1.
    int risultato = -1;
    bool danneggiato = false;
    // The elements whose values took a default, named in one message.
    std::vector<std::string> fuoriCampo;
    // The elements whose names the rule refuses, entered once every name of
    // the file is known.
    std::vector<ElemBase2*> nomiRifiutati;
    for (;;) {
        // getNewPoint makes an element of the concrete kind; a null ends the read.
        ElemBase2* el = getNewPoint();
        if (!el) break;
        const int r = leggiElementoArchivio(f, *el);
        // A negative result means no further tag could be read, which is the normal end of the
        // file.
        if (r < 0) {
            delete el;
            break;
        }
        // A damaged or non-finite record drops its own element and ends the read; the elements
        // already read stay.
        if (r == 0 || f.valoreNonFinito()) {
            delete el;
            risultato = 0;
            danneggiato = true;
            break;
        }
        // A record cut short still yields its element (the rest keeps its defaults).
        if (!f.buono()) {
            danneggiato = true;
            // A record cut short before its name leaves nothing to insert, so the element is
            // dropped and reading ends.
            if (el->nome.empty()) {
                delete el;
                break;
            }
        }
        // Each entry names the element and its corrected fields, e.g. "'C25': Fcd (0.49 - 980.67
        // N/mm²)".
        if (const std::string campi = el->correggiFuoriCampo(); !campi.empty())
            fuoriCampo.push_back("'" + el->nome + "': " + campi);
        // Valid names go in at once, so the corrections made later can avoid every name already
        // read.
        if (nomeElementoValido(el->nome))
            inserisci(el);
        else
            nomiRifiutati.push_back(el);
    }
    f.chiudi();
    // Refused names are inserted only now, so their corrected forms are checked against all valid
    // names of the file.
    inserisciConNomeCorretto(nomiRifiutati, p);
    if (!fuoriCampo.empty()) {
        std::string elenco;
        for (const std::string& e : fuoriCampo) elenco += (elenco.empty() ? "" : "; ") + e;
        avviso(kChiaveFuoriCampo, testoDaPercorso(p).c_str(), elenco.c_str());
    }
    // The damage mark makes a later save ask first; the error gives the file and how many elements
    // were kept.
    if (danneggiato) {
        if (std::find(archiviDanneggiati.begin(), archiviDanneggiati.end(), p) == archiviDanneggiati.end())
            archiviDanneggiati.push_back(p);
        errore(f.valoreNonFinito() ? kChiaveArchivioNonFinito : kChiaveArchivioDanneggiato,
               testoDaPercorso(p).c_str(), numeroElementi);
    } else {
        // A clean read clears an earlier damage mark for this path.
        std::erase(archiviDanneggiati, p);
    }
    return risultato;
}

void GestElemBase2::inserisciConNomeCorretto(const std::vector<ElemBase2*>& elementi, const std::string& percorso) {
    if (elementi.empty()) return;
    // A name as a message shows it: the bytes of no letter as "?".
    const auto leggibile = [](std::string n) {
        for (char& c : n)
            if (static_cast<unsigned char>(c) < ' ') c = '?';
        return n;
    };
    std::string elenco;
    std::size_t elencati = 0;
    for (ElemBase2* el : elementi) {
        const std::string base = nomeElementoCorretto(el->nome);
        std::string nuovo = base;
        // A clash adds _2, _3 and so on, cutting the base so the name stays within
        // kMaxNomeElemento (29): a 29-character base becomes its first 27 characters plus "_2".
        for (int k = 2; cercaPerNome(nuovo) != nullptr; ++k) {
            const std::string coda = "_" + std::to_string(k);
            nuovo = base.substr(0, kMaxNomeElemento - coda.size()) + coda;
        }
        // The pair of read and given names lets nomeDopoCorrezione map references to the old name
        // onto the new one.
        nomiCorretti.emplace_back(el->nome, nuovo);
        // Only the first 12 corrections are spelled out; with 15 refused names the message ends
        // with the count 3.
        if (++elencati <= kCorrezioniElencate)
            elenco += (elenco.empty() ? "" : "; ") +
                      leggiMessaggio(kChiaveNomeCorretto, leggibile(el->nome).c_str(), nuovo.c_str());
        el->nome = nuovo;
        inserisci(el);
    }
    if (elementi.size() > kCorrezioniElencate)
        elenco += " " + leggiMessaggio(kChiaveAltri, static_cast<int>(elementi.size() - kCorrezioniElencate));
    avviso(kChiaveNomiCorretti, testoDaPercorso(percorso).c_str(), elenco.c_str());
}

// Valid names stay as they are. A name corrected in this load returns the name its element was
// actually given, suffix included; any other invalid name gets the plain correction.
std::string GestElemBase2::nomeDopoCorrezione(const std::string& nome) const {
    if (nomeElementoValido(nome)) return nome;
    for (const auto& [letto, dato] : nomiCorretti)
        if (letto == nome) return dato;
    return nomeElementoCorretto(nome);
}

int GestElemBase2::leggiElementoArchivio(FileBinario& f, ElemBase2& el) {
    // The tag is compared by its bits: the oldest layout has no tag there, so
    // the four bytes are not a number to check.
    std::int32_t tag;
    // When no four bytes are left there is no element, and -1 ends the read.
    if (!f.leggiInt32(tag)) return -1;
    const auto bit = static_cast<std::uint32_t>(tag);
    if (bit == kBitTagCorrente) return el.leggiDatiElementoVar(f);
    if (bit == kBitTagPrecedente) return leggiElementoPrec(f, el);
    // Any other value is taken for the oldest layout.
    return leggiElementoVecchio(f, el);
}

int GestElemBase2::leggiElementoPrec(FileBinario& f, ElemBase2& el) {
    // Previous layout: a 13-byte name field, the ID and five unused words, then the legacy body.
    f.leggiTesto(el.nome, kLarghezzaNomePrec);
    f.leggiInt32(el.ID_El);
    f.salta(kInteriIgnoratiPrec * sizeof(std::int32_t));
    // A header cut short counts as damaged (0).
    if (!f.buono()) return 0;
    // Any non-zero result of the legacy reader becomes 1.
    return el.leggiDatiElementoVar(f, corpoPrecedente) != 0 ? 1 : 0;
}

int GestElemBase2::leggiElementoVecchio(FileBinario& f, ElemBase2& el) {
    // Oldest layout: the body comes first, then the ID, a spare word, the 13-byte name, a marker,
    // one or two spare words and a 16-bit trailer.
    if (el.leggiDatiElementoVar(f, corpoPrecedente) == 0) return 0;
    f.leggiInt32(el.ID_El);
    f.salta(sizeof(std::int32_t));
    f.leggiTesto(el.nome, kLarghezzaNomePrec);
    std::int32_t marcatore = 0;
    f.leggiInt32(marcatore);
    // After marker 123 one spare word follows; after any other value, two.
    f.salta((marcatore == kMarcatoreVecchio ? 1 : 2) * sizeof(std::int32_t));
    std::int16_t trailer = 0;
    if (!f.leggiInt16(trailer)) return 0;
    // The record counts as read only when the trailer is present and equals 1.
    return trailer == kTrailerVecchio ? 1 : 0;
}

// --- stream files -------------------------------------------------------

int GestElemBase2::salvaFile(const std::string& percorso) {
    // Unlike salvaArchivio, this asks no consent and leaves the damage marks alone.
    const std::string p = percorso.empty() ? percorsoPredefinito() : percorso;
    FileBinario f;
    bool ok = f.apriScrittura(p);
    if (ok) {
        scriviElementi(f);
        ok = f.chiudi();
    }
    if (!ok) {
        f.abbandona();
        segnalaFileNonScritto(p);
        return 0;
    }
    return 1;
}

int GestElemBase2::caricaFile(const std::string& percorso) {
    const std::string p = percorso.empty() ? percorsoPredefinito() : percorso;
    FileBinario f;
    // A file that cannot be opened still empties the archive, through leggiElementi(nullptr),
    // which returns -1.
    if (!f.apriLettura(p)) return leggiElementi(nullptr);
    const int r = leggiElementi(&f);
    f.chiudi();
    return r;
}

int GestElemBase2::leggiElementi(FileBinario* f) {
    svuota();
    if (!f) return -1;
    for (;;) {
        ElemBase2* el = getNewPoint();
        if (!el) break;
        // A result of 0 or less from the element discards it and ends the read, without any damage
        // mark.
        if (el->leggiDatiElementoVarNew(*f) <= 0) {
            delete el;
            break;
        }
        inserisci(el);
    }
    // The result is 1 when at least one element was read, -1 otherwise.
    return numeroElementi > 0 ? 1 : -1;
}

int GestElemBase2::scriviElementi(FileBinario& f) {
    for (ElemBase2* el = primo; el; el = el->successivo) el->scriviDatiElementoVarNew(f);
    // A write error of any element shows only in the stream state at the end.
    return f.buono() ? 1 : 0;
}

// --- lookup ---------------------------------------------------------------

ElemBase2* GestElemBase2::cercaPerNome(const std::string& nome) const {
    // Linear search with the case-insensitive comparison; the first match wins.
    for (ElemBase2* el = primo; el; el = el->successivo)
        if (nomiUguali(el->nome, nome)) return el;
    return nullptr;
}

ElemBase2* GestElemBase2::cercaPerID(int id) const {
    // IDs start at 1 and slot id-1 holds the element; checking the stored element's own ID makes a
    // stale slot give null.
    if (id <= 0 || id > idMassimo || static_cast<std::size_t>(id) > indice.size()) return nullptr;
    ElemBase2* el = indice[static_cast<std::size_t>(id - 1)];
    return el && el->ID_El == id ? el : nullptr;
}

ElemBase2* GestElemBase2::elementoInPosizione(int posizione) const {
    if (posizione < 1) return nullptr;
    ElemBase2* el = primo;
    // Positions start at 1 along the list; a position past the end gives null.
    for (int i = 1; el && i < posizione; ++i) el = el->successivo;
    return el;
}

std::vector<std::string> GestElemBase2::nomiElementi() const {
    std::vector<std::string> nomi;
    for (ElemBase2* el = primo; el; el = el->successivo) nomi.push_back(el->nome);
    return nomi;
}

// The base makes no element, so every read loop here stops at once unless a derived class
// overrides this.
ElemBase2* GestElemBase2::getNewPoint() {
    errVirtual("getNewPoint");
    return nullptr;
}

// 0 when no element is current.
int GestElemBase2::getIDCorrente() const {
    return corrente ? corrente->ID_El : 0;
}

// The standard-data hooks only report through errVirtual in the base.
int GestElemBase2::scriviDatiStandard() {
    return errVirtual("scriviDatiStandard");
}

int GestElemBase2::leggiDatiStandard() {
    errVirtual("leggiDatiStandard");
    return 0;
}

int GestElemBase2::controllaStandard() {
    errVirtual("controllaStandard");
    return 0;
}

// --- insertion --------------------------------------------------------------

void GestElemBase2::collegaDopo(ElemBase2* precedente, ElemBase2* el) {
    // nodo pointing to the element itself marks it as linked; inserisci updates the index only
    // then.
    el->nodo = el;
    if (precedente) {
        el->successivo = precedente->successivo;
        precedente->successivo = el;
    } else {
        el->successivo = primo;
        primo = el;
    }
}

// New elements take the next free ID, so that no two linked elements share one.
void GestElemBase2::contaNuovo(ElemBase2* el) {
    // The new ID is one above both the count and the highest ID: with 3 elements and highest ID 7
    // the new one gets 8; on an empty list, where idMassimo may be 0 or -1, it gets 1.
    el->ID_El = std::max(numeroElementi, idMassimo) + 1;
    idMassimo = std::max(idMassimo, el->ID_El);
    ++numeroElementi;
}

int GestElemBase2::inserisci(ElemBase2* el) {
    int r = 1;
    // Name order gives a fresh ID; ID order keeps the ID the element brings and refuses one of 0
    // or less.
    if (ordinatoPerNome)
        inserisciPerNome(el);
    else
        r = insertElID(el);
    // A refused element is never linked, so its nodo stays as it was and the index is not touched.
    if (el->nodo) aggiornaIndice(el);
    return r;
}

int GestElemBase2::inserisciPerNome(ElemBase2* el) {
    ElemBase2* precedente = nullptr;
    // The walk stops at the first name not sorting before the new one, so an equal name goes in
    // front of the existing ones.
    for (ElemBase2* c = primo; c && confrontaNomi(c->nome, el->nome) < 0; c = c->successivo) precedente = c;
    collegaDopo(precedente, el);
    contaNuovo(el);
    return 1;
}

int GestElemBase2::inserisciDopo(ElemBase2* el, const std::string& nome) {
    ElemBase2* precedente = cercaPerNome(nome);
    // An unknown name appends at the end of the list, or makes the element the first one of an
    // empty list.
    if (!precedente)
        for (precedente = primo; precedente && precedente->successivo; precedente = precedente->successivo) {
        }
    collegaDopo(precedente, el);
    contaNuovo(el);
    // This links and numbers the element wherever it is asked, whatever order the archive keeps.
    aggiornaIndice(el);
    return 1;
}

int GestElemBase2::insertElID(ElemBase2* el) {
    if (el->ID_El <= 0) {
        // A non-positive ID is refused with 0; the internal error is reported only while a
        // calculation runs.
        if (calcoliInCorso(proprietario)) segnalaErrore(0, "node->ID_El<=0 GestElemBase2::insertElID");
        return 0;
    }
    ElemBase2* precedente = nullptr;
    // The element goes before the first one with an equal or higher ID, so a duplicate ID lands in
    // front.
    for (ElemBase2* c = primo; c && c->ID_El < el->ID_El; c = c->successivo) precedente = c;
    collegaDopo(precedente, el);
    idMassimo = std::max(idMassimo, el->ID_El);
    ++numeroElementi;
    return 1;
}

void GestElemBase2::aggiornaIndice(ElemBase2* el) {
    // The index is kept while its capacity covers idMassimo and exceeds it by at most two steps:
    // with a step of 10 and idMassimo 5, any capacity from 5 to 25 is kept.
    const bool capienzaGiusta = capacitaIndice >= idMassimo && capacitaIndice <= idMassimo + 2 * passoIndice;
    if (!indice.empty() && capienzaGiusta) {
        if (el->ID_El >= 1 && el->ID_El <= capacitaIndice)
            indice[static_cast<std::size_t>(el->ID_El - 1)] = el;
        return;
    }
    ricostruisciIndice();
}

void GestElemBase2::ricostruisciIndice() {
    // The index is rebuilt to the highest ID plus one step, then refilled from the list; a
    // negative idMassimo counts as 0.
    capacitaIndice = std::max(idMassimo, 0) + passoIndice;
    indice.assign(static_cast<std::size_t>(capacitaIndice), nullptr);
    for (ElemBase2* c = primo; c; c = c->successivo)
        if (c->ID_El >= 1 && c->ID_El <= capacitaIndice) indice[static_cast<std::size_t>(c->ID_El - 1)] = c;
}

// --- deletion ---------------------------------------------------------------

bool GestElemBase2::eliminaPerNome(const std::string& nome) {
    // This takes an exact, case-sensitive match, unlike cercaPerNome.
    for (ElemBase2* el = primo; el; el = el->successivo)
        if (el->nome == nome) return eliminaElemento(el);
    return false;
}

bool GestElemBase2::eliminaElemento(ElemBase2* el) {
    ElemBase2* precedente = nullptr;
    ElemBase2* c = primo;
    while (c && c != el) {
        precedente = c;
        c = c->successivo;
    }
    if (!c) return false;
    (precedente ? precedente->successivo : primo) = el->successivo;
    el->preEliminazione();
    // The index slot is cleared only while it still points to this element.
    if (el->ID_El >= 1 && static_cast<std::size_t>(el->ID_El) <= indice.size() &&
        indice[static_cast<std::size_t>(el->ID_El - 1)] == el)
        indice[static_cast<std::size_t>(el->ID_El - 1)] = nullptr;
    if (corrente == el) corrente = nullptr;
    // The highest ID is recomputed only when the deleted element held it; on a list left empty it
    // becomes -1.
    const bool eraMassimo = el->ID_El == idMassimo;
    delete el;
    if (eraMassimo) ricalcolaIdMassimo();
    --numeroElementi;
    return true;
}

void GestElemBase2::ricalcolaIdMassimo() {
    idMassimo = -1;
    for (ElemBase2* c = primo; c; c = c->successivo) idMassimo = std::max(idMassimo, c->ID_El);
}

void GestElemBase2::svuota() {
    while (primo) {
        ElemBase2* el = primo;
        primo = el->successivo;
        delete el;
    }
    // The index slots are cleared but its size is kept.
    std::fill(indice.begin(), indice.end(), nullptr);
    corrente = nullptr;
    numeroElementi = 0;
    idMassimo = 0;
}

// --- moving -----------------------------------------------------------------

void GestElemBase2::scambiaContenuti(ElemBase2* a, ElemBase2* b) {
    // The swap passes through a temporary element of the concrete kind and copies data and names
    // only, so each node keeps its ID and index slot while its contents move.
    ElemBase2* temp = getNewPoint();
    if (!temp) return;
    temp->copiaDatiElemento(*b);
    temp->nome = b->nome;
    b->copiaDatiElemento(*a);
    b->nome = a->nome;
    a->copiaDatiElemento(*temp);
    a->nome = temp->nome;
    delete temp;
}

void GestElemBase2::spostaGiu(int posizione) {
    // Positions start at 1, and the last element cannot move down.
    if (numeroElementi <= 1 || posizione < 1 || posizione >= numeroElementi) return;
    ElemBase2* sopra = elementoInPosizione(posizione);
    if (sopra && sopra->successivo) scambiaContenuti(sopra, sopra->successivo);
}

void GestElemBase2::spostaSu(int posizione) {
    // The first element cannot move up; position p swaps with p-1.
    if (numeroElementi <= 1 || posizione <= 1 || posizione > numeroElementi) return;
    ElemBase2* sopra = elementoInPosizione(posizione - 1);
    if (sopra && sopra->successivo) scambiaContenuti(sopra, sopra->successivo);
}
