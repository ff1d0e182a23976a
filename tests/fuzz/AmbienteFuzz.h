#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundations/Dialoghi.h"

// What every fuzz target needs once: a private program folder (QUARVO_HOME)
// under the system's temporary folder, the C locale, and boxes answered
// without a display (No to every question, as a user who declines).
class AmbienteFuzz : public Dialoghi {
public:
    AmbienteFuzz();
    int box(const RichiestaBox&) override { return Id::No; }
    void erroreInterno(int, const std::string&) override {}
    // The program folder, ending with '/'.
    const std::string& cartella() const { return cartella_; }

private:
    std::string cartella_;
};

// The input's bytes as a file (replaced whole).
void scriviInput(const std::string& percorso, const std::uint8_t* dati, std::size_t n);
