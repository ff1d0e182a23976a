#pragma once

#include <string>
#include <utility>
#include <vector>

// The help of the program: one HTML page for each help context that the
// windows, menus and prompts open and one for each chapter of the manual,
// written from the help sources (frame/SorgentiGuida.h), and the contents
// page that lists them.

struct PaginaGuida {
    int contesto;
    // The window's (or menu's) title.
    int chiaveTitolo;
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

// The Markdown source of a context's page (empty when it has none).
std::string sorgentePaginaGuida(int contesto);

// The HTML (UTF-8) of a page (what the window is for, its controls in the
// order shown with their units, ranges and rules, its conventions), of a
// chapter of the manual and of the contents (the chapters, then the windows).
std::string htmlPaginaGuida(const PaginaGuida& pagina);
// A chapter's pictures of windows ("finestra:<context>" images, which the
// manual's printer supplies) only when asked for.
std::string htmlCapitoloGuida(const std::string& capitolo, bool conImmagini = false);
std::string htmlSommarioGuida();

// The chapters of the manual: their names (as in nomeFileCapitolo) and
// titles, in order.
std::vector<std::pair<std::string, std::string>> capitoliManuale();

// The printable manual: the contents, the chapters, then every window's page
// in the contents' order, each on a page of its own; one HTML document
// (UTF-8).
std::string htmlManualeGuida();
std::string titoloManualeGuida();

// Writes the contents and every page into the folder (created when missing).
// False with the path that could not be written.
bool scriviGuida(const std::string& cartella, std::string& fallito);
