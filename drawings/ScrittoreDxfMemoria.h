#pragma once

#include <dl_writer_ascii.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

// The header variable whose value is put in once the drawing is complete.
inline constexpr char kSemeManiglie[] = "$HANDSEED";

// dxflib's writer with the file kept in memory: the library still formats
// the reals and hex values, but the groups go to one buffer, written to the
// disk in one piece (the library's own stream flushes after every real).
// The value of the group after $HANDSEED is remembered, so the seed can be
// set once the whole drawing has taken its handles. Its own stream is never
// opened.
class ScrittoreInMemoria : public DL_WriterA {
  public:
    ScrittoreInMemoria() : DL_WriterA("", DL_Codes::AC1015) {}

    void dxfInt(int gc, int value) const override {
        codice(gc);
        char cifre[16];
        testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, value).ptr);
        testo += '\n';
    }
    void dxfString(int gc, const char* value) const override {
        // A null value makes the library's stream fail for good: the file is not complete.
        if (value == nullptr) {
            guasto = true;
            return;
        }
        valore(gc, value, std::strlen(value));
    }
    void dxfString(int gc, const std::string& value) const override { valore(gc, value.data(), value.size()); }

    // Sets the $HANDSEED value, as dxflib writes a hex value; false when the file has none.
    bool impostaSeme(unsigned long seme) {
        if (inizioSeme == std::string::npos) return false;
        char hex[16];
        std::snprintf(hex, sizeof hex, "%0X", static_cast<int>(seme));
        testo.replace(inizioSeme, lunghezzaSeme, hex);
        return true;
    }

    mutable std::string testo;
    mutable bool guasto = false;

  private:
    void codice(int gc) const {
        testo.append(gc < 10 ? "  " : (gc < 100 ? " " : ""));
        char cifre[16];
        testo.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, gc).ptr);
        testo += '\n';
    }
    void valore(int gc, const char* v, std::size_t n) const {
        codice(gc);
        if (semeSegue) {
            inizioSeme = testo.size();
            lunghezzaSeme = n;
            semeSegue = false;
        }
        testo.append(v, n);
        testo += '\n';
        if (gc == 9 && inizioSeme == std::string::npos && n == sizeof kSemeManiglie - 1 &&
            std::memcmp(v, kSemeManiglie, n) == 0)
            semeSegue = true;
    }
    mutable bool semeSegue = false;
    mutable std::size_t inizioSeme = std::string::npos;
    mutable std::size_t lunghezzaSeme = 0;
};

