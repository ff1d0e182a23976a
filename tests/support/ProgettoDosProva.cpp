/*
 * Serialises the test project and configuration into little-endian bytes in a fixed field order
 * through the local Byte appender, and scrivi writes those bytes to a file through scriviByteFile.
 * Each count field uses its override when one is set and the number of rows otherwise, so a test
 * can write a count that disagrees with the data that follow.
 */
#include "tests/support/ProgettoDosProva.h"

#include <bit>

#include "tests/support/TestEnv.h"

namespace {

// Little-endian fields appended one after the other.
struct Byte {
    std::vector<unsigned char> b;
    // Writes the low n bytes of v, least significant first: i16(-77) becomes 0xB3 0xFF.
    void intero(std::uint64_t v, int n) {
        for (int k = 0; k < n; ++k) b.push_back(static_cast<unsigned char>((v >> (8 * k)) & 0xFF));
    }
    void i16(std::int16_t v) { intero(static_cast<std::uint16_t>(v), 2); }
    // bit_cast keeps the IEEE bit pattern, which is then laid out low byte first.
    void f32(float v) { intero(std::bit_cast<std::uint32_t>(v), 4); }
    void f64(double v) { intero(std::bit_cast<std::uint64_t>(v), 8); }
    // Skipped fields: non-zero filler.
    void salta16(int n) {
        // Each filler value differs (-77, -78, ...), so reading one field too few or too many
        // gives a wrong value rather than a lucky match.
        for (int k = 0; k < n; ++k) i16(static_cast<std::int16_t>(-77 - k));
    }
    void salta64(int n) {
        for (int k = 0; k < n; ++k) f64(-9999.5 - k);
    }
    void caratteri(std::size_t n) { b.insert(b.end(), n, static_cast<unsigned char>('x')); }
};

}  // namespace

std::vector<unsigned char> ProgettoDosProva::byte() const {
    Byte o;
    o.f32(marcatore);                                                        // 1
    o.salta16(2);                                                            // 2
    o.i16(contoFerri.value_or(static_cast<std::int16_t>(ferri.size())));    // 3
    // All bars' x, y pairs are written first, and all the areas follow in a separate run.
    for (const auto& f : ferri) {                                            // 4
        o.f64(f[0]);
        o.f64(f[1]);
    }
    for (const auto& f : ferri) o.f64(f[2]);  // 5
    for (double d : dimensioni) o.f64(d);     // 6
    o.salta16(5);                             // 7
    o.f64(xG);                                // 8
    o.f64(yG);
    o.f64(rotazione);
    o.i16(tipoForma);  // 9
    o.i16(numLati);
    o.i16(contoVertici.value_or(static_cast<std::int16_t>(vertici.size())));
    o.f64(areaSalvata);  // 10
    for (double r : riservati) o.f64(r);
    o.salta16(4);  // 11
    o.f64(diamInscritto);  // 12
    o.f64(inclinazione);
    o.f64(spesMin);
    o.salta64(5);  // 13
    for (const auto& v : vertici) {  // 14
        o.f64(v[0]);
        o.f64(v[1]);
    }
    o.i16(contoSoll[0].value_or(static_cast<std::int16_t>(slu.size())));  // 15
    // Column-major: with two rows the twelve doubles are N1, N2, Mx1, Mx2, and so on up to Mt2.
    for (std::size_t c = 0; c < 6; ++c)                                    // 16
        for (const auto& r : slu) o.f64(r[c]);
    for (std::size_t s = 0; s < servizio.size(); ++s) {  // 17
        // contoSoll[0] belongs to the ultimate rows, so serviceability group s uses contoSoll[s +
        // 1]; an empty group writes only its count.
        o.i16(contoSoll[s + 1].value_or(static_cast<std::int16_t>(servizio[s].size())));
        for (std::size_t c = 0; c < 3; ++c)
            for (const auto& r : servizio[s]) o.f64(r[c]);
    }
    o.f64(Rck);  // 18
    o.f64(poisson);
    o.f64(acciaio);                            // 19
    for (double v : valoriMateriale) o.f64(v);  // 20
    o.salta16(1);                              // 21
    o.salta16(3);                              // 22
    o.f64(G);                                  // 23
    o.salta64(3);                              // 24
    for (std::int16_t v : opzioni) o.i16(v);   // 25
    for (double v : riservatiOpzioni) o.f64(v);  // 26: r2, r4, r3
    o.salta16(4);                              // 27
    o.salta64(4);                              // 28
    o.i16(numDiametri);                        // 29
    for (double d : diametri) o.f64(d);        // 30
    o.f64(copriferro);                         // 31
    o.f64(distMinBarreLat);
    o.i16(diamMaggiori);  // 32
    o.f64(diamStaffe);    // 33
    o.f64(diamReggiStaffe);
    o.salta64(4);  // 34
    o.salta16(4);  // 35
    o.f64(spessMinStaffe);  // 36
    o.f64(spesMinBarre);
    o.salta64(2);  // 37
    return o.b;
}

void ProgettoDosProva::scrivi(const std::string& percorso) const {
    scriviByteFile(percorso, byte());
}

std::vector<unsigned char> ConfigDosProva::byte() const {
    Byte o;
    // The file starts with two fixed floats and 160 bytes of 'x', before the filler and the
    // values.
    o.f32(3.5f);  // 1
    o.f32(4.5f);
    o.caratteri(2 * 80);  // 2
    o.salta16(1);         // 3
    o.caratteri(9);       // 4
    o.salta16(9);         // 5
    o.salta64(4);         // 6
    o.salta16(5);         // 7
    o.i16(sollNote);      // 8
    for (std::int16_t f : flag) o.i16(f);  // 9
    o.salta16(1);                          // 10
    o.i16(ambiente);                       // 11
    o.i16(sensibArma);                     // 12
    o.salta16(1);                          // 13
    o.f64(rappMNLim);                      // 14
    return o.b;
}

void ConfigDosProva::scrivi(const std::string& percorso) const {
    scriviByteFile(percorso, byte());
}
