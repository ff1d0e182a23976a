/*
 * Finds soffice on PATH and runs it through the shell to convert files headless. It also folds
 * whitespace in converted text, so tests compare words rather than layout. convertiConLibreOffice
 * converts one file through convertiTuttiConLibreOffice and then checks that the expected output
 * exists.
 */
#include "tests/support/LibreOffice.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string programmaLibreOffice() {
    const char* percorso = std::getenv("PATH");
    std::string resto = percorso ? percorso : "";
    // PATH entries are tried in order, the first regular file named soffice wins, and "" means
    // none was found.
    while (!resto.empty()) {
        const auto fine = resto.find(':');
        const fs::path candidato = fs::path(resto.substr(0, fine)) / "soffice";
        std::error_code ec;
        if (fs::is_regular_file(candidato, ec)) return candidato.string();
        resto = fine == std::string::npos ? "" : resto.substr(fine + 1);
    }
    return "";
}

std::string tra(const std::string& s) {
    // Single quotes keep a path with spaces as one shell word.
    return "'" + s + "'";
}

}  // namespace

std::string spaziUniti(const std::string& testo) {
    std::string r;
    bool spazio = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        // UTF-8 no-break space and the typographic spaces U+2000..U+200A.
        const bool nbsp = testo.compare(i, 2, "\xC2\xA0") == 0;
        const bool tipografico = testo.compare(i, 2, "\xE2\x80") == 0 && i + 2 < testo.size() &&
                                 static_cast<unsigned char>(testo[i + 2]) <= 0x8A;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || nbsp || tipografico) {
            // Steps past the extra bytes of a multi-byte space so they are not copied as
            // characters.
            i += nbsp ? 1 : tipografico ? 2 : 0;
            spazio = true;
            continue;
        }
        if (spazio && !r.empty()) r += ' ';
        spazio = false;
        r += c;
    }
    return r;
}

bool libreOfficePresente() {
    return !programmaLibreOffice().empty();
}

bool convertiTuttiConLibreOffice(const std::vector<std::string>& file, const std::string& formato,
                                 const std::string& cartellaUscita) {
    const std::string programma = programmaLibreOffice();
    if (programma.empty()) return false;
    const fs::path profilo = fs::path(cartellaUscita) / "profilo-libreoffice";
    std::string comando = tra(programma) + " -env:UserInstallation=file://" + tra(profilo.string()) +
                          " --headless --convert-to " + tra(formato) + " --outdir " + tra(cartellaUscita);
    for (const auto& f : file) comando += " " + tra(f);
    comando += " >/dev/null 2>&1";
    // Success means only that the shell returned zero; output and errors are discarded.
    return std::system(comando.c_str()) == 0;
}

std::string convertiConLibreOffice(const std::string& file, const std::string& estensione,
                                   const std::string& cartellaUscita) {
    if (!convertiTuttiConLibreOffice({file}, estensione, cartellaUscita)) return "";
    // For "/t/rel.odt" and "html" it expects "<out>/rel.html".
    const fs::path uscita = fs::path(cartellaUscita) / (fs::path(file).stem().string() + "." + estensione);
    return fs::exists(uscita) ? uscita.string() : "";
}
