#pragma once

#include <dl_dxf.h>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "drawings/AggiunteDxf.h"

class FileBinario;
class GestLayersOGL;

// Measures a text in pixels of a screen font: the version-10 texts are laid
// between two points computed from it. The GUI supplies the real one.
class MisuraTesto {
  public:
    virtual ~MisuraTesto() = default;
    virtual int larghezza(const std::string& testo) const = 0;
    virtual int altezza(const std::string& testo) const = 0;
};

// Writes one DXF file. The constructor creates the file (the version-12
// form writes it up to the open entity section; the version-2000 work
// folder's drawing is only written by chiudi()); the entity operations
// append lines, points, circles, arcs, texts and aligned dimensions;
// chiudi() (or the destructor) ends the file.
//
// Version 2000 or higher is written through dxflib (AC1015) with the
// program's own header, tables, blocks, dimensions and objects
// (AggiunteDxf); any lower version as the fixed version-12 text (AC1006)
// with CR LF line ends. The version-2000 entities are kept in order until
// chiudi(), which writes the whole file: the dimensions' geometry blocks and
// their block records precede the entities, and the header's handle seed
// must lie above every handle of the file.
//
// The file is written beside the target under a temporary name and renamed
// over it only when complete: a file that cannot be created or completely
// written is reported once (key kChiaveScritturaImpossibile with the file
// name), and no file, whole or partial, is left in its place.
//
// Numbers are written with a decimal point whatever the user's locale.
// Coordinates, radii and heights are written unchanged; angles in degrees.
class FDCDxf_dxflib {
  public:
    static constexpr int kChiaveScritturaImpossibile = 10317;
    static constexpr int kChiaveNomePianoLungo = 10319;
    static constexpr float kVersioneLibreria = 2000.0f;     // this and above: through dxflib
    static constexpr float kVersioneTestoCentrato = 11.0f;  // below: texts aligned between two points
    static constexpr std::size_t kAvvisoNomeLayer = 29;     // longer layer names are warned about
    static constexpr std::size_t kMaxNomeLayer = 31;        // layer names written are cut to this

    // Horizontal justifications of testoGiustificato.
    static constexpr int kSinistra = 0;
    static constexpr int kCentro = 1;
    static constexpr int kDestra = 2;

    // fileName gets ".dxf" unless it already ends so (nomeCompleto). The
    // layer list gives the layer table; canvas measures the version-10
    // texts (null: a fixed measure). A view size of 0 x 0 gives the default
    // viewport of the version-2000 form. A work file (the drawing a
    // calculation writes again into the work folder at every run) is not
    // forced to the disk and, not written whole, leaves no drawing: the
    // version-2000 form is written in place (scriviFileDiretto, FileBinario.h),
    // the version-12 form as a work record. A file the user exports replaces
    // the old one in one step and, not written whole, keeps the old one.
    FDCDxf_dxflib(const char* fileName, float version, int posizioneTestoQuote, int estremiQuote,
                  const GestLayersOGL* layers, const MisuraTesto* canvas = nullptr, double altezzaVista = 0.0,
                  double larghezzaVista = 0.0, bool fileDiLavoro = false);
    virtual ~FDCDxf_dxflib();
    FDCDxf_dxflib(const FDCDxf_dxflib&) = delete;
    FDCDxf_dxflib& operator=(const FDCDxf_dxflib&) = delete;

    // The name the file is written under: unchanged when it ends in ".dxf"
    // (letters in any case), else with ".dxf" appended.
    static std::string nomeCompleto(const std::string& nome);

    // Ends the file and puts it in place. True when the whole file is there;
    // false after the one report of a failure. Later calls do nothing and
    // return the same outcome.
    bool chiudi();
    // True while the file is open for entities.
    bool aperto() const;
    const std::string& nomeFile() const { return percorso; }

    // Entities; a null or empty layer means the current layer.
    void linea2D(double x1, double y1, double x2, double y2, const char* layer = nullptr);
    void linea(double x1, double y1, double z1, double x2, double y2, double z2, const char* layer = nullptr);
    void punto(double x, double y, double z, const char* layer = nullptr);
    // The twelve edges of the axis-parallel cube of that side centred on the point.
    void cubo(double x, double y, double z, double lato, const char* layer = nullptr);
    void cerchio2D(double x, double y, double r, const char* layer = nullptr);
    void cerchio(double x, double y, double z, double r, const char* layer = nullptr);
    // Counter-clockwise from startAngle to endAngle, degrees, in the plane z = 0.
    void arco(double x, double y, double startAngle, double endAngle, double r, const char* layer = nullptr);

    // The current layer; a name longer than kAvvisoNomeLayer is warned about
    // (key kChiaveNomePianoLungo) and set all the same, cut to kMaxNomeLayer.
    void impostaLayer(const char* name);
    const char* layerCorrente() const { return nomeLayer.c_str(); }
    void impostaTesto(double h) { altezzaTesto = h; }

    // A text centred on (x, y) on the current layer at the current height;
    // angle in degrees.
    void testo(double x, double y, const char* text, double angle);
    // The same with the horizontal justification kSinistra, kDestra or, for
    // any other value, kCentro.
    void testoGiustificato(double x, double y, const char* text, double angle, int justification);
    // An aligned dimension between (x1, y1) and (x2, y2) through the
    // definition point, with its text at the text point: style "Standard"
    // when styleFlag is not 0, else "Standard2"; the given text when
    // textFlag is 1, else the measured one written out ("<>" in a given
    // text becomes the measurement). Written only in the
    // version-2000 form (the version-12 dimensions are lines and texts of
    // their figures), each with its geometry block.
    void quota(double x1, double y1, double x2, double y2, double dimX, double dimY, double textX,
               double textY, const char* text, int styleFlag, int textFlag);

    const MisuraTesto* canvas;          // not owned; may be null
    std::unique_ptr<FileBinario> file;  // version-12 form
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> writer;  // version-2000 form
    float versione;
    double altezzaTesto = 0.0;
    std::string nomeLayer = "0";  // "0" until set, in both forms
    double altezzaVista;
    double larghezzaVista;
    int posizioneTestoQuote;  // 1: text outside, above the dimension line
    int estremiQuote;         // 1: oblique ticks, else open arrows
    // The version-2000 header's $INSUNITS: what one drawing unit is (0
    // unitless, kCentimetri for the construction drawing).
    int unita = 0;
    static constexpr int kCentimetri = 5;

  private:
    bool formaLibreria() const { return versione >= kVersioneLibreria; }
    // The layer of an entity: the given one, or the current one for null or empty.
    std::string layerEntita(const char* layer) const;

    // A layer of the layer table, as it was when the writer was made.
    struct LayerDxf {
        std::string nome;
        int coloreDxf;
        std::string tipoLinea;
    };
    struct QuotaAllineata {
        DL_DimensionData dati;
        DL_DimAlignedData estremi;
    };
    // A version-2000 entity waiting for chiudi(), with its layer's place in layerUsati.
    struct Entita {
        std::size_t layer;
        std::variant<DL_LineData, DL_PointData, DL_CircleData, DL_ArcData, DL_TextData, QuotaAllineata> dati;
    };

    void apriLibreria(const GestLayersOGL* layers);
    // The whole file through that writer; the seed is the header's $HANDSEED.
    void scriviLibreria(DL_Dxf& d, DL_WriterA& dw, unsigned long semeManiglie) const;
    // The header variables after the handle seed: code page, units, extents,
    // line-type scale and the dimensions' sizes.
    void variabiliIntestazione(DL_WriterA& dw) const;
    // The box of every entity kept, in three dimensions: minimum and maximum
    // corner (false when there is no entity).
    bool estensione(double minimo[3], double massimo[3]) const;
    // The scale of the dimension styles: the dimensions' own scale (their
    // text height) that most of them share; 1 without dimensions.
    double scalaQuote() const;
    // The tables; the handles of the dimensions' block records in recordQuote.
    void tabelleLibreria(DL_Dxf& d, DL_WriterA& dw, std::vector<unsigned long>& recordQuote) const;
    void blocchiLibreria(DL_Dxf& d, DL_WriterA& dw, const std::vector<unsigned long>& recordQuote) const;
    void entitaLibreria(DL_Dxf& d, DL_WriterA& dw) const;
    bool chiudiLibreria();
    // The place in layerUsati of the layer of an entity (layerEntita).
    std::size_t indiceLayer(const char* layer);
    void testoLibreria(double x, double y, const std::string& text, double angle, int giustificazione);
    AggiunteDxf::DisegnoQuota disegnoQuota(const std::string& stile) const;
    // The name of the n-th dimension's geometry block (from 0).
    static std::string nomeBloccoQuota(std::size_t n);

    void apri12(const GestLayersOGL* layers);
    bool chiudi12();
    void scrivi12(const std::string& testo);
    void testo12(double x, double y, const std::string& text, double angle, int giustificazione);

    void segnalaFallimento();

    std::string percorso;    // the target
    bool fileDiLavoro = false;
    std::string temporaneo;  // the version-2000 file while it is written
    std::vector<LayerDxf> layerDxf;
    std::vector<Entita> entita;
    // The layers of the entities kept, each once, with the attributes their
    // entities are written with; the current layer's place and the last name
    // asked for with its place.
    struct LayerUsato {
        std::string nome;
        DL_Attributes attributi;
    };
    static constexpr std::size_t kNessunLayer = static_cast<std::size_t>(-1);
    std::vector<LayerUsato> layerUsati;
    std::size_t indiceCorrente = kNessunLayer;
    std::string ultimoChiesto;
    std::size_t indiceUltimo = kNessunLayer;
    bool chiuso = false;
    bool riuscito = false;
};
