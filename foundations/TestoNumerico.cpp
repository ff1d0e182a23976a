/*
 * Turns the text of numeric fields into values and error messages. testoNumero and
 * suggerimentoIntervallo build what a field and its range hint show. leggiNumeroIntero reads a
 * whole text strictly and gives one of three outcomes. controllaNumero and numeroValido add, in
 * order, the allowed-character test, that read, the range test, the zero test and the whole-number
 * test. Every error box opens with primaRiga, so each one names the field the same way, while
 * numeroIniziale is the lenient reader that takes only the leading number.
 */
#include "foundations/TestoNumerico.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/SegniNumero.h"
#include "foundations/UtilFile.h"

namespace {

constexpr int kChiaveNellaCasella = 10337;
constexpr int kChiaveSoloCaratteri = 10338;
constexpr int kChiaveIntervallo = 10339;
constexpr int kChiaveNonNumero = 31683;
constexpr int kChiaveNonZero = 31684;
constexpr int kChiaveNonIntero = 31686;
constexpr int kChiaveCarattereAccanto = 32748;
constexpr char kSegnoDiviso = '\xF7';

// First line of the messages: "In the box ''name''," without its first '&'.
std::string primaRiga(const std::string& etichetta, const std::string& etichetta2) {
    // The two labels are joined with no separator and passed as the message's one argument. Only
    // the first '&' of the result is removed, so a second one stays.
    std::string riga = leggiMessaggio(kChiaveNellaCasella, (etichetta + etichetta2).c_str());
    const auto e = riga.find('&');
    if (e != std::string::npos) riga.erase(e, 1);
    return riga;
}

}  // namespace

std::string testoNumero(double valore, int decimali) {
    // decimali is the precision argument of "%.*f", so testoNumero(3.14159, 2) gives "3.14".
    return formattaC("%.*f", decimali, valore);
}

namespace {

// A bound as the range message shows it: a bound that stands for "no limit"
// (1e50, say) in powers of ten, not as fifty-one digits.
std::string testoLimite(double valore, int decimali) {
    // A bound of magnitude 1e15 or more switches to "%.0e", so 1e50 prints as "1e+50". A smaller
    // bound keeps the field's decimals, so 2.5 with 2 decimals gives "2.50".
    constexpr double kLimiteCifre = 1e15;
    return std::fabs(valore) >= kLimiteCifre ? formattaC("%.0e", valore) : testoNumero(valore, decimali);
}

}  // namespace

// The hint is the two bounds with kSegnoDiviso between them, wrapped in a leading space and
// parentheses.
std::string suggerimentoIntervallo(int decimali, double minimo, double massimo) {
    return " (" + testoLimite(minimo, decimali) + " " + kSegnoDiviso + " " + testoLimite(massimo, decimali) +
           ")";
}

namespace {

// The leading number; false when it is too large to hold (a number too small
// to hold reads as 0).
bool leggiNumeroIniziale(const std::string& testo, double& valore) {
    valore = 0.0;
    const char* p = testo.data();
    const char* fine = p + testo.size();
    while (p < fine && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (p < fine && *p == '+') ++p;
    double v = 0.0;
    // from_chars does not accept a leading '+', so it is skipped by hand first. from_chars then
    // reads as far as it can and stops at the first character that does not fit, which makes
    // "12abc" read as 12.
    const auto r = std::from_chars(p, fine, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        const std::string letto(p, r.ptr);
        const auto e = letto.find_first_of("eE");
        // The exponent's sign tells underflow from overflow. "1e-400" counts as read and leaves
        // valore at 0, while "1e400" gives false.
        return e != std::string::npos && e + 1 < letto.size() && letto[e + 1] == '-';
    }
    // A text with no number at all, such as "abc", gives true and 0, the way atof does. An "inf"
    // or "nan" that from_chars accepts gives false and 0.
    if (r.ec != std::errc() || !std::isfinite(v)) return r.ec != std::errc();
    valore = v;
    return true;
}

}  // namespace

double numeroIniziale(const std::string& testo) {
    double v = 0.0;
    leggiNumeroIniziale(testo, v);
    return v;
}

double numeroCampo(const std::string& testo, double mostrato, int decimali) {
    return testo == testoNumero(mostrato, decimali) ? mostrato : numeroIniziale(testo);
}

LetturaNumero leggiNumeroIntero(const std::string& testo, double& valore) {
    valore = 0.0;
    // An empty text is a Numero of value 0, so an empty field passes any range that contains 0.
    if (testo.empty()) return LetturaNumero::Numero;
    const char* p = testo.data();
    const char* fine = p + testo.size();
    if (*p == '+') {
        ++p;
        // from_chars would accept the "-8" of "+-8", so a second sign after the skipped '+' is
        // refused here.
        if (p < fine && (*p == '-' || *p == '+')) return LetturaNumero::NonNumero;
    }
    double v = 0.0;
    const auto r = std::from_chars(p, fine, v, std::chars_format::general);
    // Anything left after the number, as in "1.2.3" or "8-", makes the whole text not a number.
    // This test comes before the error test because an out-of-range read still moves ptr past the
    // digits.
    if (r.ptr != fine) return LetturaNumero::NonNumero;
    if (r.ec == std::errc::result_out_of_range) {
        const std::string letto(p, r.ptr);
        const auto e = letto.find_first_of("eE");
        const bool piccolo = e != std::string::npos && e + 1 < letto.size() && letto[e + 1] == '-';
        return piccolo ? LetturaNumero::Numero : LetturaNumero::FuoriScala;
    }
    if (r.ec != std::errc()) return LetturaNumero::NonNumero;
    // A text such as "inf" or "nan", which from_chars accepts, counts as out of scale and not as a
    // value.
    if (!std::isfinite(v)) return LetturaNumero::FuoriScala;
    valore = v;
    return LetturaNumero::Numero;
}

bool controllaNumero(const std::string& testo, const std::string& etichetta, const std::string& etichetta2,
                     double minimo, double massimo, const std::string& suggerimento, bool zeroEscluso,
                     bool intero) {
    // Built first because every error branch opens its box with it.
    const std::string riga = primaRiga(etichetta, etichetta2);
    if (!soloCaratteriAmmessi(testo, kCaratteriNumero)) {
        erroreFormato("%s\n%s", riga.c_str(), testoMessaggio(kChiaveSoloCaratteri));
        return false;
    }
    double valore = 0.0;
    const LetturaNumero l = leggiNumeroIntero(testo, valore);
    if (l == LetturaNumero::NonNumero) {
        erroreFormato("%s\n%s", riga.c_str(), leggiMessaggio(kChiaveNonNumero, testo.c_str()).c_str());
        return false;
    }
    // Out-of-scale texts and out-of-range numbers both skip this block and end in the range
    // message. Zero and wholeness are tested only for values inside the range.
    if (l == LetturaNumero::Numero && minimo <= valore && valore <= massimo) {
        if (zeroEscluso && valore == 0.0) {
            erroreFormato("%s\n%s", riga.c_str(), testoMessaggio(kChiaveNonZero));
            return false;
        }
        // With intero, 2.5 is refused because trunc gives 2, while 1e20 passes as whole.
        if (intero && std::trunc(valore) != valore) {
            erroreFormato("%s\n%s", riga.c_str(), testoMessaggio(kChiaveNonIntero));
            return false;
        }
        return true;
    }
    // The hint goes into the message as given; it is not rebuilt from minimo and massimo.
    const std::string intervallo = leggiMessaggio(kChiaveIntervallo, suggerimento.c_str());
    erroreFormato("%s\n%s", riga.c_str(), intervallo.c_str());
    return false;
}

// Runs the same tests in the same order as controllaNumero, so it accepts exactly the texts that
// controllaNumero accepts.
bool numeroValido(const std::string& testo, double minimo, double massimo, bool zeroEscluso, bool intero) {
    double valore = 0.0;
    return soloCaratteriAmmessi(testo, kCaratteriNumero) && leggiNumeroIntero(testo, valore) == LetturaNumero::Numero &&
           minimo <= valore && valore <= massimo && (!zeroEscluso || valore != 0.0) &&
           (!intero || std::trunc(valore) == valore);
}

void erroreCarattereCampo(const std::string& etichetta, const std::string& etichetta2, char32_t carattere) {
    erroreFormato("%s\n%s", primaRiga(etichetta, etichetta2).c_str(),
                  leggiMessaggio(kChiaveCarattereAccanto, descrizioneCarattere(carattere).c_str()).c_str());
}

void erroreCampo(const std::string& etichetta, int chiaveMotivo) {
    // Passes an empty second label, so the box names the field by etichetta alone.
    erroreFormato("%s\n%s", primaRiga(etichetta, std::string()).c_str(), testoMessaggio(chiaveMotivo));
}
