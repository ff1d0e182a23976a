#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/Unita.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/TestEnv.h"
#include "viewers/VistaDominio.h"

// The main window of the viewer tests: it records the notices, and counts the
// domain builds by the notice that each one shows.
struct FinestraDominio : Quarvo2Base {
    std::vector<std::string> registro;
    int costruzioni = 0;
    void mostraNotizia(int chiave, int) override {
        registro.push_back("notizia " + std::to_string(chiave));
        if (chiave == VistaDominio::kChiaveAttendere) ++costruzioni;
    }
    void nascondiNotizia() override { registro.push_back("nascondi"); }
    // The help contexts asked for.
    std::vector<int> aiuti;
    void aiutoContesto(int contesto) override { aiuti.push_back(contesto); }
    // The files handed to the desktop.
    std::vector<std::string> aperti;
    bool apriConDesktop(const std::string& percorso) override {
        aperti.push_back(percorso);
        return true;
    }
    // The files shown in the program's own report editor.
    std::vector<std::string> editorInterno;
    bool apriEditorInterno(const std::string& file) override {
        editorInterno.push_back(file);
        return true;
    }
    // The save dialog answers with this path; empty: Cancel.
    std::string sceltaSalva;
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        scelto = sceltaSalva;
        return !sceltaSalva.empty();
    }
};


// A domain of revolution about the N axis whose meridians are straight from
// pure tension (N = nt) to the widest section (N = (nt + nc) / 2, radius
// mMax) and straight again to pure compression (N = nc), in internal units;
// the auxiliary grid holds the meridians at 0, pi, pi/2 and 3 pi/2.
inline void riempiDominioRivoluzione(GrigliaDominio& g, int meridiani, int puntiPerCampo, double nt = 1000.0,
                                     double nc = -5000.0, double mMax = 1e5) {
    constexpr double kPi = 3.14159265358979323846;
    g.dimensiona(meridiani, puntiPerCampo);
    const int ultima = 6 * puntiPerCampo;
    const auto punto = [&](double phi, int k) {
        const double n = nt + (nc - nt) * k / ultima;
        const double t = (nt - n) / (nt - nc);
        const double r = mMax * (1.0 - std::fabs(2.0 * t - 1.0));
        return Punto3D{r * std::cos(phi), r * std::sin(phi), n};
    };
    for (int i = 0; i <= meridiani; ++i)
        for (int k = 0; k <= ultima; ++k) g.grigliaDominio[i][k] = punto(i * 2.0 * kPi / meridiani, k);
    const double aux[4] = {0.0, kPi, kPi / 2.0, 3.0 * kPi / 2.0};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k <= ultima; ++k) g.grigliaDominioAux[r][k] = punto(aux[r], k);
}

// A settings file with every value at the end of its range: the finest
// steps with the widest limits, the smallest ratio, the largest counts and
// every switch on (146 bytes, as a user's dialog can leave it).
inline ImpostazioniDominio impostazioniEstreme(const std::string& file) {
    ImpostazioniDominio e;
    e.impostazioniDefault();
    e.fileImpostazioni = file;
    e.numMeridiani = e.puntiPerCampo = ImpostazioniDominio::kMaxConteggio;
    e.passoM = e.passoN = ImpostazioniDominio::kMinForza;
    e.limiteM = e.limiteN = forzaInterna(ImpostazioniDominio::kMaxLimite);
    e.rapportoMN = ImpostazioniDominio::kMinRapportoMN;
    for (std::uint8_t* f : {&e.vediPunti, &e.vediValori, &e.vediEtichetta, &e.vediCampi, &e.vediVerifiche,
                            &e.vediGriglia, &e.vediNumeriGriglia, &e.vediMeridiani, &e.vediSfere,
                            &e.vediCurveNCost, &e.vediPianoNrd, &e.vediTutteVerifiche, &e.vediEccentricita})
        *f = 1;
    return e;
}

// A viewer without its window on a main window of its own, in technical
// units, in a folder of its own with the answers of the tests.
struct VistaSintetica : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita unita{kUnitaTecniche};
    Quarvo2Base w;
    VistaDominio v{w.contestoVisualizzatori()};
};
