#include "viewers/ImpostazioniDominio.h"

#include <bit>
#include <cmath>

#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/SovrascritturaFile.h"
#include "foundations/Unita.h"

namespace {

// The defaults of the four forces, typed in the user's unit.
constexpr double kPassoMUtente = 100.0;
constexpr double kPassoNUtente = 200.0;
constexpr double kLimiteMUtente = 1000.0;
constexpr double kLimiteNUtente = 3500.0;
constexpr double kRapportoMNDefault = 5.0;
constexpr int kMeridianiDefault = 100;
constexpr int kPuntiPerCampoDefault = 40;
constexpr int kUltimoTipoDominio = 3;
// The record is a few hundred bytes: a file far larger is no settings file,
// and is refused from its size with the message that names it.
constexpr std::uintmax_t kMassimoFile = std::uintmax_t{64} << 10;
// Copies of puntiPerCampo and rapportoMN that follow the field in the file.
constexpr int kCopieRipetute = 3;
// The first version with vediSupEccentricita.
constexpr std::int32_t kVersioneSupEcc = 106;

// The fields of the file in their order, for the writer and the reader alike.
// `versione` gates the last byte when reading.
template <class Op>
void campiFile(ImpostazioniDominio& s, Op& op, std::int32_t versione) {
    op.int32(s.coloreSfondo);
    op.int32(s.coloreAssi);
    op.int32(s.coloreSuperficie);
    op.int32(s.coloreCurveNCost);
    op.int32(s.tipoDominio);
    op.int32(s.sistemaRiferimento);
    op.int32(s.coloreMeridiani);
    op.int32(s.colorePianoNrd);
    op.int32(s.coloreEccentricita);
    op.int32(s.coloreCampi);
    op.int32(s.numMeridiani);
    op.int32(s.puntiPerCampo);
    for (int i = 0; i < kCopieRipetute; ++i) op.copia(s.puntiPerCampo);
    op.float64(s.passoM);
    op.float64(s.passoN);
    op.float64(s.rapportoMN);
    for (int i = 0; i < kCopieRipetute; ++i) op.copia(s.rapportoMN);
    op.byte(s.vediPunti);
    op.byte(s.vediCampi);
    op.byte(s.vediVerifiche);
    op.byte(s.vediGriglia);
    op.byte(s.vediMeridiani);
    op.byte(s.vediSuperficie);
    op.byte(s.vediSfere);
    op.byte(s.vediCurveNCost);
    op.byte(s.vediPianoNrd);
    op.byte(s.verificheInRelazione);
    op.float64(s.limiteM);
    op.float64(s.limiteN);
    op.byte(s.vediNumeriGriglia);
    op.byte(s.vediValori);
    op.byte(s.vediEtichetta);
    op.byte(s.vediTutteVerifiche);
    op.byte(s.vediEccentricita);
    if (versione >= kVersioneSupEcc) op.byte(s.vediSupEccentricita);
}

struct Scrittore {
    FileBinario& f;
    void int32(std::int32_t v) { f.scriviInt32(v); }
    void int32(Colore v) { f.scriviInt32(static_cast<std::int32_t>(v)); }
    void float64(double v) { f.scriviFloat64(v); }
    void byte(std::uint8_t v) { f.scriviByte(v); }
    void copia(std::int32_t v) { int32(v); }
    void copia(double v) { float64(v); }
};

// Reads straight into the members; a field past the end of the file keeps its value.
// It notes what no file of the program holds: a copy that differs from the
// field before it, a switch other than 0 and 1.
struct Lettore {
    FileBinario& f;
    bool estraneo = false;
    void int32(std::int32_t& v) {
        std::int32_t x;
        if (f.leggiInt32(x)) v = x;
    }
    void int32(Colore& v) {
        std::int32_t x;
        if (f.leggiInt32(x)) v = static_cast<Colore>(x);
    }
    void float64(double& v) {
        double x;
        if (f.leggiFloat64(x)) v = x;
    }
    void byte(std::uint8_t& v) {
        std::uint8_t x;
        if (!f.leggiByte(x)) return;
        estraneo = estraneo || x > 1;
        v = x;
    }
    // The last copy read stays, as the file's readers always took it.
    void copia(std::int32_t& v) {
        std::int32_t x;
        if (!f.leggiInt32(x)) return;
        estraneo = estraneo || x != v;
        v = x;
    }
    void copia(double& v) {
        double x;
        if (!f.leggiFloat64(x)) return;
        estraneo = estraneo || std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(v);
        v = x;
    }
};

bool forzaValida(double v, double massimoUtente) {
    // The dialog's range in the user's unit, taken into internal units with a
    // margin for the round trip of the SI factor.
    constexpr double kMargine = 1e-9;
    return std::isfinite(v) && v >= ImpostazioniDominio::kMinForza * (1.0 - kMargine) &&
           v <= forzaInterna(massimoUtente) * (1.0 + kMargine);
}

}  // namespace

bool conteggioDominioValido(int n) {
    return n >= ImpostazioniDominio::kMinConteggio && n <= ImpostazioniDominio::kMaxConteggio;
}

ImpostazioniDominio::Colori ImpostazioniDominio::coloriPredefiniti(bool sfondoNero) {
    Colori c;  // the white background
    if (sfondoNero) {
        c.sfondo = 0x000000;
        c.assi = coloreTurchese();
        c.superficie = 0x808080;
        c.curveNCost = 0xFFFF00;
        c.pianoNrd = 0xFF00FF;
        c.meridiani = 0xC0C0C0;
        c.eccentricita = 0x008080;
        c.campi = 0x008000;
    }
    return c;
}

ImpostazioniDominio::Colori ImpostazioniDominio::colori() const {
    return {coloreSfondo, coloreAssi,     coloreSuperficie,   coloreCurveNCost,
            coloreMeridiani, colorePianoNrd, coloreEccentricita, coloreCampi};
}

void ImpostazioniDominio::impostaColori(const Colori& c) {
    coloreSfondo = c.sfondo;
    coloreAssi = c.assi;
    coloreSuperficie = c.superficie;
    coloreCurveNCost = c.curveNCost;
    coloreMeridiani = c.meridiani;
    colorePianoNrd = c.pianoNrd;
    coloreEccentricita = c.eccentricita;
    coloreCampi = c.campi;
}

void ImpostazioniDominio::impostazioniDefault() {
    impostaColori(coloriPredefiniti(false));
    tipoDominio = 0;
    sistemaRiferimento = 1;
    numMeridiani = kMeridianiDefault;
    puntiPerCampo = kPuntiPerCampoDefault;
    passoM = forzaInterna(kPassoMUtente);
    passoN = forzaInterna(kPassoNUtente);
    rapportoMN = kRapportoMNDefault;
    limiteM = forzaInterna(kLimiteMUtente);
    limiteN = forzaInterna(kLimiteNUtente);
    vediPunti = 0;
    vediValori = 0;
    vediEtichetta = 1;
    vediCampi = 1;
    vediVerifiche = 1;
    vediGriglia = 1;
    vediNumeriGriglia = 1;
    vediMeridiani = 1;
    vediSuperficie = 0;
    vediSfere = 1;
    vediCurveNCost = 1;
    vediPianoNrd = 1;
    vediTutteVerifiche = 1;
    vediEccentricita = 1;
    vediSupEccentricita = 0;
    verificheInRelazione = 0;
}

bool ImpostazioniDominio::scriviImpostazioni() const {
    // A file refused for its size is someone's: written over only with consent.
    if (!sovrascritturaConsentita(fileImpostazioni, kMassimoFile)) return false;
    FileBinario f;
    bool ok = f.apriScrittura(fileImpostazioni);
    if (ok) {
        f.scriviInt32(kVersioneFile);
        Scrittore s{f};
        campiFile(const_cast<ImpostazioniDominio&>(*this), s, kVersioneFile);
        f.scriviInt16(kTrailerFile);
        ok = f.chiudi();
    }
    if (!ok) segnalaFileNonScritto(fileImpostazioni);
    return ok;
}

int ImpostazioniDominio::leggiImpostazioni() {
    // Read at every opening of a viewer: a refusal for its size is said once.
    if (rifiutoGiaDetto(fileImpostazioni, kMassimoFile)) return 0;
    FileBinario f;
    if (!f.apriLettura(fileImpostazioni, kMassimoFile)) return 0;
    std::int32_t versione = 0;
    f.leggiInt32(versione);
    Lettore l{f};
    campiFile(*this, l, versione);
    std::int16_t trailer = 0;
    // A file the viewer did not write (its copies differ, a switch holds
    // another byte: damaged, or made by something else) is no settings file,
    // like one without its trailer: every setting takes its default, and no
    // stray byte decides how much the viewer computes and draws.
    return f.leggiInt16(trailer) && trailer == kTrailerFile && !l.estraneo ? 1 : 0;
}

bool ImpostazioniDominio::correggiValori() {
    ImpostazioniDominio d;
    d.impostazioniDefault();
    bool cambiato = false;
    const auto correggi = [&cambiato](auto& valore, const auto& predefinito, bool valido) {
        if (!valido) {
            valore = predefinito;
            cambiato = true;
        }
    };
    correggi(numMeridiani, d.numMeridiani, conteggioDominioValido(numMeridiani));
    correggi(puntiPerCampo, d.puntiPerCampo, conteggioDominioValido(puntiPerCampo));
    correggi(tipoDominio, d.tipoDominio, tipoDominio >= 0 && tipoDominio <= kUltimoTipoDominio);
    correggi(sistemaRiferimento, d.sistemaRiferimento, sistemaRiferimento >= 0);
    if (sistemaRiferimento > 1) {
        sistemaRiferimento = 1;
        cambiato = true;
    }
    correggi(rapportoMN, d.rapportoMN,
             std::isfinite(rapportoMN) && rapportoMN >= kMinRapportoMN && rapportoMN <= kMaxRapportoMN);
    correggi(passoM, d.passoM, forzaValida(passoM, kMaxPasso));
    correggi(passoN, d.passoN, forzaValida(passoN, kMaxPasso));
    correggi(limiteM, d.limiteM, forzaValida(limiteM, kMaxLimite));
    correggi(limiteN, d.limiteN, forzaValida(limiteN, kMaxLimite));
    return cambiato;
}

void ImpostazioniDominio::caricaImpostazioni() {
    impostazioniDefault();
    if (leggiImpostazioni() == 0) impostazioniDefault();
    correggiValori();
    scriviImpostazioni();
}

std::string ImpostazioniDominio::percorsoFile(const std::string& cartellaProgramma, const std::string& estDati) {
    return cartellaProgramma + kNomeFile + estDati;
}
