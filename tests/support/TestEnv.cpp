/*
 * Gives each test a private temporary folder as QUARVO_HOME, provides a dialog handler that
 * records boxes, and simulates a full disk. TestCartella's constructor creates the folder. Its
 * destructor first copies the DXF, spreadsheet and RTF files written there into a per-test
 * collection folder, then deletes the folder and restores the variable. RisponditoreTest installs
 * itself in place of the current dialogs and reinstalls them when destroyed.
 */
#include "tests/support/TestEnv.h"

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A file our program writes and the real clients read: a DXF drawing, a
// spreadsheet of the XML format, an RTF document (by content, so that a
// stand-in or truncated file a test writes under such a name is left out).
bool daRaccogliere(const fs::path& file) {
    const std::string est = file.extension().string();
    if (est != ".dxf" && est != ".xml" && est != ".rtf") return false;
    const auto b = leggiByteFile(file.string());
    const std::string testo(b.begin(), b.end());
    if (est == ".rtf") {  // whole: a test's truncated copy is left out
        const auto fine = testo.find_last_not_of(" \r\n");
        // An RTF is kept only when it starts with {\rtf and its last non-blank character is '}'; a
        // copy cut off inside a group fails the second check.
        return testo.rfind("{\\rtf", 0) == 0 && fine != std::string::npos && testo[fine] == '}';
    }
    if (est == ".xml")  // a workbook with its sheets, not a template
        return testo.find("urn:schemas-microsoft-com:office:spreadsheet") != std::string::npos &&
               testo.find("<Worksheet") != std::string::npos;
    const auto inizio = testo.find_first_not_of(" \r\n");
    // What remains is a .dxf, kept when its first non-blank text is group code 0 followed by
    // SECTION. A file shorter than that compares unequal rather than throwing.
    return inizio != std::string::npos && testo.compare(inizio, 10, "0\nSECTION\n") == 0;
}

void raccogli(const std::string& cartella) {
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test the files go under fuori_dai_test. Each '/' from a parameterised name
    // becomes '_' so the name stays a single path component.
    std::string nome = prova ? std::string(prova->test_suite_name()) + "." + prova->name() : "fuori_dai_test";
    for (char& c : nome)
        if (c == '/') c = '_';
    // The folder path ends in '/', so parent_path only drops that separator and filename yields
    // the temporary folder's own name, such as quarvo_test_ followed by six letters.
    const fs::path destinazione = fs::path(fileScrittiNeiTest()) / nome / fs::path(cartella).parent_path().filename();
    std::error_code ec;
    // Every filesystem call reports into ec instead of throwing, because this runs from a
    // destructor; the first error ends the walk.
    for (auto it = fs::recursive_directory_iterator(cartella, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || !daRaccogliere(it->path())) continue;
        const fs::path copia = destinazione / fs::relative(it->path(), cartella, ec);
        fs::create_directories(copia.parent_path(), ec);
        fs::copy_file(it->path(), copia, fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace

std::string fileScrittiNeiTest() {
    return QUARVO_FILE_SCRITTI;
}

TestCartella::TestCartella() {
    std::setlocale(LC_ALL, "C");
    // mkdtemp replaces the six X's in place, so the template must be a writable array. If it
    // fails, /tmp itself is used.
    char modello[] = "/tmp/quarvo_test_XXXXXX";
    const char* p = ::mkdtemp(modello);
    cartella = std::string(p ? p : "/tmp") + "/";
    // The previous value is kept so the destructor can restore it, or unset the variable when
    // there was none.
    if (const char* h = std::getenv("QUARVO_HOME")) {
        avevaHome = true;
        homePrecedente = h;
    }
    ::setenv("QUARVO_HOME", cartella.c_str(), 1);
}

TestCartella::~TestCartella() {
    // Collection must come before removal, which deletes the files.
    raccogli(cartella);
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    if (avevaHome)
        ::setenv("QUARVO_HOME", homePrecedente.c_str(), 1);
    else
        ::unsetenv("QUARVO_HOME");
}

RisponditoreTest::RisponditoreTest() : precedente(installaDialoghi(this)) {}

RisponditoreTest::~RisponditoreTest() { installaDialoghi(precedente); }

int RisponditoreTest::box(const RichiestaBox& r) {
    boxes.push_back({r.chiave, r.titolo, testoBox(r), r.flags});
    // A box with only OK is answered without consuming the queue, so queued answers go only to
    // questions.
    const unsigned pulsanti = r.flags & Mb::ButtonsMask;
    if (pulsanti == Mb::Ok) return Id::Ok;
    if (!risposte.empty()) {
        const int a = risposte.front();
        risposte.pop_front();
        return a;
    }
    return rispostaPredefinita;
}

void RisponditoreTest::erroreInterno(int livello, const std::string& testo) {
    erroriInterni.push_back({livello, testo});
}

bool RisponditoreTest::mostrata(int chiave) const {
    for (const auto& b : boxes)
        if (b.chiave == chiave) return true;
    return false;
}

std::vector<unsigned char> leggiByteFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void scriviByteFile(const std::string& percorso, const std::vector<unsigned char>& dati) {
    std::ofstream out(percorso, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
}

bool conDiscoPieno(const std::function<bool()>& salva) {
    // Above the limit the kernel sends SIGXFSZ, which would end the process. With the signal
    // ignored, the write fails with EFBIG instead, and the save has to report that failure.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit vecchio{};
    ::getrlimit(RLIMIT_FSIZE, &vecchio);
    rlimit limite = vecchio;
    limite.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) {
        ADD_FAILURE() << "the file size limit cannot be set";
        return true;
    }
    const bool ok = salva();
    ::setrlimit(RLIMIT_FSIZE, &vecchio);
    return ok;
}
