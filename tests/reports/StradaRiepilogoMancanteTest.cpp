// The summary of every ultimate combination when "VettRisult.ris" cannot be
// read: the report is written and says, in red where the summary stands,
// that the summary is not written and why; a box after it names the report,
// the file and the reason. The same for every kind of damage. Before, the
// report left the summary out without a word, and a 60 GB file was said as
// a file too large with no word on what the report lacked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "frame/Quarvo2Base.h"
#include "reports/OutSezRtfS.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveRiepilogoNonScritto = 32459;
constexpr std::uintmax_t kSessantaGiga = std::uintmax_t{60} << 30;
const char* const kTitoloRiepilogo = "Fattore di sicurezza SLU per sforzo normale e flessione per tutte le combinazioni";

struct Danno {
    const char* nome;
    void (*guasta)(const std::string& file, const std::string& copia);
    const char* motivo;  // what the report and the box say of the file (UTF-8)
};

const Danno kDanni[] = {
    {"missing", [](const std::string& f, const std::string&) { fs::remove(f); }, "manca nella cartella del lavoro"},
    {"cut short", [](const std::string& f, const std::string&) { fs::resize_file(f, fs::file_size(f) / 2); },
     "non è quello scritto dal calcolo: è stato troncato o modificato"},
    {"a link to its own bytes",
     [](const std::string& f, const std::string& copia) {
         fs::remove(f);
         fs::create_symlink(copia, f);
     },
     "non c'è: al suo posto c'è un collegamento simbolico"},
    {"a named pipe",
     [](const std::string& f, const std::string&) {
         fs::remove(f);
         ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
     },
     "non c'è: al suo posto c'è una pipe"},
    {"a folder",
     [](const std::string& f, const std::string&) {
         fs::remove(f);
         fs::create_directories(f + "/dentro");
     },
     "non c'è: al suo posto c'è una cartella"},
    {"60 GB", [](const std::string& f, const std::string&) { fs::resize_file(f, kSessantaGiga); },
     "è più grande (64424509440 byte) di quanto i risultati possano essere"},
};

std::string testoRosso(const RtfLetto& rtf) {
    std::string t;
    for (const RunLetto& r : rtf.run)
        if (r.rosso == 255 && r.verde == 0 && r.blu == 0) t += r.testo;
    return t;
}

std::string testoIntero(const RtfLetto& rtf) {
    std::string t;
    for (const RunLetto& r : rtf.run) t += r.testo;
    return t;
}

TEST(StradaRiepilogoMancante, EveryKindOfDamageIsSaidInTheReportAndInABox) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::No;
    Quarvo2Base l;
    calcolaTrave(t.percorso(), l);
    const std::string vettori = l.cartellaLavoro + "VettRisult.ris";
    const std::string relazione = l.cartellaLavoro + "Relaz.rtf";
    const auto buoni = leggiByteFile(vettori);
    ASSERT_FALSE(buoni.empty());
    const std::string copia = t.file("copia.ris");
    scriviByteFile(copia, buoni);
    // Intact, the report holds the summary and says nothing more.
    r.boxes.clear();
    ASSERT_EQ(l.outSez->outRelazione(0), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_NE(testoIntero(leggiRtf(leggiTestoFile(relazione))).find(kTitoloRiepilogo), std::string::npos);

    for (const Danno& d : kDanni) {
        SCOPED_TRACE(d.nome);
        d.guasta(vettori, copia);
        r.boxes.clear();
        ASSERT_EQ(l.outSez->outRelazione(0), 1);
        const RtfLetto rtf = leggiRtf(leggiTestoFile(relazione));
        EXPECT_EQ(testoIntero(rtf).find(kTitoloRiepilogo), std::string::npos);
        const std::string rosso = testoRosso(rtf);
        EXPECT_NE(rosso.find("Riepilogo SLU di tutte le combinazioni non scritto: il file VettRisult.ris " +
                             cp1252DaUtf8(d.motivo)),
                  std::string::npos)
            << rosso;
        // One box, after the report: which report, which file, why.
        ASSERT_EQ(r.boxes.size(), 1u);
        const std::string& box = r.boxes[0].testo;
        EXPECT_EQ(r.boxes[0].chiave, kChiaveRiepilogoNonScritto);
        EXPECT_NE(box.find(testoDaPercorso(relazione)), std::string::npos) << box;
        EXPECT_NE(box.find(testoDaPercorso(vettori) + " " + cp1252DaUtf8(d.motivo)), std::string::npos) << box;
        // Back to the run's own file for the next kind.
        std::error_code ec;
        fs::remove_all(vettori, ec);
        scriviByteFile(vettori, buoni);
    }
    // The run's file read again: the summary is back.
    r.boxes.clear();
    ASSERT_EQ(l.outSez->outRelazione(0), 1);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_NE(testoIntero(leggiRtf(leggiTestoFile(relazione))).find(kTitoloRiepilogo), std::string::npos);
}

}  // namespace
