#pragma once

#include <string>
#include <utility>
#include <vector>

// The help of the program: one HTML page for each help context that the
// windows, menus and prompts open, written from the string table, and the
// contents page that lists them.

// A command: its caption key and its description key (0: the caption's + 1,
// as in the menus).
struct ComandoGuida {
    ComandoGuida(int chiave, int descrizione = 0) : chiave(chiave), descrizione(descrizione) {}
    int chiave;
    int descrizione;
};

struct PaginaGuida {
    int contesto;
    // The window's (or menu's) title.
    int chiaveTitolo;
    std::vector<ComandoGuida> comandi;
    // Ranges of keys of the window's controls, first and last included;
    // keys absent from the string table are skipped.
    std::vector<std::pair<int, int>> campi;
};

// The contents page takes context 0.
constexpr int kContestoSommario = 0;

// Every page, by ascending context.
const std::vector<PaginaGuida>& pagineGuida();
// The page of a context; null when the help has none.
const PaginaGuida* paginaGuida(int contesto);

// The file name of a context's page inside the help folder ("index.htm" for
// the contents).
std::string nomeFileGuida(int contesto);

// A string-table text (Windows-1252) as it reads on a page, in UTF-8: the
// accelerator marks and the number formats taken out, spaces collapsed.
std::string testoGuida(const std::string& testo);

// The name of a page in the contents.
std::string voceSommarioGuida(const PaginaGuida& pagina);
// The contents: names and contexts, in alphabetical order, each name once.
std::vector<std::pair<std::string, int>> vociSommarioGuida();

// The HTML (UTF-8) of a page (what the window is for, its units and sign
// conventions, its commands and controls) and of the contents.
std::string htmlPaginaGuida(const PaginaGuida& pagina);
std::string htmlSommarioGuida();

// The printable manual: the contents, then every page in the contents' order,
// each on a page of its own; one HTML document (UTF-8).
std::string htmlManualeGuida();
std::string titoloManualeGuida();

// Writes the contents and every page into the folder (created when missing).
// False with the path that could not be written.
bool scriviGuida(const std::string& cartella, std::string& fallito);
