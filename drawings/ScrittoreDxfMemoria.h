#pragma once

#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

// The header variable whose value is put in once the drawing is complete.
inline constexpr char kSemeManiglie[] = "$HANDSEED";

// dxflib's writer with the file kept in memory: the groups go to one
// buffer, written to the disk in one piece (the library's own stream flushes
// after every real). The library still formats the hex values; a real is
// given the library's form without printf (below).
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
    // The library's form of a real: sixteen decimals, exactly rounded, then
    // the zeros after the first decimal cut away. The digits come from
    // to_chars, which rounds the exact binary value as printf does; values
    // whose sixteen decimals would be very long, and those that are not
    // finite, are left to the library.
    void dxfReal(int gc, double value) const override {
        char cifre[48];
        if (!std::isfinite(value) || std::fabs(value) >= kRealeBreve) {
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        // Most values of a drawing are whole numbers: their digits, then ".0"
        // (a negative zero keeps its sign, as printf gives it).
        if (value == std::trunc(value)) {
            char* p = cifre;
            if (std::signbit(value)) *p++ = '-';
            p = std::to_chars(p, cifre + sizeof cifre, static_cast<long long>(std::fabs(value))).ptr;
            *p++ = '.';
            *p++ = '0';
            valore(gc, cifre, static_cast<std::size_t>(p - cifre));
            return;
        }
        const auto [fine, errore] = std::to_chars(cifre, cifre + sizeof cifre, value, std::chars_format::fixed, 16);
        if (errore != std::errc()) {
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        const char* punto = std::find(cifre, fine, '.');
        const char* fino = fine;
        if (punto != fine) {
            fino = punto + 2;
            for (const char* c = punto + 1; c < fine; ++c)
                if (*c != '0') fino = c + 1;
            fino = std::min<const char*>(fino, fine);
        }
        valore(gc, cifre, static_cast<std::size_t>(fino - cifre));
    }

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
    static constexpr double kRealeBreve = 1e17;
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

