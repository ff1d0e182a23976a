#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BaseFileDef.h"

constexpr int kMaxDiametriDisponibili = 5;

// The reinforcement rules (lengths in cm, diameters in mm, angles in degrees;
// flags are bytes 0/1).
struct ValoriArma {
    int numDiametri = kMaxDiametriDisponibili;
    std::array<double, kMaxDiametriDisponibili> diametri{12.0, 14.0, 16.0, 18.0, 20.0};
    double copriferro = 2.8;
    double distMinBarreLat = 2.0;
    double distMinBarreStrati = 2.0;
    double spesMinBarre = 10.0;
    std::uint8_t armSimmX = 0;
    std::uint8_t armSimmY = 0;
    std::uint8_t armUguale = 0;
    std::uint8_t simmSoloPilas = 1;
    int diamMaggiori = 2;  // larger diameters in two rows: 1 inner, 2 outer
    double diamStaffe = 8.0;
    double diamReggiStaffe = 10.0;
    double spessMinStaffe = 10.0;
    int nStaffeBase = 1;
    int nStaffeAlt = 1;
    int nStaffeLargAli = 1;
    int nStaffeSpesAli = 1;
    int nSpillBase = 0;
    int nSpillAlt = 0;
    int nSpillLargAli = 0;
    int nSpillSpesAli = 0;
    int dispStaffe = 1;  // 0 overlapping, 1 not overlapping
    int uncino = 0;      // 0 at 135 degrees, 1 at 180 degrees
    int metSpi = 0;      // 0 minimum number, 1 maximum distance
    int formaLeg = 0;    // 0 S-shaped, 1 C-shaped
    double distSpillBase = 0.0;
    double distSpillAlt = 0.0;
    double distSpillLargAli = 0.0;
    double distSpillSpesAli = 0.0;
    double distMinRSpi = 3.0;
    std::uint8_t nonArmaTg = 0;
    std::uint8_t insStaffe = 1;
    std::uint8_t insPiegati = 0;
    double passoStaffe = 25.0;
    double passoPiegati = 25.0;
    double inclinStaffe = 90.0;
    double inclinPiegati = 45.0;
    double percStaffe = 100.0;
    double percPiegati = 0.0;
    int numBracciPiegati = 1;

    bool operator==(const ValoriArma&) const = default;
};

// Ties that rules ask along a dimension of the job's outline beyond what one
// dimension takes: the message, and the tie field of the rules it names (0
// base, 1 height, 2 flange length, 3 flange thickness). An empty message when
// the outline holds them.
struct RifiutoLegature {
    std::string messaggio;
    int campo = -1;
};

// The job's reinforcement rules.
class DatiArma : public BaseFileDef, public ValoriArma {
  public:
    // Loads the defaults file or writes the built-in defaults.
    explicit DatiArma(ServiziProgramma* proprietario);

    // Record of 434 bytes, marker 12345 and version 133; older versions read
    // through their gates.
    int scrivi(FileBinario& f) override;
    int leggi(FileBinario& f) override;

    bool uguale(const DatiArma& altro) const { return ValoriArma::operator==(altro); }

    // The rules the last record read did not hold, by its version, and that
    // took their defaults: the keys of their names, in the dialog's order
    // (empty for a record of the current version).
    std::vector<int> predefinitiDaVersione;

  protected:
    // The built-in defaults.
    void valoriDefault() override;

  private:
    void leggiStaffeESpille(FileBinario& f, int versione);
    void leggiTrasversali(FileBinario& f);
    void valoriVersioniPrecedenti(int versione);
    void nominaPredefiniti(bool conMarcatore, int versione);
};

constexpr const char* kFileDefArma = "arma";
constexpr std::int32_t kMarcatoreArma = 12345;
constexpr std::int32_t kVersioneArma = 133;

// The sparsest pitch of stirrups and of bent bars that the rules take (cm):
// a design adopts none sparser.
constexpr double kPassoMassimoRegole = 99.0;

// A calculated pitch of stirrups or of bent bars (cm) as the job and the
// drawing hold it: in tenths of a centimetre, rounded down, so that it never
// passes the limit it came from (a floating-point hair below a tenth is that
// tenth).
double passoStaffeInDecimi(double passo);
