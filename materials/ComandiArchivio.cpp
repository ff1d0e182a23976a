/*
 * Commands for editing an archive of elements held by a GestElemArcBaseNew: new, edit, duplicate,
 * rename, delete, move, export, import, open, save and undo. The constructor writes a backup copy
 * of the archive and records its state; annullaModifiche reloads both, and the destructor deletes
 * the copy. Names, files and the import window come from the RispondenteArchivio, and
 * confirmations and errors come from the message functions. chiediNome checks every name typed
 * against the archive that will receive it. Most commands that succeed end by calling
 * segnaModificato.
 */
#include "materials/ComandiArchivio.h"

#include <memory>

#include "foundations/Dialoghi.h"
#include "foundations/Messaggi.h"
#include <cstdio>

#include "foundations/FileBinario.h"
#include "foundations/ServiziProgramma.h"
#include "materials/ElemArcBaseNew.h"
#include "materials/GestElemArcBaseNew.h"

namespace {

constexpr int kChiaveNomeEsistenteNuovo = 10376;
constexpr int kChiaveNomeEsistente = 10416;
constexpr int kChiaveNomeGiaPresente = 10417;
constexpr int kChiaveElimina = 10419;
constexpr int kChiaveNonEliminabile = 10420;
constexpr int kChiaveRinominaAssegnato = 10422;
constexpr int kChiaveNomeNonValido = 10340;
constexpr int kChiaveTitoloSeleziona = 11363;
constexpr int kChiaveTitoloSalva = 11364;
// The result that the element editor and the import window give when accepted.
constexpr int kRisultatoOk = 1;
// The import window keeps its backup beside the first window's.
const char* const kSuffissoCopiaImportazione = "_imp";
// Grid rows a move needs (heading and two elements).
constexpr int kRigheMinimeSpostamento = 3;

// The archive's blank element, owned by the caller; null when getNewPoint gives null or an object
// that is not an ElemArcBaseNew.
std::unique_ptr<ElemArcBaseNew> nuovoElemento(GestElemArcBaseNew& archivio) {
    return std::unique_ptr<ElemArcBaseNew>(dynamic_cast<ElemArcBaseNew*>(archivio.getNewPoint()));
}

}  // namespace

// The backup path comes from the archive. For an import window the suffix goes before the last
// dot, so "x.arc" becomes "x_imp.arc"; with no dot it is appended at the end.
ComandiArchivio::ComandiArchivio(GestElemArcBaseNew& archivio, RispondenteArchivio& rispondente,
                                 bool importazione)
    : archivio(archivio), rispondente(rispondente) {
    archivio.nomeCorrente.clear();
    archivio.rinominati.clear();
    copiaPrec = archivio.percorsoCopiaPrec();
    if (importazione) {
        const std::size_t punto = copiaPrec.rfind('.');
        copiaPrec.insert(punto == std::string::npos ? copiaPrec.size() : punto, kSuffissoCopiaImportazione);
    }
    archivio.salvaArchivio(copiaPrec);
    archivio.ricordaStato();
}

// With the backup gone, this session's changes can no longer be undone.
ComandiArchivio::~ComandiArchivio() {
    std::remove(copiaPrec.c_str());
}

void ComandiArchivio::segnaModificato() {
    if (archivio.proprietario) archivio.proprietario->segnaModificato();
}

// Asks until the user accepts a name or cancels. The source's own name is refused and asked again
// unless nomeProprioAmmesso. Another element's name in destinazione asks for confirmation, and No
// asks again. An invalid name ends the loop with false, so it is not retried.
bool ComandiArchivio::chiediNome(std::string& nome, const GestElemBase2& destinazione, const ElemBase2* sorgente,
                                 bool nomeProprioAmmesso) {
    std::string testo = nome;
    for (;;) {
        if (!rispondente.inputNome(testo)) return false;
        const bool proprio = sorgente != nullptr && nomiUguali(testo, sorgente->nome);
        if (proprio && !nomeProprioAmmesso) {
            avviso(kChiaveNomeGiaPresente, testo.c_str());
            continue;
        }
        if (!proprio && destinazione.cercaPerNome(testo) != nullptr && domandaNo(kChiaveNomeEsistente) != Id::Yes)
            continue;
        if (!nomeElementoValido(testo)) {
            errore(kChiaveNomeNonValido);
            return false;
        }
        nome = testo;
        return true;
    }
}

// Runs the editor on default data with no name. If an element already has the name entered, Yes
// deletes that element. No reopens the editor with esistente set to 1, on what was typed. The
// element goes after the selected one when that one exists, otherwise through inserisci.
bool ComandiArchivio::nuovo(const std::string& selezionato) {
    std::unique_ptr<ElemArcBaseNew> el = nuovoElemento(archivio);
    if (!el) return false;
    el->impostaDatiDefault();
    el->nome.clear();
    int esistente = 0;
    for (;;) {
        std::string nome = el->nome;
        if (el->inputPropElemento(esistente, nome, true) != kRisultatoOk) return false;
        el->nome = nome;
        ElemBase2* doppio = archivio.cercaPerNome(nome);
        if (doppio == nullptr) break;
        if (domandaNo(kChiaveNomeEsistenteNuovo) == Id::Yes) {
            archivio.eliminaElemento(doppio);
            break;
        }
        // The editor opens again on what the user entered.
        esistente = 1;
    }
    ElemArcBaseNew* nuovo = el.release();
    if (!selezionato.empty() && archivio.cercaPerNome(selezionato) != nullptr)
        archivio.inserisciDopo(nuovo, selezionato);
    else
        archivio.inserisci(nuovo);
    segnaModificato();
    return true;
}

// No selection, or a name not found, falls back to nuovo. Otherwise the element is edited in place
// under its own name held in nomeCorrente; this path does not call segnaModificato.
bool ComandiArchivio::modifica(const std::string& selezionato) {
    auto* el = dynamic_cast<ElemArcBaseNew*>(selezionato.empty() ? nullptr : archivio.cercaPerNome(selezionato));
    if (el == nullptr) return nuovo(selezionato);
    archivio.nomeCorrente = el->nome;
    return el->inputPropElemento(1, archivio.nomeCorrente, false) == kRisultatoOk;
}

// The name may be one that exists and was confirmed in chiediNome. A new duplicate goes right
// after its source.
bool ComandiArchivio::duplica(const std::string& selezionato) {
    ElemBase2* sorgente = selezionato.empty() ? nullptr : archivio.cercaPerNome(selezionato);
    if (sorgente == nullptr) return false;
    archivio.nomeCorrente = sorgente->nome;
    if (!chiediNome(archivio.nomeCorrente, archivio, sorgente, false)) return false;
    // The duplicate is edited apart: an existing element of that name is
    // replaced only when the editor is accepted.
    std::unique_ptr<ElemArcBaseNew> copia = nuovoElemento(archivio);
    if (!copia) return false;
    copia->copiaDatiElemento(*sorgente);
    ElemBase2* esistente = archivio.cercaPerNome(archivio.nomeCorrente);
    // An element replaced keeps its stored name, which matters when nomiUguali matches a different
    // spelling.
    copia->nome = esistente ? esistente->nome : archivio.nomeCorrente;
    if (copia->inputPropElemento(1, archivio.nomeCorrente, false) != kRisultatoOk) return false;
    if (esistente) {
        esistente->copiaDatiElemento(*copia);
    } else {
        archivio.inserisciDopo(copia.release(), sorgente->nome);
    }
    segnaModificato();
    return true;
}

// Rename asks for confirmation first and goes ahead only if consentiModifica allows it. The pair
// of old and new names is added to rinominati.
bool ComandiArchivio::rinomina(const std::string& selezionato) {
    ElemBase2* sorgente = selezionato.empty() ? nullptr : archivio.cercaPerNome(selezionato);
    if (sorgente == nullptr) return false;
    archivio.nomeCorrente = sorgente->nome;
    if (domanda(kChiaveRinominaAssegnato, sorgente->nome.c_str()) != Id::Yes) return false;
    std::string nuovoNome = sorgente->nome;
    if (!chiediNome(nuovoNome, archivio, sorgente, true)) return false;
    if (nuovoNome == sorgente->nome) return false;
    if (!archivio.consentiModifica(sorgente->nome, kModificaRinomina, nuovoNome)) return false;
    const std::string vecchioNome = sorgente->nome;
    archivio.nomeCorrente = nuovoNome;
    // Renaming onto an existing element moves the data there and deletes the source. Otherwise a
    // new element takes the data after the source, and then the source is deleted.
    if (nomiUguali(nuovoNome, sorgente->nome)) {
        // Only the letter case changes: the element keeps its place and data.
        sorgente->nome = nuovoNome;
    } else if (ElemBase2* destinazione = archivio.cercaPerNome(nuovoNome)) {
        destinazione->copiaDatiElemento(*sorgente);
        archivio.eliminaElemento(sorgente);
    } else {
        std::unique_ptr<ElemArcBaseNew> el = nuovoElemento(archivio);
        if (!el) return false;
        el->nome = nuovoNome;
        el->copiaDatiElemento(*sorgente);
        archivio.inserisciDopo(el.release(), sorgente->nome);
        archivio.eliminaElemento(sorgente);
    }
    archivio.assicuraElementiBase();
    archivio.rinominati.emplace_back(vecchioNome, nuovoNome);
    segnaModificato();
    return true;
}

// After one confirmation each name is checked on its own. Names that consentiModifica refuses are
// reported and kept, and true is returned even if none was deleted.
bool ComandiArchivio::elimina(const std::vector<std::string>& selezionati) {
    if (archivio.numeroElementi == 0 || selezionati.empty()) return false;
    if (domandaNo(kChiaveElimina) != Id::Yes) return false;
    for (const std::string& nome : selezionati) {
        if (archivio.consentiModifica(nome, kModificaElimina, std::string()))
            archivio.eliminaPerNome(nome);
        else
            errore(kChiaveNonEliminabile, nome.c_str());
    }
    archivio.nomeCorrente.clear();
    segnaModificato();
    return true;
}

// Grid row 0 is the heading, and rows 1 to numeroElementi hold the elements. With 3 elements righe
// is 4. Row 2 moved up calls spostaSu(2) and gives 1. Row 1 up and row 3 down stay put and give
// their own row back. The return value is the row the element is in now.
int ComandiArchivio::sposta(int riga, bool su) {
    const int righe = archivio.numeroElementi + 1;
    if (righe < kRigheMinimeSpostamento || riga < 1 || riga >= righe) return riga;
    if (su) {
        if (riga < 2) return riga;
        archivio.spostaSu(riga);
    } else {
        if (riga == righe - 1) return riga;
        archivio.spostaGiu(riga);
    }
    segnaModificato();
    return su ? riga - 1 : riga + 1;
}

// Places a blank element named nome after the element at position numeroElementi, or through
// inserisci when none is found there. The element then stays in a, and the pointer is returned.
ElemBase2* ComandiArchivio::nuovoInCoda(GestElemArcBaseNew& a, const std::string& nome) {
    std::unique_ptr<ElemArcBaseNew> el = nuovoElemento(a);
    if (!el) return nullptr;
    el->nome = nome;
    ElemBase2* ultimo = a.elementoInPosizione(a.numeroElementi);
    ElemArcBaseNew* p = el.release();
    if (ultimo)
        a.inserisciDopo(p, ultimo->nome);
    else
        a.inserisci(p);
    return p;
}

// On a name clash the user is warned and asked for another name checked against a. Cancelling
// skips that element. A confirmed existing name has its data overwritten. nomeCorrente serves as
// the name buffer even when a is another archive. Returns true when at least one element was
// copied.
bool ComandiArchivio::copiaElementi(const GestElemArcBaseNew& da, GestElemArcBaseNew& a,
                                    const std::vector<std::string>& nomi) {
    bool copiati = false;
    for (const std::string& nome : nomi) {
        const ElemBase2* sorgente = da.cercaPerNome(nome);
        if (sorgente == nullptr) continue;
        std::string nomeDestinazione = sorgente->nome;
        if (a.cercaPerNome(nomeDestinazione) != nullptr) {
            avviso(kChiaveNomeGiaPresente, nomeDestinazione.c_str());
            archivio.nomeCorrente = nomeDestinazione;
            if (!chiediNome(archivio.nomeCorrente, a)) continue;
            nomeDestinazione = archivio.nomeCorrente;
            segnaModificato();
        }
        ElemBase2* destinazione = a.cercaPerNome(nomeDestinazione);
        if (destinazione == nullptr) destinazione = nuovoInCoda(a, nomeDestinazione);
        if (destinazione == nullptr) continue;
        destinazione->copiaDatiElemento(*sorgente);
        copiati = true;
    }
    return copiati;
}

// The chosen file is loaded into a temporary archive. The selected elements are copied into it,
// and it is written back to the same file.
bool ComandiArchivio::esporta(const std::vector<std::string>& selezionati) {
    if (archivio.numeroElementi == 0 || selezionati.empty()) return false;
    std::string percorso;
    if (!rispondente.scegliFile(RispondenteArchivio::Scelta::Esistente, kChiaveTitoloSeleziona, percorso))
        return false;
    std::unique_ptr<GestElemArcBaseNew> temporaneo = archivio.archivioTemporaneo();
    if (!temporaneo) {
        segnalaErrore(0, "ErDlgArc TDlgArchiviNew::ButtonEspClick() %s", archivio.estensione.c_str());
        return false;
    }
    temporaneo->caricaArchivio(percorso);
    // An archive that was not read whole is never written back: the elements
    // after the damage would be lost (the load has said so).
    if (!temporaneo->lettoPerIntero(percorso)) return false;
    copiaElementi(archivio, *temporaneo, selezionati);
    temporaneo->salvaArchivio(percorso);
    return true;
}

// The temporary archive is written back whenever riscrivibile is set, whether or not the import
// window was accepted.
bool ComandiArchivio::importa() {
    std::string percorso;
    if (!rispondente.scegliFile(RispondenteArchivio::Scelta::Esistente, kChiaveTitoloSeleziona, percorso))
        return false;
    std::unique_ptr<GestElemArcBaseNew> temporaneo = archivio.archivioTemporaneo();
    if (!temporaneo) {
        segnalaErrore(0, "ErDlgArc TDlgArchiviNew::ButtonImpClick() %s", archivio.estensione.c_str());
        return false;
    }
    const bool esisteva = esisteFile(percorso);
    temporaneo->caricaArchivio(percorso);
    // Only an archive that was there and read whole is written back.
    const bool riscrivibile = esisteva && temporaneo->lettoPerIntero(percorso);
    std::vector<std::string> selezionati;
    bool cambiato = false;
    // The import window fills selezionati with the names to copy from the file into this archive.
    if (rispondente.finestraImportazione(*temporaneo, percorso, selezionati) == kRisultatoOk) {
        copiaElementi(*temporaneo, archivio, selezionati);
        segnaModificato();
        cambiato = true;
    }
    if (riscrivibile) temporaneo->salvaArchivio(percorso);
    return cambiato;
}

// Loads the chosen file into this archive. assicuraElementiBase runs right after the load so the
// base elements are present.
bool ComandiArchivio::apriArchivio() {
    std::string percorso;
    if (!rispondente.scegliFile(RispondenteArchivio::Scelta::Esistente, kChiaveTitoloSeleziona, percorso))
        return false;
    if (!esisteFile(percorso)) return false;
    archivio.caricaArchivio(percorso);
    archivio.assicuraElementiBase();
    segnaModificato();
    return true;
}

// Writes to the chosen path. The archive in the editor is not marked as changed.
bool ComandiArchivio::salvaConNome() {
    if (archivio.numeroElementi == 0) return false;
    std::string percorso;
    if (!rispondente.scegliFile(RispondenteArchivio::Scelta::Salva, kChiaveTitoloSalva, percorso)) return false;
    archivio.salvaArchivio(percorso);
    return false;
}

// Needs at least one element, and writes to the default library path.
bool ComandiArchivio::salvaPredefinito() {
    if (archivio.numeroElementi < 1) return false;
    archivio.salvaArchivio(archivio.percorsoLibreriaDefault());
    return false;
}

// False when the backup file is not there. Otherwise the archive, its recorded state and the
// rename list go back to how they were when the commands were created.
bool ComandiArchivio::annullaModifiche() {
    if (!esisteFile(copiaPrec)) return false;
    archivio.caricaArchivio(copiaPrec);
    archivio.assicuraElementiBase();
    archivio.ripristinaStato();
    archivio.rinominati.clear();
    return true;
}
