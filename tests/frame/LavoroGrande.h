#pragma once

// A saved beam job and the largest job the layout allows, opened through the
// open command, for the tests of large and oversize data files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/FileBinario.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

struct LavoroGrande : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    std::string dati;

    void SetUp() override {
        r.rispostaPredefinita = Id::No;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        dati = w.cartellaLavoro + "dati.qv2";
    }
    // The largest job the layout allows (1000 bars, 5000 combinations in
    // each load set), saved.
    void salvaIlPiuGrande() {
        w.ferri->numFerri = kMaxFerri;
        for (int i = 0; i < kMaxFerri; ++i) {
            w.ferri->posizioni[i] = {-10.0 + 0.02 * i, 0.0};
            w.ferri->aree[i] = 0.01;
        }
        for (DatiSoll* s : w.insiemiSoll()) {
            s->numComb = kMaxCombinazioni;
            for (int k = 0; k < kMaxCombinazioni; ++k) s->n[k] = 1000.0 + k;
        }
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
    }
    // The job "Grande" opened through the open command: true when it became the job in use.
    bool apri(const std::string& job) {
        w.apriLavoro(&job);
        return w.fileLavoro == job;
    }
    // A copy of the saved job under another name, its data file given the length n
    // (zeros after the job's bytes, which the reader never reaches; a hole in the file).
    std::string copiaLunga(const std::string& nome, std::uintmax_t n) {
        const std::string lav = t.file(nome + ".lav/");
        std::filesystem::create_directories(lav);
        std::filesystem::copy_file(dati, lav + "dati.qv2", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(lav + "dati.qv2", n);
        scriviByteFile(t.file(nome + ".qvo"), {});
        return t.file(nome + ".qvo");
    }
};
