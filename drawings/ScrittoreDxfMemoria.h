#pragma once

#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

// The header variable whose value is put in once the drawing is complete.
inline constexpr char kSemeManiglie[] = "$HANDSEED";

// dxflib's writer with the file kept in memory: the groups go to one
// buffer, written to the disk in one piece (the library's own stream flushes
// after every real). Each group, its code line and its value line, is laid
// out once and added to the buffer in one step; integers, hex values and
// reals are given the library's form without printf (below).
// The value of the group after $HANDSEED is remembered, so the seed can be
// set once the whole drawing has taken its handles. Its own stream is never
// opened. One writer can write one file after another (ricomincia).
class ScrittoreInMemoria : public DL_WriterA {
  public:
    ScrittoreInMemoria() : DL_WriterA("", DL_Codes::AC1015), primaManiglia(m_handle) {}

    // Ready for a new file: no text (the buffer keeps its room), no failure,
    // the handles from where a new writer starts them.
    void ricomincia() {
        testo.clear();
        guasto = false;
        semeSegue = false;
        inizioSeme = std::string::npos;
        lunghezzaSeme = 0;
        m_handle = primaManiglia;
    }

    void dxfInt(int gc, int value) const override {
        Riga r(gc);
        r.fine = std::to_chars(r.fine, r.limite(), value).ptr;
        aggiungi(r);
    }
    // "%0X" of the value: upper-case hex digits, a negative one as its unsigned bits.
    void dxfHex(int gc, int value) const override {
        Riga r(gc);
        r.fine = esadecimale(r.fine, r.limite(), static_cast<unsigned int>(value));
        aggiungi(r);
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
    // too long for a line of this writer, and those that are not finite, are
    // left to the library.
    void dxfReal(int gc, double value) const override {
        if (!std::isfinite(value) || std::fabs(value) >= kRealeLungo) {
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        Riga r(gc);
        // Most values of a drawing are whole numbers: their digits, then ".0"
        // (a negative zero keeps its sign, as printf gives it). Every double
        // from 2^52 up is whole.
        if (value == std::trunc(value)) {
            if (std::signbit(value)) *r.fine++ = '-';
            const double modulo = std::fabs(value);
            r.fine = modulo < kInteroEsatto
                         ? std::to_chars(r.fine, r.limite(), static_cast<long long>(modulo)).ptr
                         : std::to_chars(r.fine, r.limite(), modulo, std::chars_format::fixed, 0).ptr;
            *r.fine++ = '.';
            *r.fine++ = '0';
            aggiungi(r);
            return;
        }
        char* const inizio = r.fine;
        r.fine = std::to_chars(inizio, r.limite(), value, std::chars_format::fixed, 16).ptr;
        const char* punto = std::find(inizio, r.fine, '.');
        char* fino = r.fine;
        if (punto != r.fine) {
            fino = const_cast<char*>(punto) + 2;
            for (char* c = fino; c < r.fine; ++c)
                if (*c != '0') fino = c + 1;
            fino = std::min(fino, r.fine);
        }
        r.fine = fino;
        aggiungi(r);
    }

    // Sets the $HANDSEED value, as dxflib writes a hex value; false when the file has none.
    bool impostaSeme(unsigned long seme) {
        if (inizioSeme == std::string::npos) return false;
        char hex[16];
        const char* fine = esadecimale(hex, hex + sizeof hex, static_cast<unsigned int>(seme));
        testo.replace(inizioSeme, lunghezzaSeme, hex, static_cast<std::size_t>(fine - hex));
        return true;
    }

    mutable std::string testo;
    mutable bool guasto = false;

  private:
    // Reals from here on are left to the library (whole numbers, with up to
    // a hundred and twenty digits before the point).
    static constexpr double kRealeLungo = 1e120;
    // Whole numbers below this have their digits from a long long.
    static constexpr double kInteroEsatto = 1e18;

    // One group as it goes into the file: the code right-aligned in three
    // columns, a line end, then the value; aggiungi adds its line end.
    struct Riga {
        static constexpr std::size_t kLunghezza = 192;
        char byte[kLunghezza];
        char* fine = byte;
        std::size_t codice = 0;  // the length of the code line

        explicit Riga(int gc) {
            if (gc >= 0 && gc < 1000) {
                byte[0] = gc < 100 ? ' ' : static_cast<char>('0' + gc / 100);
                byte[1] = gc < 10 ? ' ' : static_cast<char>('0' + gc / 10 % 10);
                byte[2] = static_cast<char>('0' + gc % 10);
                fine = byte + 3;
            } else {
                if (gc < 10) {  // negative: as the library pads it
                    *fine++ = ' ';
                    *fine++ = ' ';
                }
                fine = std::to_chars(fine, byte + kLunghezza, gc).ptr;
            }
            *fine++ = '\n';
            codice = static_cast<std::size_t>(fine - byte);
        }
        // Where the value's digits may end: room is kept for ".0" and the line end.
        char* limite() { return byte + kLunghezza - 3; }
    };

    static char* esadecimale(char* inizio, char* limite, unsigned int v) {
        char* fine = std::to_chars(inizio, limite, v, 16).ptr;
        for (char* c = inizio; c < fine; ++c)
            if (*c >= 'a') *c = static_cast<char>(*c - 'a' + 'A');
        return fine;
    }

    void aggiungi(Riga& r) const {
        *r.fine++ = '\n';
        segnaSeme(r.codice, static_cast<std::size_t>(r.fine - r.byte) - r.codice - 1);
        testo.append(r.byte, static_cast<std::size_t>(r.fine - r.byte));
    }
    void valore(int gc, const char* v, std::size_t n) const {
        Riga r(gc);
        if (n <= static_cast<std::size_t>(r.limite() - r.fine)) {
            std::memcpy(r.fine, v, n);
            r.fine += n;
            aggiungi(r);
        } else {
            segnaSeme(r.codice, n);
            testo.append(r.byte, r.codice);
            testo.append(v, n);
            testo += '\n';
        }
        if (gc == 9 && inizioSeme == std::string::npos && n == sizeof kSemeManiglie - 1 &&
            std::memcmp(v, kSemeManiglie, n) == 0)
            semeSegue = true;
    }
    // The group about to be added, whose value starts after the code line,
    // is the seed's when it follows $HANDSEED.
    void segnaSeme(std::size_t codice, std::size_t n) const {
        if (!semeSegue) return;
        inizioSeme = testo.size() + codice;
        lunghezzaSeme = n;
        semeSegue = false;
    }
    const unsigned long primaManiglia;
    mutable bool semeSegue = false;
    mutable std::size_t inizioSeme = std::string::npos;
    mutable std::size_t lunghezzaSeme = 0;
};
