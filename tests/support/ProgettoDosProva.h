#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes projects and configuration files of the DOS version field by field
// from their published layout, independently of the program's reader. The
// skipped fields carry non-zero filler, so a reader that does not skip them
// by their exact width reads wrong values.
struct ProgettoDosProva {
    float marcatore = 0.0f;
    // Bars: x, y (cm), area (cm2).
    std::vector<std::array<double, 3>> ferri = {{-10.0, -20.0, 3.14}, {10.0, -20.0, 3.14}, {0.0, 20.0, 2.01}};
    std::optional<std::int16_t> contoFerri;  // a count other than the bars written
    // Outline: base, altezza, baseSup, baseInf, spessore, spessore2.
    std::array<double, 6> dimensioni{30.0, 50.0, 31.0, 32.0, 5.0, 6.0};
    double xG = 1.5, yG = -2.5, rotazione = 12.0;
    std::int16_t tipoForma = 2;
    std::int16_t numLati = 4;
    std::optional<std::int16_t> contoVertici;
    double areaSalvata = 1500.0;
    std::array<double, 5> riservati{1.0, 2.0, 3.0, 4.0, 5.0};
    double diamInscritto = 7.0, inclinazione = 8.0, spesMin = 0.0;
    std::vector<std::array<double, 2>> vertici = {
        {-15.0, -25.0}, {-15.0, 25.0}, {15.0, 25.0}, {15.0, -25.0}, {-15.0, -25.0}};
    // Ultimate rows N, Mx, My, Tx, Ty, Mt; serviceability rows N, Mx, My.
    std::vector<std::array<double, 6>> slu = {{20000.0, 10000.0, -500.0, 800.0, 900.0, 50.0},
                                              {-3000.0, 200.0, 300.0, 10.0, 20.0, 30.0}};
    std::array<std::vector<std::array<double, 3>>, 3> servizio = {
        std::vector<std::array<double, 3>>{{1000.0, 2000.0, 3000.0}},
        std::vector<std::array<double, 3>>{{4000.0, 5000.0, 6000.0}, {7000.0, 8000.0, 9000.0}},
        std::vector<std::array<double, 3>>{}};
    std::array<std::optional<std::int16_t>, 4> contoSoll;  // counts other than the rows written
    // Material: Rck, poisson, steel value, then coeN, tensAmmCls, tensAmmAcc,
    // tensAmmStaffe, gammaC, epsCu, epsC0, fyk, Es, gammaS, epsSu, fyks, then G.
    double Rck = 300.0, poisson = 0.15, acciaio = 44.0;
    std::array<double, 12> valoriMateriale{15.0, 97.5, 2600.0, 2200.0, 1.6,     0.0035,
                                           0.002, 4400.0, 2.06e6, 1.15, 0.01, 3800.0};
    double G = 123456.0;
    // Options: elemCostr, posSez, carConc, r1; r2, r4, r3.
    std::array<std::int16_t, 4> opzioni{0, 1, 1, 7};
    std::array<double, 3> riservatiOpzioni{1.5, 2.5, 3.5};
    // Rules.
    std::int16_t numDiametri = 3;
    std::array<double, 5> diametri{14.0, 16.0, 20.0, 0.0, 0.0};
    double copriferro = 3.0, distMinBarreLat = 2.5;
    std::int16_t diamMaggiori = 1;
    double diamStaffe = 8.0, diamReggiStaffe = 12.0;
    double spessMinStaffe = 15.0, spesMinBarre = 12.0;

    std::vector<unsigned char> byte() const;
    void scrivi(const std::string& percorso) const;
};

// The DOS configuration file.
struct ConfigDosProva {
    std::int16_t sollNote = 1;
    std::array<std::int16_t, 3> flag{0, 1, 1};  // flagArmInf, flagEccAgg, flagTrasDiag
    std::int16_t ambiente = 2;
    std::int16_t sensibArma = 1;
    double rappMNLim = 500.0;

    std::vector<unsigned char> byte() const;
    void scrivi(const std::string& percorso) const;
};
