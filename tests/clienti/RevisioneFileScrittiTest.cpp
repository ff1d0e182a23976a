// The files the program wrote while the other tests ran (kept by TestCartella
// in the collection folder), read back by the real programs a user opens them
// with: every DXF drawing by ezdxf and LibreCAD, every spreadsheet by
// LibreOffice Calc, every RTF document by LibreOffice Writer. One test per kind over all the
// files (equal files once); LibreOffice converts a batch of files per process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "reports/EsportaDocumento.h"
#include "reports/LettoreRtf.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

std::string leggi(const fs::path& p) {
    const auto b = leggiByteFile(p.string());
    return {b.begin(), b.end()};
}

// The collected files of one extension, each content once (the first path found names it).
std::vector<fs::path> fileRaccolti(const std::string& estensione) {
    std::vector<fs::path> tutti;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fileScrittiNeiTest(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == estensione) tutti.push_back(it->path());
    std::sort(tutti.begin(), tutti.end());
    std::set<std::string> visti;
    std::vector<fs::path> unici;
    for (const auto& p : tutti)
        if (visti.insert(leggi(p)).second) unici.push_back(p);
    return unici;
}

std::string nomeRaccolto(const fs::path& p) {
    return fs::relative(p, fileScrittiNeiTest()).string();
}

// A folder of its own for the copies and the conversions, removed afterwards
// (not a TestCartella: what is converted here is not collected again).
class CartellaLavoro {
  public:
    CartellaLavoro() {
        char modello[] = "/tmp/quarvo_revisione_XXXXXX";
        const char* p = ::mkdtemp(modello);
        cartella = p ? p : "";
    }
    ~CartellaLavoro() {
        std::error_code ec;
        if (!cartella.empty()) fs::remove_all(cartella, ec);
    }
    CartellaLavoro(const CartellaLavoro&) = delete;
    CartellaLavoro& operator=(const CartellaLavoro&) = delete;
    fs::path cartella;
};

// Copies the files as <n><extension> (many share a name) and converts them
// to the format, in a few LibreOffice processes side by side, one batch each.
// The converted file of file k is <n><extension of the format>; false when a
// process failed.
bool convertiInLotti(const std::vector<fs::path>& file, const fs::path& cartella, const std::string& formato) {
    const unsigned lotti = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::vector<std::string>> copie(lotti);
    for (std::size_t k = 0; k < file.size(); ++k) {
        const fs::path copia = cartella / (std::to_string(k) + file[k].extension().string());
        fs::copy_file(file[k], copia);
        copie[k % lotti].push_back(copia.string());
    }
    std::vector<std::future<bool>> esiti;
    for (unsigned l = 0; l < lotti; ++l) {
        if (copie[l].empty()) continue;
        const fs::path uscita = cartella / ("lotto" + std::to_string(l));
        fs::create_directories(uscita);
        esiti.push_back(std::async(std::launch::async, [&copie, l, uscita, formato] {
            return convertiTuttiConLibreOffice(copie[l], formato, uscita.string());
        }));
    }
    bool ok = true;
    for (auto& e : esiti) ok = e.get() && ok;
    return ok;
}

fs::path convertito(const fs::path& cartella, std::size_t k, const std::string& estensione) {
    const unsigned lotti = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    return cartella / ("lotto" + std::to_string(k % lotti)) / (std::to_string(k) + estensione);
}

// --- DXF ---

// Each file through ezdxf's recover and its auditor: a line "PROBLEMA <file>
// <what>" for every error or fix and for every dimension whose text is not
// written out (left to the reader, which formats the measurement by its own
// rules), and "LETTO <file> <entities>" per file read (an empty drawing has
// none).
constexpr char kRevisioneDxf[] = R"(
import sys
from ezdxf import recover
for nome in sys.argv[1:]:
    try:
        doc, auditor = recover.readfile(nome)
    except Exception as e:
        print("PROBLEMA", nome, "not read:", e)
        continue
    problemi = ["recover %s: %s" % (e.code, e.message) for e in auditor.errors + auditor.fixes]
    verifica = doc.audit()
    problemi += ["audit %s: %s" % (e.code, e.message) for e in verifica.errors + verifica.fixes]
    for e in doc.modelspace().query("DIMENSION"):
        testo = e.dxf.get("text", "")
        if testo in ("", "<>"):
            problemi.append("DIMENSION %s without its text: %r" % (e.dxf.handle, testo))
    for p in problemi:
        print("PROBLEMA", nome, p)
    print("LETTO", nome, len(doc.modelspace()))
)";

TEST(RevisioneFileScritti, EveryDxfPassesTheEzdxfAudit) {
    RICHIEDI_CLIENTE(ezdxfPresente(), "Python 3 with ezdxf");
    const auto file = fileRaccolti(".dxf");
    ASSERT_FALSE(file.empty()) << "no DXF collected in " << fileScrittiNeiTest() << ": run the whole suite";
    CartellaLavoro c;
    const fs::path script = c.cartella / "revisione.py", uscita = c.cartella / "uscita.txt";
    std::ofstream(script) << kRevisioneDxf;
    std::string comando = std::string(pythonConEzdxf()) + " '" + script.string() + "'";
    for (const auto& f : file) comando += " '" + f.string() + "'";
    comando += " > '" + uscita.string() + "' 2>&1";
    EXPECT_EQ(std::system(comando.c_str()), 0);
    std::istringstream righe(leggi(uscita));
    int letti = 0;
    for (std::string riga; std::getline(righe, riga);) {
        if (riga.rfind("LETTO ", 0) == 0)
            ++letti;
        else
            ADD_FAILURE() << riga;
    }
    EXPECT_EQ(letti, int(file.size()));
}

// --- LibreCAD ---

bool libreCadPresente() {
    return std::system("command -v librecad >/dev/null 2>&1 && command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Runs the shell command in a process group of its own; its exit status, or
// -1 when it ran past the limit (the whole group is then killed).
int eseguiConLimite(const std::string& comando, std::chrono::seconds limite) {
    const pid_t figlio = ::fork();
    if (figlio < 0) return -1;
    if (figlio == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "sh", "-c", comando.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(figlio, figlio);
    const auto fine = std::chrono::steady_clock::now() + limite;
    int stato = 0;
    while (::waitpid(figlio, &stato, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > fine) {
            ::kill(-figlio, SIGKILL);
            ::waitpid(figlio, &stato, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(-figlio, SIGKILL);  // whatever the command left behind
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

// The pages of a PDF file (its page objects, not the page tree).
int paginePdf(const std::string& pdf) {
    static const std::regex pagina(R"(/Type\s*/Page(?![s\w]))");
    return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pagina), std::sregex_iterator()));
}

// Every drawing printed to PDF by LibreCAD as a user of a CAD program opens
// it: "librecad dxf2pdf", each file fitted to the page, on a virtual display
// of each worker's own (one display for a batch: its start costs more than a
// drawing). It draws texts as strokes, so the texts are read back by ezdxf
// above.
TEST(RevisioneFileScritti, EveryDxfPrintsInLibreCad) {
    RICHIEDI_CLIENTE(libreCadPresente(), "LibreCAD");
    const auto file = fileRaccolti(".dxf");
    ASSERT_FALSE(file.empty()) << "no DXF collected in " << fileScrittiNeiTest() << ": run the whole suite";
    CartellaLavoro c;
    const unsigned operai = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::string> lotti(operai);
    for (std::size_t k = 0; k < file.size(); ++k) {
        const std::string n = (c.cartella / std::to_string(k)).string();
        fs::copy_file(file[k], n + ".dxf");
        // A file LibreCAD cannot read leaves it waiting on a box: a limit per file.
        lotti[k % operai] += "timeout -k 5 120 librecad dxf2pdf -a -o '" + n + ".pdf' '" + n + ".dxf' > '" + n +
                             ".txt' 2>&1; echo $? > '" + n + ".rc'\n";
    }
    std::vector<std::future<int>> esiti;
    for (unsigned o = 0; o < operai; ++o) {
        if (lotti[o].empty()) continue;
        const fs::path script = c.cartella / ("lotto" + std::to_string(o) + ".sh");
        std::ofstream(script) << lotti[o];
        // The virtual displays start a second apart: "-a" takes the first free one.
        esiti.push_back(std::async(std::launch::async, [script, o] {
            std::this_thread::sleep_for(std::chrono::seconds(o));
            return eseguiConLimite("xvfb-run -a sh '" + script.string() + "'", std::chrono::seconds(1500));
        }));
    }
    for (auto& e : esiti) EXPECT_EQ(e.get(), 0) << "a batch of LibreCAD did not end";
    for (std::size_t k = 0; k < file.size(); ++k) {
        SCOPED_TRACE(nomeRaccolto(file[k]));
        const fs::path n = c.cartella / std::to_string(k);
        const fs::path pdf = n.string() + ".pdf";
        EXPECT_EQ(leggi(n.string() + ".rc"), "0\n") << leggi(n.string() + ".txt");
        ASSERT_TRUE(fs::exists(pdf)) << "LibreCAD wrote no PDF";
        const std::string dati = leggi(pdf);
        EXPECT_EQ(dati.rfind("%PDF", 0), 0u);
        EXPECT_GE(paginePdf(dati), 1);
    }
}

// --- spreadsheets ---

std::string senzaEntita(std::string s) {
    const std::pair<const char*, const char*> entita[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [da, a] : entita)
        for (std::size_t p = 0; (p = s.find(da, p)) != std::string::npos; p += std::string(a).size())
            s.replace(p, std::string(da).size(), a);
    return s;
}

struct Cella {
    bool numero;
    std::string testo;
};

// The cells of the first sheet, row by row (what Calc writes as CSV).
std::vector<std::vector<Cella>> primoFoglio(const std::string& xml) {
    std::vector<std::vector<Cella>> righe;
    const auto inizio = xml.find("<Worksheet");
    const auto fine = xml.find("</Worksheet>", inizio);
    if (inizio == std::string::npos || fine == std::string::npos) return righe;
    const std::string foglio = xml.substr(inizio, fine - inizio);
    static const std::regex riga(R"re(<Row\b[^>]*?(/>|>([\s\S]*?)</Row>))re");
    static const std::regex dato(R"re(<Data\s+ss:Type="(\w+)"[^>]*>([\s\S]*?)</Data>)re");
    for (std::sregex_iterator r(foglio.begin(), foglio.end(), riga), fineR; r != fineR; ++r) {
        righe.emplace_back();
        const std::string corpo = (*r)[2];
        for (std::sregex_iterator d(corpo.begin(), corpo.end(), dato), fineD; d != fineD; ++d)
            righe.back().push_back({(*d)[1] == "Number", senzaEntita((*d)[2])});
    }
    return righe;
}

std::vector<std::string> campiCsv(const std::string& riga) {
    std::vector<std::string> campi(1);
    bool virgolette = false;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (c == '"') {
            if (virgolette && i + 1 < riga.size() && riga[i + 1] == '"') {
                campi.back() += '"';
                ++i;
            } else {
                virgolette = !virgolette;
            }
        } else if (c == ',' && !virgolette) {
            campi.emplace_back();
        } else if (c != '\r') {
            campi.back() += c;
        }
    }
    return campi;
}

TEST(RevisioneFileScritti, EverySpreadsheetOpensInCalc) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    const auto file = fileRaccolti(".xml");
    ASSERT_FALSE(file.empty()) << "no spreadsheet collected in " << fileScrittiNeiTest() << ": run the whole suite";
    CartellaLavoro c;
    ASSERT_TRUE(convertiInLotti(file, c.cartella, "csv:Text - txt - csv (StarCalc):44,34,76"));
    for (std::size_t k = 0; k < file.size(); ++k) {
        SCOPED_TRACE(nomeRaccolto(file[k]));
        const auto atteso = primoFoglio(leggi(file[k]));
        ASSERT_FALSE(atteso.empty());
        const fs::path csv = convertito(c.cartella, k, ".csv");
        ASSERT_TRUE(fs::exists(csv)) << "Calc did not open it";
        std::istringstream in(leggi(csv));
        std::vector<std::vector<std::string>> letto;
        for (std::string riga; std::getline(in, riga);) letto.push_back(campiCsv(riga));
        ASSERT_EQ(letto.size(), atteso.size());
        for (std::size_t r = 0; r < atteso.size(); ++r) {
            ASSERT_GE(letto[r].size(), atteso[r].size()) << "row " << r;
            for (std::size_t k2 = 0; k2 < atteso[r].size(); ++k2) {
                const Cella& a = atteso[r][k2];
                const std::string& l = letto[r][k2];
                if (!a.numero) {
                    EXPECT_EQ(l, a.testo) << "row " << r << " column " << k2;
                    continue;
                }
                char* fineNumero = nullptr;
                const double v = std::strtod(l.c_str(), &fineNumero);
                EXPECT_TRUE(!l.empty() && *fineNumero == '\0') << "not a number: " << l;
                const double w = std::stod(a.testo);
                EXPECT_NEAR(v, w, 1e-9 * std::max(1.0, std::fabs(w))) << "row " << r << " column " << k2;
            }
        }
    }
}

// --- RTF documents ---

// The UTF-8 bytes of a character of the Basic Multilingual Plane.
std::string utf8(char32_t u) {
    if (u < 0x80) return std::string(1, char(u));
    if (u < 0x800) return {char(0xC0 | (u >> 6)), char(0x80 | (u & 0x3F))};
    return {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
}

// The words of a UTF-8 text (no-break and typographic spaces part words
// too, a byte-order mark is no word); the Symbol font's private characters
// (U+F020..U+F0FF), as a word processor keeps them, are the characters the
// font draws.
std::vector<std::string> parole(std::string t) {
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.erase(0, 3);
    for (std::size_t p = 0; (p = t.find('\xEF', p)) != std::string::npos; ++p) {
        if (p + 2 >= t.size() || (t[p + 1] & 0xFC) != 0x80) continue;
        const char32_t u = 0xF000 | ((t[p + 1] & 0x0F) << 6) | (t[p + 2] & 0x3F);
        if (u >= 0xF020) t.replace(p, 3, utf8(codicePuntoDocumento(static_cast<unsigned char>(u - 0xF000), true)));
    }
    std::istringstream in(spaziUniti(t));
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

TEST(RevisioneFileScritti, EveryReportConvertsInWriterWithItsText) {
    RICHIEDI_CLIENTE(libreOfficePresente(), "LibreOffice");
    const auto file = fileRaccolti(".rtf");
    ASSERT_FALSE(file.empty()) << "no RTF collected in " << fileScrittiNeiTest() << ": run the whole suite";
    CartellaLavoro c;
    ASSERT_TRUE(convertiInLotti(file, c.cartella, "txt:Text (encoded):UTF8"));
    for (std::size_t k = 0; k < file.size(); ++k) {
        SCOPED_TRACE(nomeRaccolto(file[k]));
        DocumentoRtf d;
        ASSERT_TRUE(leggiRtf(leggi(file[k]), d).letto);
        const fs::path txt = convertito(c.cartella, k, ".txt");
        ASSERT_TRUE(fs::exists(txt)) << "Writer did not convert it";
        EXPECT_EQ(parole(leggi(txt)), parole(testoDocumento(d, true)));
    }
}

}  // namespace
