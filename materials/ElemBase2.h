#pragma once

#include <cstdint>
#include <string>

#include "foundations/UtilFile.h"

class FileBinario;
class GestElemBase2;

// Selects the legacy-body reader of an archive element.
struct CorpoPrecedente {};
inline constexpr CorpoPrecedente corpoPrecedente{};

// Widths of the name and description fields in the archive records.
constexpr std::size_t kLarghezzaNomeElemento = 30;
constexpr std::size_t kLarghezzaDescrizioneElemento = 51;
// At most this many characters are entered for a name and a description.
constexpr std::size_t kMaxNomeElemento = kLarghezzaNomeElemento - 1;
constexpr std::size_t kMaxDescrizioneElemento = kLarghezzaDescrizioneElemento - 1;

// Characters allowed in the name of an archive element.
extern const char* const caratteriNomeAmmessi;

// One named element of an archive. A concrete kind copies, writes and reads
// itself through the virtual operations; the base versions report that they
// were called and return the values of a missing implementation.
class ElemBase2 {
  public:
    explicit ElemBase2(GestElemBase2* gestore);
    virtual ~ElemBase2() = default;
    ElemBase2(const ElemBase2&) = delete;
    ElemBase2& operator=(const ElemBase2&) = delete;

    // Every property of the other element except name, ID and links.
    virtual int copiaDatiElemento(const ElemBase2& altro);
    // The current record (after the archive tag).
    virtual int scriviDatiElementoVar(FileBinario& f);
    // > 0 read, 0 damaged, < 0 nothing left to read.
    virtual int leggiDatiElementoVar(FileBinario& f);
    // The legacy body; non-zero when read.
    virtual int leggiDatiElementoVar(FileBinario& f, CorpoPrecedente);
    // Stream files (no tag).
    virtual int scriviDatiElementoVarNew(FileBinario& f);
    virtual int leggiDatiElementoVarNew(FileBinario& f);
    // Run just before the element is unlinked and destroyed.
    virtual int preEliminazione();
    // After an archive read: gives every value outside the range its window
    // takes a default; the values and their ranges, empty when none (the
    // base holds no such values).
    virtual std::string correggiFuoriCampo() { return {}; }
    // Draws a new display colour; with a non-empty text, runs the hook and empties the text.
    virtual int nuovoColore(std::string& testo);
    virtual int dopoNuovoColore(int flag, std::string& testo);

    ElemBase2* nodo = nullptr;
    ElemBase2* successivo = nullptr;
    GestElemBase2* gestore;
    std::int32_t ID_El = 0;
    std::string nome;
    std::string descrizione;
    Colore colore = 0;
};

// Names of archive elements compare without regard to letter case (accented
// letters included).
int confrontaNomi(const std::string& a, const std::string& b);
bool nomiUguali(const std::string& a, const std::string& b);
// A name is valid when it is not empty, holds at most kMaxNomeElemento
// characters and only caratteriNomeAmmessi and the code page's accented letters.
bool nomeElementoValido(const std::string& nome);
// The name the rule above makes of a name read from a file: each character it
// refuses becomes "_", cut to kMaxNomeElemento; "_" for an empty name. A
// valid name stays as it is.
std::string nomeElementoCorretto(const std::string& nome);
