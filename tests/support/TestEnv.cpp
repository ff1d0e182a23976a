#include "tests/support/TestEnv.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

TestCartella::TestCartella() {
    std::setlocale(LC_ALL, "C");
    char modello[] = "/tmp/quarvo_test_XXXXXX";
    const char* p = ::mkdtemp(modello);
    cartella = std::string(p ? p : "/tmp") + "/";
    if (const char* h = std::getenv("QUARVO_HOME")) {
        avevaHome = true;
        homePrecedente = h;
    }
    ::setenv("QUARVO_HOME", cartella.c_str(), 1);
}

TestCartella::~TestCartella() {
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
