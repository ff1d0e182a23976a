#include "foundations/CodificaFile.h"

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"

namespace {

constexpr int kChiaveCodificaNonLetta = 32743;
constexpr int kChiaveCodificaRotta = 32744;
constexpr int kChiaveByteNulli = 32745;
constexpr int kChiaveNulliDopoContrassegno = 32801;

const std::string kBomUtf8 = "\xEF\xBB\xBF";
const std::string kBomUtf16Le = "\xFF\xFE";
const std::string kBomUtf16Be = "\xFE\xFF";
const std::string kBomUtf32Le = std::string("\xFF\xFE\0\0", 4);
const std::string kBomUtf32Be = std::string("\0\0\xFE\xFF", 4);

bool iniziaCon(const std::string& testo, const std::string& inizio) { return testo.rfind(inizio, 0) == 0; }

// Well-formed UTF-8 from byte `da` on, decoded; false at the first fault.
bool daUtf8(const std::string& byte, std::size_t da, std::string& utf8) {
    bool valido = true;
    for (std::size_t i = da; i < byte.size();) {
        const std::size_t inizio = i;
        leggiUtf8(byte, i, &valido);
        if (!valido) return false;
        utf8.append(byte, inizio, i - inizio);
    }
    return true;
}

// UTF-16 from byte `da` on, in the byte order given; false on an odd length
// or a surrogate without its pair.
bool daUtf16(const std::string& byte, std::size_t da, bool bigEndian, std::string& utf8) {
    if ((byte.size() - da) % 2 != 0) return false;
    const auto unita = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(byte[k]);
        const auto b = static_cast<unsigned char>(byte[k + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t k = da; k < byte.size(); k += 2) {
        char32_t c = unita(k);
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (k + 3 >= byte.size()) return false;
            const char32_t basso = unita(k + 2);
            if (basso < 0xDC00 || basso > 0xDFFF) return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (basso - 0xDC00);
            k += 2;
        }
        aggiungiUtf8(utf8, c);
    }
    return true;
}

bool rotta(const std::string& percorso, const char* codifica) {
    errore(kChiaveCodificaRotta, testoDaPercorso(percorso).c_str(), codifica);
    return false;
}

// The text decoded after a mark holds no NUL: a line "4\0 5" would be read
// as 4 and 5, the NUL passed over as a separator, while the same bytes
// without a mark are refused.
bool senzaNulli(bool decodificato, const std::string& percorso, const char* codifica, const std::string& utf8) {
    if (!decodificato) return rotta(percorso, codifica);
    if (utf8.find('\0') == std::string::npos) return true;
    errore(kChiaveNulliDopoContrassegno, testoDaPercorso(percorso).c_str(), codifica);
    return false;
}

}  // namespace

bool decodificaTestoImport(const std::string& byte, const std::string& percorso, std::string& utf8) {
    utf8.clear();
    if (iniziaCon(byte, kBomUtf32Le) || iniziaCon(byte, kBomUtf32Be)) {
        errore(kChiaveCodificaNonLetta, testoDaPercorso(percorso).c_str(), "UTF-32");
        return false;
    }
    if (iniziaCon(byte, kBomUtf8)) return senzaNulli(daUtf8(byte, kBomUtf8.size(), utf8), percorso, "UTF-8", utf8);
    if (iniziaCon(byte, kBomUtf16Le))
        return senzaNulli(daUtf16(byte, kBomUtf16Le.size(), false, utf8), percorso, "UTF-16 little-endian", utf8);
    if (iniziaCon(byte, kBomUtf16Be))
        return senzaNulli(daUtf16(byte, kBomUtf16Be.size(), true, utf8), percorso, "UTF-16 big-endian", utf8);
    if (byte.find('\0') != std::string::npos) {
        errore(kChiaveByteNulli, testoDaPercorso(percorso).c_str());
        return false;
    }
    if (daUtf8(byte, 0, utf8)) return true;
    utf8 = utf8DaCp1252(byte);
    return true;
}
