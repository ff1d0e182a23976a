#pragma once

#include <dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

// The header variable whose value is put in once the drawing is complete.
inline constexpr char kSemeManiglie[] = "$HANDSEED";

// The bytes of a file being written: a buffer that grows by doubling, whose
// room is kept when it is emptied. A group is laid out straight into it.
class TestoDxf {
  public:
    const char* data() const { return dati.get(); }
    std::size_t size() const { return usati; }
    std::size_t capacity() const { return spazio; }
    std::string_view vista() const { return {dati.get(), usati}; }
    bool ends_with(std::string_view fine) const { return vista().ends_with(fine); }
    void clear() { usati = 0; }
    // Room for n more bytes at the end; fatto(p) then takes the bytes up to p.
    char* libero(std::size_t n) {
        if (spazio - usati < n) cresci(n);
        return dati.get() + usati;
    }
    void fatto(const char* fine) { usati = static_cast<std::size_t>(fine - dati.get()); }
    // The n bytes from pos replaced by the m bytes of v.
    void sostituisci(std::size_t pos, std::size_t n, const char* v, std::size_t m) {
        if (m > n) libero(m - n);
        char* p = dati.get() + pos;
        std::memmove(p + m, p + n, usati - pos - n);
        std::memcpy(p, v, m);
        usati = usati - n + m;
    }
    friend bool operator==(const TestoDxf& t, std::string_view s) { return t.vista() == s; }
    friend std::ostream& operator<<(std::ostream& o, const TestoDxf& t) { return o << t.vista(); }

  private:
    void cresci(std::size_t n) {
        const std::size_t nuovo = std::max(std::max(spazio * 2, usati + n), kPrimoSpazio);
        std::unique_ptr<char[]> d(new char[nuovo]);
        if (usati) std::memcpy(d.get(), dati.get(), usati);
        dati = std::move(d);
        spazio = nuovo;
    }
    static constexpr std::size_t kPrimoSpazio = std::size_t(64) << 10;
    std::unique_ptr<char[]> dati;
    std::size_t usati = 0;
    std::size_t spazio = 0;
};

// dxflib's writer with the file kept in memory: the groups go to one
// buffer, written to the disk in one piece (the library's own stream flushes
// after every real). Each group, its code line and its value line, is laid
// out straight into the buffer; integers, hex values and reals are given the
// library's form without printf (below).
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
        char* p = codice(gc, kRiga);
        chiudi(std::to_chars(p, p + kCifre, value).ptr, p);
    }
    // "%0X" of the value: upper-case hex digits, a negative one as its unsigned bits.
    void dxfHex(int gc, int value) const override {
        char* p = codice(gc, kRiga);
        chiudi(esadecimale(p, p + kCifre, static_cast<unsigned int>(value)), p);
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
    // the zeros after the first decimal cut away. The digits are worked out
    // as printf gives them (sediciDecimali, to_chars for large whole
    // numbers); values too long for a line of this writer, and those that
    // are not finite, are left to the library.
    void dxfReal(int gc, double value) const override {
        if (!std::isfinite(value) || std::fabs(value) >= kRealeLungo) {
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        char* const inizio = codice(gc, kRiga);
        char* fine = inizio;
        // Most values of a drawing are whole numbers: their digits, then ".0"
        // (a negative zero keeps its sign, as printf gives it). Every double
        // from 2^52 up is whole.
        if (value == std::trunc(value)) {
            if (std::signbit(value)) *fine++ = '-';
            const double modulo = std::fabs(value);
            fine = modulo < kInteroEsatto
                       ? std::to_chars(fine, inizio + kCifre, static_cast<long long>(modulo)).ptr
                       : std::to_chars(fine, inizio + kCifre, modulo, std::chars_format::fixed, 0).ptr;
            *fine++ = '.';
            *fine++ = '0';
            chiudi(fine, inizio);
            return;
        }
        if (std::signbit(value)) *fine++ = '-';
        fine = sediciDecimali(fine, inizio + kCifre, std::fabs(value));
        char* fino = std::find(inizio, fine, '.');
        if (fino != fine) {
            char* const punto = fino;
            fino = punto + 2;
            for (char* c = fino; c < fine; ++c)
                if (*c != '0') fino = c + 1;
            fino = std::min(fino, fine);
        }
        chiudi(fino, inizio);
    }

    // Sets the $HANDSEED value, as dxflib writes a hex value; false when the file has none.
    bool impostaSeme(unsigned long seme) {
        if (inizioSeme == std::string::npos) return false;
        char hex[16];
        const char* fine = esadecimale(hex, hex + sizeof hex, static_cast<unsigned int>(seme));
        testo.sostituisci(inizioSeme, lunghezzaSeme, hex, static_cast<std::size_t>(fine - hex));
        return true;
    }

    mutable TestoDxf testo;
    mutable bool guasto = false;

  private:
    // Reals from here on are left to the library (whole numbers, with up to
    // a hundred and twenty digits before the point).
    static constexpr double kRealeLungo = 1e120;
    // Whole numbers below this have their digits from a long long.
    static constexpr double kInteroEsatto = 1e18;
    // The most a code line and a number's digits, ".0" and line end take.
    static constexpr std::size_t kCodice = 16;
    static constexpr std::size_t kCifre = 160;
    static constexpr std::size_t kRiga = kCodice + kCifre + 4;

    // The code lines of the codes below a thousand, each of four bytes.
    static constexpr int kCodiciBrevi = 1000;
    static constexpr std::array<std::array<char, 4>, kCodiciBrevi> kRigheCodice = [] {
        std::array<std::array<char, 4>, kCodiciBrevi> righe{};
        for (int gc = 0; gc < kCodiciBrevi; ++gc) {
            auto& r = righe[static_cast<std::size_t>(gc)];
            r[0] = gc < 100 ? ' ' : static_cast<char>('0' + gc / 100);
            r[1] = gc < 10 ? ' ' : static_cast<char>('0' + gc / 10 % 10);
            r[2] = static_cast<char>('0' + gc % 10);
            r[3] = '\n';
        }
        return righe;
    }();

    // The code line of a group, right-aligned in three columns, laid at the
    // end of the text with room for n bytes in all; returns where the value goes.
    char* codice(int gc, std::size_t n) const {
        char* p = testo.libero(n);
        if (gc >= 0 && gc < kCodiciBrevi) {
            std::memcpy(p, kRigheCodice[static_cast<std::size_t>(gc)].data(), 4);
            return p + 4;
        }
        if (gc < 0) {  // padded as the library pads any code below 10
            *p++ = ' ';
            *p++ = ' ';
        }
        p = std::to_chars(p, p + kCodice, gc).ptr;
        *p++ = '\n';
        return p;
    }
    // The value laid from inizio to fine: its line end, and the group is in the text.
    void chiudi(char* fine, const char* inizio) const {
        if (semeSegue) {
            inizioSeme = static_cast<std::size_t>(inizio - testo.data());
            lunghezzaSeme = static_cast<std::size_t>(fine - inizio);
            semeSegue = false;
        }
        *fine++ = '\n';
        testo.fatto(fine);
    }

    // A positive number that is not whole (so below 2^52) with sixteen
    // decimals, the exact binary value rounded half to even as printf does:
    // the whole part as it is, then the fraction m / 2^k (m below 2^53) times
    // 10^16, worked out in 128 bits and shifted down with its rounding.
    static char* sediciDecimali(char* p, char* limite, double v) {
        constexpr std::uint64_t kDieciAllaSedici = 10'000'000'000'000'000ULL;
        constexpr std::uint64_t kCentoMilioni = 100'000'000ULL;
        constexpr int kBitMantissa = 52;
        constexpr int kScartoEsponente = 1075;  // the bias and the mantissa's bits
        const auto intera = static_cast<std::uint64_t>(v);
        const auto bit = std::bit_cast<std::uint64_t>(v - static_cast<double>(intera));  // exact
        const int esponente = static_cast<int>(bit >> kBitMantissa);
        std::uint64_t m = bit & ((std::uint64_t(1) << kBitMantissa) - 1);
        int k = kScartoEsponente - 1;  // subnormal
        if (esponente != 0) {
            m |= std::uint64_t(1) << kBitMantissa;
            k = kScartoEsponente - esponente;
        }
        std::uint64_t decimali = 0;
        if (k <= 120) {  // beyond, the fraction times 10^16 is below 2^-13: no decimal shows
            const unsigned __int128 prodotto = static_cast<unsigned __int128>(m) * kDieciAllaSedici;
            const unsigned __int128 quoziente = prodotto >> k;
            const unsigned __int128 resto = prodotto - (quoziente << k);
            const unsigned __int128 meta = static_cast<unsigned __int128>(1) << (k - 1);
            decimali = static_cast<std::uint64_t>(quoziente);
            // A fraction is at most 1 - 2^-53: rounded up, it never reaches 10^16.
            if (resto > meta || (resto == meta && (decimali & 1U) != 0)) ++decimali;
        }
        p = std::to_chars(p, limite, intera).ptr;
        *p++ = '.';
        auto alte = static_cast<std::uint32_t>(decimali / kCentoMilioni);
        auto basse = static_cast<std::uint32_t>(decimali % kCentoMilioni);
        for (int i = 7; i >= 0; --i) {
            p[i] = static_cast<char>('0' + alte % 10);
            alte /= 10;
            p[8 + i] = static_cast<char>('0' + basse % 10);
            basse /= 10;
        }
        return p + 16;
    }

    static char* esadecimale(char* inizio, char* limite, unsigned int v) {
        char* fine = std::to_chars(inizio, limite, v, 16).ptr;
        for (char* c = inizio; c < fine; ++c)
            if (*c >= 'a') *c = static_cast<char>(*c - 'a' + 'A');
        return fine;
    }

    void valore(int gc, const char* v, std::size_t n) const {
        char* p = codice(gc, kCodice + n + 1);
        std::memcpy(p, v, n);
        chiudi(p + n, p);
        if (gc == 9 && inizioSeme == std::string::npos && n == sizeof kSemeManiglie - 1 &&
            std::memcmp(v, kSemeManiglie, n) == 0)
            semeSegue = true;
    }

    const unsigned long primaManiglia;
    mutable bool semeSegue = false;
    mutable std::size_t inizioSeme = std::string::npos;
    mutable std::size_t lunghezzaSeme = 0;
};
