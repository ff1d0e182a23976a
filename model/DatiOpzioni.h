#pragma once

#include <cstdint>
#include <vector>

#include "foundations/Normativa.h"
#include "model/BaseFileDef.h"

// Seismic rules (DatiOpzioni::normSism): the first two chosen with code 0,
// the others follow the code.
constexpr int kSismDM96 = 0;           // D.M. 16/1/1996
constexpr int kSismOrdinanza3274 = 1;  // also with NTC 2005
constexpr int kSismNTC2008 = 2;
constexpr int kSismNTC2018 = 7;
constexpr int kSismAmericana = 4;

// The calculation options compared by the dialogs (flags are bytes 0/1).
struct ValoriOpzioni {
    int norma = kNormaNTC2018;  // design code: 0, 1, 2, 3; above 70 the American family
    int elemCostr = 1;          // 1 beam, 0 column
    int tipoTrave = 0;          // 0 above ground, 1 foundation beam
    int posSez = 3;             // 1 end of the element (critical zone), 3 intermediate
    int carConc = 0;            // 1 concentrated load
    std::uint8_t tgTorSezInt = 0;
    int sollNote = 3;  // axes of the loads: 1 principal, 2 geometric, 3 centroidal
    int flagArmInf = 1;
    std::uint8_t verifEcc = 1;
    std::uint8_t verifEccSoloPil = 1;
    int flagEccAgg = 0;
    int flagTrasDiag = 0;
    std::uint8_t armaSempreTg = 0;
    std::uint8_t considFatica = 0;  // fatigue considered: the concrete takes no share of the shear
    int ambiente = 0;           // 0 little, 1 moderately, 2 very aggressive
    int sensibArma = 0;         // 0 low sensitivity, 1 sensitive
    double rappMNLim = 1000.0;  // cm
    double lungLiberaInflessX = 0.0;
    double lungLiberaInflessY = 0.0;
    int tipoAnalisi = 0;  // 0 non-seismic, 1 seismic zone
    int normSism = kSismNTC2018;
    std::uint8_t cir65 = 1;
    std::uint8_t formGenCorte = 1;
    std::uint8_t redisTors = 0;
    int normBar = 0;    // 0 ASTM, 1 IRAM, 2 NCh
    int classDutt = 1;  // 0 high, 1 low
    int opzioneCalcolo = 0;

    bool operator==(const ValoriOpzioni&) const = default;
};

// The ranges of the numeric options, as the dialog takes them and as a record
// read must hold them.
constexpr double kRappMNMinimo = 10.0;
constexpr double kRappMNMassimo = 1e50;
constexpr double kLungLiberaMinima = 0.0;
constexpr double kLungLiberaMassima = 9000.0;

// The job's calculation options with the design code.
class DatiOpzioni : public BaseFileDef, public ValoriOpzioni {
  public:
    // Loads the defaults file or writes the built-in defaults.
    explicit DatiOpzioni(ServiziProgramma* proprietario);

    // Record of 213 bytes, marker 123 and version 132; older versions read
    // through their gates.
    int scrivi(FileBinario& f) override;
    int leggi(FileBinario& f) override;

    // Every option but the reserved values.
    bool uguale(const DatiOpzioni& altro) const { return ValoriOpzioni::operator==(altro); }

    // The built-in defaults of the edition.
    static ValoriOpzioni predefiniti();

    // The options the last record read did not hold, by its version, and
    // that took their defaults: the keys of their names, in the dialog's
    // order (empty for a record of the current version).
    std::vector<int> predefinitiDaVersione;

    // Reserved values, carried unchanged.
    std::int32_t r1 = 0;
    double r2 = 0.0;
    double r3 = 0.0;
    double r4 = 0.0;

  protected:
    // The built-in defaults.
    void valoriDefault() override;

  private:
    void leggiCoda(FileBinario& f);
    void valoriVersioniPrecedenti(int versione);
    void nominaPredefiniti(bool conCoda, bool conSismica, int versione);
    void correggiFuoriCampo(FileBinario& f, const ValoriOpzioni& prima);
    void avvisaNormaNonOfferta(const FileBinario& f, int normaLetta) const;
};

// The least eccentricity the captions of the eccentricity options name under
// a design code ("max(2 cm, 0.05h)").
const char* testoEccMinimaOpzioni(int norma);
// The option that adds the least eccentricity to the loads as the options
// window shows it under a design code, without its accelerator:
// "1) Considera l'eccentricita' aggiuntiva se inferiore a max(2 cm, 0.05h)".
constexpr int kChiaveOpzioneEccAggiuntiva = 20781;
std::string testoOpzioneEccAggiuntiva(int norma);

constexpr const char* kFileDefOpzioni = "datopz";
constexpr std::int32_t kMarcatoreOpzioni = 123;
constexpr std::int32_t kVersioneOpzioni = 132;
