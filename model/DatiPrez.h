#pragma once

#include "model/BaseFileDef.h"

// The four unit prices, each including working and placing. The currency is
// the program-wide label, not part of the record.
struct ValoriPrez {
    double prezzoCls = 0.0;      // concrete, formwork excluded, per m3
    double prezzoBarre = 0.0;    // longitudinal bars per kg
    double prezzoStaffe = 0.0;   // stirrups and pins per kg
    double prezzoCasseri = 0.0;  // formwork per m2

    bool operator==(const ValoriPrez&) const = default;
};

// The job's unit prices.
class DatiPrez : public BaseFileDef, public ValoriPrez {
  public:
    // Loads the defaults file or writes the built-in defaults.
    explicit DatiPrez(ServiziProgramma* proprietario);

    // Record: four float64 prices, 4 int32 and 4 float64 reserved (80 bytes).
    int scrivi(FileBinario& f) override;
    int leggi(FileBinario& f) override;

    bool uguale(const DatiPrez& altro) const { return ValoriPrez::operator==(altro); }

  protected:
    // The built-in defaults.
    void valoriDefault() override;
};

constexpr const char* kFileDefPrez = "prez";
constexpr int kRiservatiInt32Prez = 4;
constexpr int kRiservatiFloat64Prez = 4;
