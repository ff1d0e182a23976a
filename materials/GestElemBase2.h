#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "materials/ElemBase2.h"

class FileBinario;
class ServiziProgramma;

// Archive file tags of an element record.
constexpr float kTagElementoCorrente = 123456.0f;
constexpr float kTagElementoPrecedente = 1234.0f;

// The archive of named elements of one kind: an owning list in user order
// with an index by ID, lookup by name (letter case ignored) and by ID, and the
// archive file (each element a tagged record, back to back).
class GestElemBase2 {
  public:
    static constexpr int kPassoIndice = 50;

    explicit GestElemBase2(ServiziProgramma* proprietario);
    virtual ~GestElemBase2();
    GestElemBase2(const GestElemBase2&) = delete;
    GestElemBase2& operator=(const GestElemBase2&) = delete;

    // An empty path stands for the default path in the work folder.
    // -1 when the file is missing or was read to its end, 0 when a damaged
    // element stopped the load (the elements before it stay; reported).
    virtual int caricaArchivio(const std::string& percorso = {});
    // 1 written; 0 refused or failed (reported).
    virtual int salvaArchivio(const std::string& percorso = {});
    virtual int salvaFile(const std::string& percorso = {});
    virtual int caricaFile(const std::string& percorso = {});
    // A null stream gives -1.
    virtual int leggiElementi(FileBinario* f);
    virtual int scriviElementi(FileBinario& f);
    virtual ElemBase2* cercaPerID(int id) const;
    // A new, unlinked element of the archive's kind, owned by the caller.
    virtual ElemBase2* getNewPoint();
    virtual int getIDCorrente() const;
    virtual int scriviDatiStandard();
    virtual int leggiDatiStandard();
    virtual int controllaStandard();

    ElemBase2* cercaPerNome(const std::string& nome) const;
    int inserisci(ElemBase2* el);
    int inserisciPerNome(ElemBase2* el);
    int inserisciDopo(ElemBase2* el, const std::string& nome);
    int insertElID(ElemBase2* el);
    bool eliminaPerNome(const std::string& nome);
    bool eliminaElemento(ElemBase2* el);
    void svuota();
    void spostaSu(int posizione);
    void spostaGiu(int posizione);
    void aggiornaIndice(ElemBase2* el);
    // Enters every element at its ID, sized for idMassimo.
    void ricostruisciIndice();

    // Element at a position from 1 in list order (null outside).
    ElemBase2* elementoInPosizione(int posizione) const;
    // Names in list order.
    std::vector<std::string> nomiElementi() const;
    // Default archive path: work folder, base name of key 10579, extension.
    std::string percorsoPredefinito() const;

    ServiziProgramma* proprietario;
    ElemBase2* primo = nullptr;
    std::int32_t numeroElementi = 0;
    std::int32_t idMassimo = 0;
    std::int32_t capacitaIndice = kPassoIndice;
    std::int32_t passoIndice = kPassoIndice;
    std::int32_t ordinatoPerNome = 0;
    std::vector<ElemBase2*> indice;
    std::string titolo;
    std::string estensione;
    ElemBase2* corrente = nullptr;

    // Archive files that did not load cleanly: each is rewritten only with the
    // user's consent.
    std::vector<std::string> archiviDanneggiati;
    // Those of them that were not read at all (too large, or a link, a pipe,
    // a folder or a device in their place): their question says so.
    std::vector<std::string> archiviNonLetti;
    // False when the last load of that file stopped at a damaged element.
    bool lettoPerIntero(const std::string& percorso) const;
    // The names of the last load that the rule of names refused, each with
    // the name it was given (nomeElementoCorretto, made unique).
    std::vector<std::pair<std::string, std::string>> nomiCorretti;
    // The name an element read with this name carries now: the name itself
    // when the rule allows it, else its correction in the last load, else
    // the rule's correction.
    std::string nomeDopoCorrezione(const std::string& nome) const;

  protected:
    int leggiElementoArchivio(FileBinario& f, ElemBase2& el);
    int leggiElementoPrec(FileBinario& f, ElemBase2& el);
    int leggiElementoVecchio(FileBinario& f, ElemBase2& el);

  private:
    void collegaDopo(ElemBase2* precedente, ElemBase2* el);
    void contaNuovo(ElemBase2* el);
    void scambiaContenuti(ElemBase2* a, ElemBase2* b);
    void ricalcolaIdMassimo();
    // Gives each element a valid name unique in the archive, inserts it and
    // says so in one message naming the file.
    void inserisciConNomeCorretto(const std::vector<ElemBase2*>& elementi, const std::string& percorso);
    bool consensoSovrascrittura(const std::string& percorso);
};
