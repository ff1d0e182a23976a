#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/BaseFile.h"
#include "tests/support/TestEnv.h"

// Builds a little-endian byte image field by field, independently of
// FileBinario, so that the tests check the layouts against hand-made bytes.
class ImmagineByte {
  public:
    ImmagineByte& i16(std::int16_t v) { return intero(static_cast<std::uint16_t>(v), 2); }
    ImmagineByte& i32(std::int32_t v) { return intero(static_cast<std::uint32_t>(v), 4); }
    ImmagineByte& f32(float v) { return intero(std::bit_cast<std::uint32_t>(v), 4); }
    ImmagineByte& f64(double v) { return intero(std::bit_cast<std::uint64_t>(v), 8); }
    ImmagineByte& b(std::uint8_t v) { return intero(v, 1); }
    ImmagineByte& zeri(std::size_t n) {
        byte.insert(byte.end(), n, 0);
        return *this;
    }
    ImmagineByte& accoda(const std::vector<unsigned char>& altri) {
        byte.insert(byte.end(), altri.begin(), altri.end());
        return *this;
    }

    // The record file around a body: float32 5.0, body, int16 1.
    static std::vector<unsigned char> fileRecord(const std::vector<unsigned char>& corpo) {
        return ImmagineByte().f32(5.0f).accoda(corpo).i16(1).byte;
    }

    std::vector<unsigned char> byte;

  private:
    ImmagineByte& intero(std::uint64_t v, int n) {
        for (int k = 0; k < n; ++k) byte.push_back(static_cast<unsigned char>((v >> (8 * k)) & 0xFF));
        return *this;
    }
};

// The body that the object's writer produces.
inline std::vector<unsigned char> corpoScritto(BaseFile& oggetto, const TestCartella& t) {
    const std::string percorso = t.file("corpo.bin");
    FileBinario f;
    if (!f.apriScrittura(percorso)) return {};
    oggetto.scrivi(f);
    if (!f.chiudi()) return {};
    return leggiByteFile(percorso);
}

struct EsitoLettura {
    int risultato = 0;
    bool buono = false;        // the file did not fail
    std::size_t nonLetti = 0;  // bytes the reader left unread
};

// Reads a body from a file holding exactly those bytes.
inline EsitoLettura leggiCorpo(BaseFile& oggetto, const TestCartella& t,
                               const std::vector<unsigned char>& corpo) {
    const std::string percorso = t.file("corpo_letto.bin");
    scriviByteFile(percorso, corpo);
    FileBinario f;
    EsitoLettura e;
    if (!f.apriLettura(percorso)) return e;
    e.risultato = oggetto.leggi(f);
    e.buono = f.buono();
    std::uint8_t resto;
    while (f.buono() && f.leggiByte(resto)) ++e.nonLetti;
    return e;
}
