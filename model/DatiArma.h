#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// The range of a numeric rule: what the rules window takes, what the job
// reader keeps (a value read outside it takes the default, named with its
// range in one message) and what the checks before a calculation, a drawing
// or a results view accept. One of `reale` and `intero` is set.
struct LimiteRegola {
    // The rule as the rules window labels it (a key), and for a cell of its
    // transverse reinforcement's grid the key of the column's heading
    // (kColonnaPercento for the share's "%").
    int etichetta;
    double ValoriArma::*reale;
    int ValoriArma::*intero;
    double minimo;
    double massimo;
    const char* unita;  // "cm", "mm", "gradi", "%" or empty
    // A tie count: before a calculation its bound is named by the ties' own
    // check, with the dimension it is counted along (controllaLegature).
    bool conteggioLegature = false;
    int colonna = 0;
    static constexpr int kColonnaPercento = -1;
};
// The rule as the messages name it: "Copriferro", "Staffe: Passo".
std::string nomeRegola(const LimiteRegola& l);

// Every numeric rule but the available diameters and their count, in the
// order of the rules window's pages.
std::span<const LimiteRegola> limitiRegole();
// The range of one rule (nullptr for a member the table does not hold).
const LimiteRegola* limiteRegola(double ValoriArma::*reale);
const LimiteRegola* limiteRegola(int ValoriArma::*intero);
double valoreRegola(const ValoriArma& v, const LimiteRegola& l);
bool regolaEntro(const ValoriArma& v, const LimiteRegola& l);
// The rule and its range as the messages name them: "Staffe: Passo (1 - 99 cm)".
std::string testoLimiteRegola(const LimiteRegola& l);

// The available diameters (mm) of a job: up to the largest bar, which the
// bar sizes of the American systems pass the window's 50 mm by.
constexpr double kMinDiametroDisponibile = 0.0;
// The available diameter k (from 0) and its range: "Diametro n.ro 3 (0 - 100 mm)".
std::string testoLimiteDiametro(int k);

// A rule of the values outside its range, as the messages name it with its
// value ("Staffe: Passo = -25; valori ammessi da 1 a 99 cm"), the available
// diameters included and the tie counts left to the ties' check; empty when
// every rule is within.
std::string regolaFuoriLimite(const ValoriArma& v);

// Gives every numeric rule that a read or an import changed (it differs
// from `prima`) to a value outside its range the default's value; the rules
// and their ranges, separated by commas (empty when none).
std::string correggiRegoleFuoriLimite(ValoriArma& v, const ValoriArma& prima);

// What the rules window asks of the transverse reinforcement as a whole,
// which the checks before a calculation ask as well: with transverse
// reinforcement, stirrups or bent bars (else key 20476), and with both their
// shares adding up to 100 % (else key 20477); 0 when the rules give it.
int difettoTrasversale(const ValoriArma& v);

// A calculated pitch of stirrups or of bent bars (cm) as the job and the
// drawing hold it: in tenths of a centimetre, rounded down, so that it never
// passes the limit it came from (a floating-point hair below a tenth is that
// tenth).
double passoStaffeInDecimi(double passo);
