#pragma once

#include <cstdint>
#include <string>

#include "foundations/UtilFile.h"

struct AssiScena;

// The display choices of the resistance-domain viewer, shared by every job
// and by the moment-curvature viewer, kept in "Dati_cfg_dominio.qv2" in the
// program folder. Forces are in internal units (t, t*m).
class ImpostazioniDominio {
  public:
    static constexpr std::int32_t kVersioneFile = 106;
    static constexpr std::int16_t kTrailerFile = 12;
    static constexpr std::size_t kByteFile = 146;
    static constexpr const char* kNomeFile = "Dati_cfg_dominio";

    // Limits of the point counts: at least one meridian and one point per
    // field, so the full turn and the fields are never divided by zero.
    static constexpr int kMinConteggio = 1;
    static constexpr int kMaxConteggio = 1000;
    static constexpr double kMinRapportoMN = 0.1;
    static constexpr double kMaxRapportoMN = 1000000.0;
    static constexpr double kMaxPasso = 1000000.0;   // in the user's unit
    static constexpr double kMaxLimite = 10000000.0;  // in the user's unit
    static constexpr double kMinForza = 0.1;          // steps and limits, internal units

    // Names shared by the domain and moment-curvature viewers: the window's
    // placement in the ini file, the viewpoint, the once-only mouse hint and
    // the help context.
    static constexpr const char* kSezionePosizione = "DlgVediDominio";
    static constexpr const char* kNomeVista = "vista3d";
    static constexpr const char* kFileSegnaleMouse = "vistoWarnMouse7.txt";
    static constexpr int kContestoAiuto = 164;
    // The moment-curvature viewer's section of that page.
    static constexpr const char* kSezioneAiutoMomCurv = "momento-curvatura";
    // The settings file in the program folder.
    static std::string percorsoFile(const std::string& cartellaProgramma, const std::string& estDati);

    // The axes of a scene from the display choices: grid, steps, the limits
    // of half-lengths estensioneM and estensioneN (internal force units), the
    // scale of N, the plane of the domain type and the colour.
    void impostaAssiScena(AssiScena& assi, double estensioneM, double estensioneN) const;

    // The eight colours, in the order of the options dialog's presets.
    struct Colori {
        Colore sfondo = 0xFFFFFF;
        Colore assi = 0x808000;
        Colore superficie = 0xC0C0C0;
        Colore curveNCost = 0xFF0000;
        Colore meridiani = 0x808080;
        Colore pianoNrd = 0xFF00FF;
        Colore eccentricita = 0x008080;
        Colore campi = 0x008000;
        bool operator==(const Colori&) const = default;
    };
    // The presets of the options dialog: black or white background.
    static Colori coloriPredefiniti(bool sfondoNero);
    Colori colori() const;
    void impostaColori(const Colori& c);

    // Every member to its default.
    void impostazioniDefault();
    // Writes the file; false after error 10317 with the path.
    bool scriviImpostazioni() const;
    // Reads the file into the members: 1 when its trailer was read and is 12;
    // 0 when missing (members untouched) or invalid (members keep what was
    // read): no trailer, a repeated copy that differs from its field, a
    // switch other than 0 and 1.
    int leggiImpostazioni();
    // Values a damaged file can hold that the viewer cannot use (counts
    // outside 1..1000, a ratio, steps or limits outside the dialog's ranges
    // or not finite, a domain type outside 0..3, a negative axis system) go
    // back to their defaults one by one; an axis system above 1 becomes 1.
    // Returns true when something was changed.
    bool correggiValori();
    // What the viewer does when it is shown: defaults, the file read (the
    // defaults again when it is invalid), the values checked, the file written.
    void caricaImpostazioni();

    bool operator==(const ImpostazioniDominio&) const = default;

    std::string fileImpostazioni;

    Colore coloreSfondo = 0xFFFFFF;
    Colore coloreAssi = 0x808000;
    Colore coloreSuperficie = 0xC0C0C0;
    Colore coloreCurveNCost = 0xFF0000;
    Colore coloreMeridiani = 0x808080;
    Colore colorePianoNrd = 0xFF00FF;
    Colore coloreEccentricita = 0x008080;
    Colore coloreCampi = 0x008000;
    std::int32_t tipoDominio = 0;
    std::int32_t sistemaRiferimento = 1;
    std::int32_t numMeridiani = 100;
    std::int32_t puntiPerCampo = 40;
    double passoM = 100.0;
    double passoN = 200.0;
    double rapportoMN = 5.0;
    double limiteM = 1000.0;
    double limiteN = 3500.0;
    std::uint8_t vediPunti = 0;
    std::uint8_t vediValori = 0;
    std::uint8_t vediEtichetta = 1;
    std::uint8_t vediCampi = 1;
    std::uint8_t vediVerifiche = 1;
    std::uint8_t vediGriglia = 1;
    std::uint8_t vediNumeriGriglia = 1;
    std::uint8_t vediMeridiani = 1;
    std::uint8_t vediSuperficie = 0;
    std::uint8_t vediSfere = 1;
    std::uint8_t vediCurveNCost = 1;
    std::uint8_t vediPianoNrd = 1;
    std::uint8_t vediTutteVerifiche = 1;
    std::uint8_t vediEccentricita = 1;
    std::uint8_t vediSupEccentricita = 0;
    std::uint8_t verificheInRelazione = 0;
};

// Whether a point count can be used (1 .. 1000).
bool conteggioDominioValido(int n);
