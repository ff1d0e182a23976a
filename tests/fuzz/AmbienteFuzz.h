#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundations/Dialoghi.h"

// What every fuzz target needs once: a private program folder (QUARVO_HOME)
// under the system's temporary folder, the C locale, and boxes answered
// without a display (No to every question, as a user who declines). An
// internal-error box is a fault of the program whatever the input: it ends
// the target with the box's text, so the fuzzer keeps the input as a finding.
class AmbienteFuzz : public Dialoghi {
public:
    AmbienteFuzz();
    int box(const RichiestaBox&) override { return Id::No; }
    [[noreturn]] void erroreInterno(int livello, const std::string& testo) override;
    // The program folder, ending with '/'.
    const std::string& cartella() const { return cartella_; }

private:
    std::string cartella_;
};

// The input's bytes as a file (replaced whole).
void scriviInput(const std::string& percorso, const std::uint8_t* dati, std::size_t n);
