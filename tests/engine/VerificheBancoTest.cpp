#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ios>
#include <string>
#include <vector>

#include "bench/SezioneBench.h"
#include "engine/CalcSl.h"
#include "foundations/Unita.h"
#include "tests/support/TestEnv.h"

// The ultimate verifications the engine benchmarks time, run to the results
// file: the files must keep every byte they had before the engine was made
// faster. The stamps were taken from the files the engine wrote before any
// speed work (64-bit FNV-1a of risult.ris and of VettRisult.ris). A change
// of any stress, factor, neutral axis or combination row changes them.
// The holed tee is a free polygon whose stirrup counts are all 0: since such
// a section counts no stirrup legs (it has no stirrup), its risult.ris holds
// 0 legs and the stirrup values that follow from them; its vectors file and
// every other case keep their stamps.
// Since each combination of a beam is held to its own least tensile steel
// (the bars on the tension side of the axis through the centroid parallel
// to its neutral axis, against its own bt and d), risult.ris holds the
// combination that governs it and both its numbers: the rectangle along the
// load ray combination 1907, 8.04 cm2 against 2.23 (it held 0.00 against a
// minimum of 0.00, of a combination with no tension zone); at constant N the
// same 8.04 against 2.23, satisfied (it failed on 0.00 of tensile steel of a
// mostly compressed combination against 0.65 of another); the holed tee
// along the ray combination 41, 8.04 against 7.66 (0.00 against 0.00), at
// constant N combination 140, whose flange in tension (bt 80.0, d 71.5 cm)
// asks 8.29 cm2 of its four flange bars' 8.04: the check fails, as it did,
// now by that combination's own numbers (it was 0.00 against 2.09). The
// vectors file keeps every byte: no strain, factor or axis changed.

namespace {

std::uint64_t fnv1a(const std::vector<unsigned char>& b) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : b) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void rettangolo5000(banco::Sezione& s) {
    s.rettangolo30x50Con5000Combinazioni();
}
void rettangoloUna(banco::Sezione& s) {
    s.rettangolo30x50UnaCombinazione();
}
void tForata(banco::Sezione& s) {
    s.tForataCon500Combinazioni();
}

struct Caso {
    const char* nome;
    void (*sezione)(banco::Sezione&);
    int metodoSL;  // 1 along the load ray, 0 at constant axial force
    std::uint64_t risultati;
    std::uint64_t vettori;
};

const Caso kCasi[] = {
    {"rettangolo 5000 raggio", rettangolo5000, 1, 0x548b94eed0dabfc6ull, 0x4e12f33a35f8dfbfull},
    // The same section again: the second run meets the grid the first built.
    {"rettangolo una raggio", rettangoloUna, 1, 0xfc5477bab7b9100full, 0x172fb61dacb6cdd3ull},
    {"T forata 500 raggio", tForata, 1, 0x54377e67921b6adaull, 0x50cdcf933624c023ull},
    {"rettangolo 5000 N costante", rettangolo5000, 0, 0xd3a0d0d22736f317ull, 0xf5b63ab290d7449eull},
    {"T forata 500 N costante", tForata, 0, 0xd3e63f7ab5dcb0b7ull, 0xf3e603bc6b07df85ull},
};

TEST(VerificheBanco, ResultsFilesKeepEveryByte) {
    TestCartella cartella;
    RisponditoreTest risposte;
    const banco::Ripristina<int> unita(unitaTecniche, 1);
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        banco::Sezione s;
        c.sezione(s);
        ParametriCalcSl propri;
        propri.metodoSL = c.metodoSL;
        CalcSl calcolo(s.parametri(), propri);
        ASSERT_EQ(calcolo._verificheNew(0, 0), 1);
        const std::string file = cartella.file("risult.ris");
        const std::string vettori = cartella.file("VettRisult.ris");
        std::remove(file.c_str());
        std::remove(vettori.c_str());
        ASSERT_TRUE(s.risultati.salvaDef(cartella.percorso(), "risult", "ris"));
        ASSERT_EQ(s.risultati.scriviVettori(cartella.percorso()), 0);
        const auto bytes = leggiByteFile(file);
        const auto bytesVettori = leggiByteFile(vettori);
        ASSERT_GT(bytes.size(), 100u);
        ASSERT_GT(bytesVettori.size(), 100u);
        EXPECT_EQ(fnv1a(bytes), c.risultati) << std::hex << fnv1a(bytes);
        EXPECT_EQ(fnv1a(bytesVettori), c.vettori) << std::hex << fnv1a(bytesVettori);
    }
    EXPECT_TRUE(risposte.boxes.empty());
}

// The search keeps what it worked out at the inclinations every combination
// meets. A run after the section, the strips, the laws or the limits changed
// must give, bit for bit, what a run on a new calculation object gives.
struct Modifica {
    const char* nome;
    std::function<void(banco::Sezione&)> sezione;
    std::function<void(CalcSl&)> calcolo;
};

TEST(VerificheBanco, ARunAfterAChangeGivesWhatAFreshRunGives) {
    TestCartella cartella;
    RisponditoreTest risposte;
    const banco::Ripristina<int> unita(unitaTecniche, 1);
    const auto nulla = [](auto&) {};
    const Modifica modifiche[] = {
        {"aree dei ferri",
         [](banco::Sezione& s) {
             for (int j = 0; j < s.numFerri; ++j) s.aree[static_cast<std::size_t>(j)] *= 1.5625;
         },
         nulla},
        {"posizione dei ferri",
         [](banco::Sezione& s) {
             for (int j = 0; j < s.numFerri; ++j) s.posizioni[static_cast<std::size_t>(j)].y *= 0.95;
         },
         nulla},
        {"strisce", nulla, [](CalcSl& c) { c.nStrisceMin = 61.0; }},
        {"calcestruzzo", nulla, [](CalcSl& c) { c.leggeCls.fc *= 0.9; }},
        {"acciaio", nulla, [](CalcSl& c) { c.leggeAcciaio.fyd *= 0.9; }},
        {"limiti", nulla, [](CalcSl& c) { c.limiti.epsCu = 0.003; }},
    };
    for (int metodo : {0, 1}) {
        for (const Modifica& m : modifiche) {
            SCOPED_TRACE(std::string(m.nome) + (metodo == 0 ? ", N costante" : ", raggio"));
            // One bar off the axes: at the inclinations of the sweep the
            // resisting moment then turns with the plane found.
            banco::Sezione s;
            s.rettangolo30x50Con8Barre();
            s.ferro(6.0, 12.0, 20.0);
            s.combinazioni(300, -200000.0, 30000.0, 1500000.0, 800000.0);
            ParametriCalcSl propri;
            propri.metodoSL = metodo;
            CalcSl usato(s.parametri(), propri);
            ASSERT_EQ(usato._verificheNew(0, 0), 1);
            const std::vector<double> prima = s.risultati.sicComb;
            m.sezione(s);
            m.calcolo(usato);
            ASSERT_EQ(usato._verificheNew(0, 0), 1);
            const std::vector<double> sicurezze = s.risultati.sicComb,
                                      inclinazioni = s.risultati.inclinazioneComb;
            // The change reaches the factors, or it would prove nothing.
            EXPECT_NE(sicurezze, prima);
            CalcSl nuovo(s.parametri(), propri);
            m.calcolo(nuovo);
            ASSERT_EQ(nuovo._verificheNew(0, 0), 1);
            ASSERT_EQ(s.risultati.sicComb.size(), sicurezze.size());
            int diverse = 0;
            for (std::size_t i = 0; i < sicurezze.size(); ++i)
                if (std::memcmp(&sicurezze[i], &s.risultati.sicComb[i], sizeof(double)) != 0 ||
                    std::memcmp(&inclinazioni[i], &s.risultati.inclinazioneComb[i], sizeof(double)) != 0)
                    ++diverse;
            EXPECT_EQ(diverse, 0);
        }
    }
    for (const auto& b : risposte.boxes) ADD_FAILURE() << b.chiave << " " << b.titolo << ": " << b.testo;
}

}  // namespace
