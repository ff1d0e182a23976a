#include "tests/support/LibreOffice.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string programmaLibreOffice() {
    const char* percorso = std::getenv("PATH");
    std::string resto = percorso ? percorso : "";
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
    return "'" + s + "'";
}

}  // namespace

bool libreOfficePresente() {
    return !programmaLibreOffice().empty();
}

std::string convertiConLibreOffice(const std::string& file, const std::string& estensione,
                                   const std::string& cartellaUscita) {
    const std::string programma = programmaLibreOffice();
    if (programma.empty()) return "";
    const fs::path profilo = fs::path(cartellaUscita) / "profilo-libreoffice";
    const std::string comando = tra(programma) + " -env:UserInstallation=file://" + tra(profilo.string()) +
                                " --headless --convert-to " + estensione + " --outdir " + tra(cartellaUscita) +
                                " " + tra(file) + " >/dev/null 2>&1";
    if (std::system(comando.c_str()) != 0) return "";
    const fs::path uscita = fs::path(cartellaUscita) / (fs::path(file).stem().string() + "." + estensione);
    return fs::exists(uscita) ? uscita.string() : "";
}
