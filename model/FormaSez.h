#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundations/BaseFile.h"
#include "model/PuntoSez.h"

struct ContestoEditore;
class DialoghiForma;
class FDC;
class Ferri;

// Shape types of the outline, as stored in FormaSez::tipoForma.
namespace TipoForma {
constexpr int Generica = 1;
constexpr int Rettangolare = 2;
constexpr int RettangolareCava = 3;
constexpr int Circolare = 4;
constexpr int CircolareCava = 5;
constexpr int Poligonale = 6;
constexpr int PoligonaleCava = 7;
constexpr int Trapezoidale = 8;
constexpr int SezT = 9;
constexpr int SezI = 10;
constexpr int SezC = 11;
constexpr int SezL = 12;
constexpr int SezV = 13;
constexpr int TRovescia = 14;
}  // namespace TipoForma
// The label of the section window's shape type ("&Tipo forma"), as the
// messages name the member.
constexpr int kEtichettaTipoForma = 11077;

// Vertex slots: 200 points, the closing repeat and one spare.
constexpr int kSlotVertici = 202;
// Largest vertex count a record may hold (200 points and the closing repeat).
constexpr int kMaxVerticiFormaSez = 201;
constexpr int kPuntiEllisse = 38;
constexpr int kPassiEllisse = 36;
constexpr std::size_t kLunghezzaNomeForma = 100;
constexpr std::size_t kLunghezzaSiglaForma = 8;
// A record whose vertex or side count is out of range.
constexpr int kChiaveNumVerticiNonValido = 29410;
// The counts of an outline record: each within 0..201, and no more sides of
// the outer contour than vertices in the list.
bool contiFormaCoerenti(std::int32_t numVertici, std::int32_t numLati);
// Counter-clockwise outline: reverse it?
constexpr int kChiaveVersoAntiorario = 20123;
// Most points of the outline (the closing repeat comes on top).
constexpr int kMaxPuntiFormaSez = 200;
// The outline is full: no more points.
constexpr int kChiaveVerticiEsauriti = 29600;

// The stored fields of the outline: what the record holds, copies and compares.
struct DatiFormaSez {
    double xGSalvato = 0.0;  // centroid recorded by the last translation
    double yGSalvato = 0.0;
    double rotazione = 0.0;       // degrees, counter-clockwise positive, accumulated within -360..360
    std::int32_t numVertici = 0;  // vertices in use, closing repeat included
    std::int32_t numLati = 0;     // sides of the outer contour
    std::int32_t tipoForma = TipoForma::Rettangolare;
    std::int32_t sottoTipo = 0;  // variant of the inverted tee, set by its generator
    double base = 0.0;
    double altezza = 0.0;
    double spessore = 0.0;
    double baseSup = 0.0;
    double baseInf = 0.0;
    double spessore2 = 0.0;
    double spesMin = 0.0;
    double diamInscritto = 0.0;
    double inclinazione = 0.0;  // degrees, shape type 13
    std::array<PuntoSez, kSlotVertici> vertici{};
    double areaSalvata = 0.0;  // area recorded by the last translation
    std::array<double, 5> riservati{};
};

// The concrete outline of the section: shape type, the dimensions that
// generate it, its rotation and the vertex list. The outer contour runs
// clockwise and is closed by repeating its first vertex; each hole follows in
// the same list, reached and left along a bridge side, counter-clockwise.
class FormaSez : public BaseFile, public DatiFormaSez {
public:
    FormaSez(ServiziProgramma* proprietario, const std::string& nome, const std::string& sigla);
    // A scratch outline holding `dati`, of no owner, that reads and writes no
    // defaults file: what the checks of a reader generate from.
    explicit FormaSez(const DatiFormaSez& dati);
    ~FormaSez() override = default;
    FormaSez(const FormaSez&) = delete;
    FormaSez& operator=(const FormaSez&) = delete;

    int scrivi(FileBinario& f) override;
    // 1, or 0 (after a message, the file marked failed) when a count is out of range.
    int leggi(FileBinario& f) override;
    int leggiDos(FileBinario& f) override;
    // Reads a record body (the older layout with 16-bit counts when interi16)
    // into d: 1, or 0 when the file ends early or (after a message, the file
    // marked failed) a count is out of range; d is then partly filled.
    static int leggiDati(FileBinario& f, DatiFormaSez& d, bool interi16);

    bool salvaDefault();
    // Loads the defaults file; when missing, the built-in 30 x 60 rectangle,
    // written as the new defaults file (returns 0).
    int inizializza();
    void valoriDefault();

    void copia(const FormaSez& sorgente);
    bool uguale(const FormaSez& altra) const;
    // Index of the first vertex after vertex 0 equal to it, else numVertici; 1 when empty.
    int contaLati() const;

    // Signed area of the list (positive when clockwise); a counter-clockwise
    // list is offered for reversal. Returns the area before any reversal.
    double controllaVerso();

    // Editing in the section editor, opened by the window that gives the
    // context, and its end (editor hidden, the window back from graphic
    // editing). Defined with the editor, in the GUI library.
    void inputDati(const ContestoEditore& contesto);
    void fineInput();

    // Vertex tools of the generic outline. Each runs to its end through the
    // drawing device's interactive input and repaints the owner after a change.
    // Adds points at the end until the user ends the input; the 201st is refused.
    void aggiungiVertici();
    // Moves picked vertices until the pick is cancelled.
    void modificaVertice();
    // Deletes picked vertices until the pick is cancelled or the list is empty.
    void eliminaVertice();
    // Empties the list after confirmation.
    void eliminaTuttiVertici();
    // Appends a copy of the first vertex unless the last one equals it. False
    // (after a message) when the list has no room for it.
    bool chiudi();
    // Replaces the list by the points of a text file, in the unit asked; the
    // file dialog starts in cartellaImport, which then holds the folder chosen
    // (empty on Cancel), and the configuration is written again.
    void importaVertici(std::string& cartellaImport);

    // Processing of the whole outline; the bars given, when any, move with it.
    // Moves the outline so that its centroid is the origin.
    void centraSuBaricentroRidisegna(Ferri* ferri = nullptr);
    // Translates by a vector typed or picked on the drawing.
    void trasla(Ferri* ferri = nullptr);
    // Rotates about the origin by an angle asked, adding it to rotazione.
    void ruotaInput(Ferri* ferri = nullptr);

    void calcCaratteristiche();
    double calcArea() const;
    double calcPerimetro() const;
    // Rotates every vertex about the origin by gradi, counter-clockwise positive.
    int ruota(double gradi);
    void centraSuBaricentro();
    // The rotation reduced to the open range -90..90 degrees, counter-clockwise
    // positive as ruota turns the outline: the direction of the base.
    double angoloNormalizzato() const;

    // Drawing on fdc (nothing without a device).
    // Fits the device's window around the outline: redraw mode 1 only when the
    // outline has left it, 2 always, 3 never.
    // `margineAggiunto` (drawing units) widens the fit on every side: room
    // for what stands outside the outline, as the side lengths.
    void adattaVista(int modoRidisegno, double margineAggiunto = 0.0);
    // The outline without its bridge sides.
    void disegna();
    void disegnaNumVertici();
    void disegnaNumLati();
    // Plan view of the XY plane with the grid of the section.
    void impostaVista();
    // Side i (vertex i to i + 1) joins the same two points as another side: it
    // leads into a hole and back.
    bool latoPonte(int i) const;

    std::string nome;    // at most 99 characters
    std::string sigla;   // at most 7 characters
    FDC* fdc = nullptr;  // the owner's drawing device, not owned
    std::uint8_t mostraNumVertici = 0;
    // The dialogs of the tools, supplied by the editor while it is open; not owned.
    DialoghiForma* dialoghi = nullptr;

    // Computed by calcCaratteristiche, never stored.
    double area = 0.0;
    double xG = 0.0;
    double yG = 0.0;
    double alfaPrinc = 0.0;  // radians, principal axis xi from the x axis
    double Ixi = 0.0;
    double Ieta = 0.0;
    std::array<PuntoSez, 4> estremiAssi{};  // Q1..Q4: ends of the principal axes
    std::array<PuntoSez, kPuntiEllisse> ellisse{};

private:
    std::string cartellaDefault() const;
    int leggiCorpo(FileBinario& f, bool interi16);
};
