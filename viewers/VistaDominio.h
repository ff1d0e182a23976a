#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/AzioniVisualizzatore.h"
#include "engine/PuntoDominio.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/VistaBase.h"
#include "viewers/ScenaDominio.h"

class DocumentoRtf;
class FDCDxf_dxflib;
class DatiCad;
class FileRtf;
class ServiziProgramma;

// A layer of the viewers' DXF drawings.
struct LayerVisualizzatore {
    const char* nome;
    int colore;
    std::uint8_t tipoLinea;  // 0 CONTINUOUS, 3 DASHDOT
    int spessore;
};
// A DXF drawing of a viewer at that path with those layers, drawn by
// `disegna` with the job's DXF options; false when it could not be written.
bool scriviDxfVisualizzatore(ServiziProgramma* proprietario, const DatiCad* opzioniDxf, const std::string& percorso,
                             std::span<const LayerVisualizzatore> layers,
                             const std::function<void(FDCDxf_dxflib&)>& disegna);

// The start of a viewer's report in `documento`, to be saved at `percorso`:
// the page set-up, the heading with the job's name and the title table.
std::unique_ptr<FileRtf> iniziaRelazioneVisualizzatore(DocumentoRtf& documento, const std::string& percorso,
                                                       const std::string& nomeLavoro, const char* titolo);

// Writes a text table of the viewers with CR LF line ends; false when the
// file cannot be created or written.
bool scriviTestoVisualizzatore(const std::string& percorso, const std::string& testo);

// Writes the spreadsheet template at that path when no file is there; true
// when the template is there.
bool installaModelloExcelIn(const std::string& percorso);
// The spreadsheet path chosen in the program's save dialog, starting in the
// work folder; false when the user chose none.
bool scegliFileExcel(ServiziProgramma& servizi, const std::string& cartella, std::string& scelto);
// A viewer's spreadsheet at `destinazione`: the template `modello` with the
// worksheets of `fogliXml` in place of its marker line. A missing or
// unreadable template is said and nothing is written; a failed write is said
// and no partial file is left. True when written.
bool scriviExcelDaModello(const std::string& modello, const std::string& destinazione,
                          const std::function<std::string()>& fogliXml);

// A text of the viewer's panel with its colour (0x00BBGGRR).
struct TestoPannello {
    std::string testo;
    std::uint32_t colore = 0x008000;
};

// What the per-combination panel shows for one combination. `mostra` is
// false when there is nothing to show (no actions or no such combination):
// only the verdict line is cleared.
struct PannelloCombinazione {
    bool mostra = false;
    std::string tipo;
    std::string nS, mxS, myS, nR, mxR, myR, s, r, rSuS;
    std::string etichettaSicurezza;
    TestoPannello verifica, eccentricita, eccentricita2;
};

// The summary labels of the open viewer.
struct RiepilogoDominio {
    bool totaliVisibile = false;
    TestoPannello totali;
    std::string nrd;
    TestoPannello verificaNrd;
};

// The readout of the domain point nearest to the pointer.
struct LetturaDominio {
    bool trovata = false;
    int indice = -1;  // the point's column in its row
    Punto3D punto;    // model coordinates (display Mx, My, N)
    std::string testo;
};

// Check types of a combination against the domain.
enum TipoVerificaDominio : int {
    kVerificaNessuna = 0,
    kVerificaRaggio = 1,         // ray from the domain axis in the section N = nS
    kVerificaTrazione = 2,       // tension beyond pure tension
    kVerificaCompressione = 3,   // compression beyond Nrd
    kVerificaNulla = 4,          // null action
    kVerificaAsse = 8,           // action on the domain axis
    kVerificaNonRiuscita = 9,    // the ray meets no segment of the section
    kVerificaNonRaggiunta = 10,  // the calculation stopped before the combination: not verified
};

// One ultimate combination checked against the domain. Raw values are in the
// engine's units and sign (kg, kg*cm, tension positive).
struct VerificaCombinazione {
    double nS = 0, mxS = 0, myS = 0;  // the action, in the viewer's axis system
    double nR = 0, mxR = 0, myR = 0;  // the resistance point
    double resistenza = 0;            // R
    double sollecitazione = 0;        // S; the safety ratio is R/S
    int tipoVerifica = kVerificaNessuna;
    int tracciaVerifica = 0;          // 1 for types 1, 8 and 9
    double centroMx = 0, centroMy = 0;  // origin of the check ray, on the domain axis
    std::vector<PuntoDominio> curvaNS;   // the domain's section by the plane N = nS
    double mxiS = 0, myiS = 0;        // the action's moments in the principal axes
    double eccMy = 0, eccMx = 0;      // cm
    std::uint8_t eccOk = 1;
};

// The resistance-domain viewer without its window: settings, the grids of the
// main window it allocates, the build of the domain through the calculation
// runner and the check of every ultimate combination. The window derives from
// it and supplies the drawing.
class VistaDominio : public VistaBase {
  public:
    static constexpr int kChiaveAttendere = 20137;
    static constexpr int kChiaveAsseParallelo = 20133;
    static constexpr int kChiaveNrdOltre = 20134;
    static constexpr int kChiaveImpossibile = 20135;
    static constexpr int kNumCampi = 6;
    static constexpr int kChiaveFileCreati = 20136;
    static constexpr int kChiaveScritturaImpossibile = 10317;
    static constexpr int kChiaveModelloMancante = 29760;
    static constexpr const char* kNomiFile[4] = {"Dominio_3D", "Dominio_MxMy", "Dominio_NMx", "Dominio_NMy"};
    static constexpr const char* kModelloExcel = "base.xml";

    explicit VistaDominio(const ContestoVisualizzatore& contesto);
    virtual ~VistaDominio();

    // The settings file's path in the program folder.
    std::string percorsoImpostazioni() const;

    // The main window's grids sized for the current counts and one check per
    // ultimate combination; liberaDominio frees them all.
    void allocaDominio();
    void liberaDominio();
    // Runs the calculation and checks every combination; 1 on success, 0
    // after a warning (the data computed so far are kept).
    int costruisciDominio();

    // Moments between the principal axes and the viewer's axis system.
    void inSistemaVista(double n, double& mx, double& my) const;
    void inAssiPrincipali(double n, double& mx, double& my) const;
    // estremiDominio, estensioneM, estensioneN from the grid.
    void calcolaEstremi();

    // The minimum-eccentricity outline at the raw axial force nS, worked out
    // when asked for (a combination keeps none: nothing draws it, and 5000
    // of them would take 12 MB).
    int calcolaCurvaEcc(double nS, std::vector<PuntoDominio>& punti) const;
    // The point of the rectangle of half-sides a, b on the ray at angle theta.
    static void puntoRettangoloEcc(double theta, double a, double b, double& x, double& y);

    // The steps of the build that follow the runner, on the grid and actions
    // in place: cuts, Nrd, the domain axis, the check of every combination
    // and the eccentricity checks. With the calculation's verdicts (one per
    // combination), a combination it verified takes its R, S and points from
    // them. 1, or 0 after warning 20134 or 20133.
    int classificaCombinazioni(const std::vector<EsitoCombinazioneSlu>* esiti = nullptr);
    // The check of one combination (step 10 of the build).
    void verificaCombinazione(VerificaCombinazione& c) const;
    // The calculation's verdict of the combination in place of the polygon's:
    // for a check along a ray or on the axis, the action it verified, its
    // resisting point, the ray's origin, R and S; for a search that found no
    // resisting point, not verifiable. Other types, and a combination the
    // calculation did not reach, keep the viewer's check.
    void esitoDelCalcolo(VerificaCombinazione& c, const EsitoCombinazioneSlu& e) const;
    // The eccentricity check of the combinations (the last step of the build).
    void verificaEccentricita();


    // Display values of raw moments and forces (t and t*m, or kN and kN*m).
    double mxDaInterno(double v) const;
    double myDaInterno(double v) const;
    double nDaInterno(double v) const;
    // The combination's check passes: R/S reaches 1 and the eccentricity is kept.
    bool verificata(const VerificaCombinazione& c) const;
    // Whether combination i is shown: the current one, or all of them.
    bool combinazioneMostrata(int i) const;

    // The scene of the domain type as a list of primitives, in drawing order
    // (ScenaDominio.cpp). Refreshes the extremes, the axis labels and nPiano;
    // readoutVisibile says whether the mouse readout is showing.
    ScenaDominio costruisciScena(bool readoutVisibile);
    // The same into `scena`, emptied first; its storage is kept, so a
    // window that builds again reuses it. The constant-N curves are made on
    // `fili` threads (0: as many as the processors allow, up to 8); the
    // scene is the same whatever the number.
    void costruisciScena(ScenaDominio& scena, bool readoutVisibile, std::size_t fili = 0);
    // About how many elements the scene of the current choices holds (its
    // storage is reserved at once).
    std::size_t elementiPrevisti() const;
    // The scene built with another current combination made the scene for
    // `nuova` (the widths of the two combinations' lines changed, and
    // combCorrente); false, with nothing changed, where that combination
    // would change more than widths (a check line drawn only for the
    // current one, only the current combination shown, the last
    // combination, whose width what follows its lines may keep): build it
    // then.
    bool cambiaCombinazione(ScenaDominio& scena, int nuova);
    // Whether combination c's scene is the scene of any other such
    // combination but for the widths of the two combinations' lines (see
    // cambiaCombinazione): its picture is then the scene without a current
    // combination with c's lines drawn over it, two pixels wide.
    bool soloSpessoriCombinazione(int c) const;
    // The scene built for such a combination made the scene without a
    // current combination: its lines one pixel wide (combinazione -1).
    void togliCombinazioneCorrente(ScenaDominio& scena) const;
    // Combination c's lines of such a scene, two pixels wide, in their
    // order, as a scene of their own with the same axes.
    static ScenaDominio lineeCombinazione(const ScenaDominio& scena, int c);
    // The readout's point (the pointer's place on the domain), as the scene
    // draws it when the readout shows.
    ElementoScena puntoLettura() const;
    // Whether the action lies in the plane of the domain type shown (always
    // for 3-D and Mx-My; |My| or |Mx| below the tolerance for the cuts).
    bool nelPianoVista(const VerificaCombinazione& v, double tolleranza) const;
    // The check has a resistance point R to show (types 1 and 8, S not 0).
    static bool haPuntoR(const VerificaCombinazione& v);
    // Combination i's constant-N curve in model coordinates.
    std::vector<Punto3D> curvaNSVista(int i) const;
    // The eight minimum-eccentricity limit lines of combination i (model
    // coordinates); none unless it is compressed and of type 1 or 8.
    std::vector<std::pair<Punto3D, Punto3D>> lineeEccentricita(int i) const;
    // Every shown combination's constant-N curve appended to the scene as its
    // lines, in the width of its combination, with the runs of each
    // combination noted (costruisciScena's `fili`).
    void aggiungiCurveNCost(ScenaDominio& scena, std::size_t fili) const;

    // Exports (EsportaDominio.cpp). The four DXF drawings and the four text
    // tables in the work folder; the question of key kChiaveFileCreati is
    // asked only when every file was written. True when all were.
    bool esportaDxf();
    bool esportaTesto();
    // One DXF drawing of file type 0..3; false after a reported failure.
    bool scriviFileDxf(const std::string& nome, int tipo);
    void scriviDominioDxf(FDCDxf_dxflib& w, int tipo);
    void scriviCurveNCostDxf(bool curve, FDCDxf_dxflib& w);
    // One text table of file type 0..3; false after a reported failure.
    bool scriviFileTesto(const std::string& nome, int tipo);
    // The text of the table of that type (lines ended by CR LF).
    std::string testoTabella(int tipo);
    // The spreadsheet export: the main window's save dialog, then the file.
    // True when a file was written.
    bool esportaExcel();
    // The spreadsheet built from the template "base.xml" of the program
    // folder, written to `destinazione`. Nothing is written when the
    // destination is the template, when the template is missing (message
    // kChiaveModelloMancante) or unreadable; a failed write is reported.
    bool scriviExcel(const std::string& destinazione);
    std::string percorsoModelloExcel() const;
    // The labels the exports use, set when no drawing or build set them yet.
    void etichetteEsportazione();
    // The template the program installs in its folder when it is missing
    // (ModelloExcel.cpp); true when the template is there.
    bool installaModelloExcel() const;
    static const char* modelloExcelPredefinito();
    // One worksheet of sheet type 0..3 (type 1: the combination's section).
    std::string foglioXml(const std::string& nomeFoglio, int tipo, int combinazione);

    // The per-combination panel for combination i (PannelloDominio.cpp).
    PannelloCombinazione pannelloCombinazione(int i) const;
    // The summary labels and the Nrd field.
    RiepilogoDominio riepilogo() const;
    // The axial check: the compressed combination (raw nS below 0) with the
    // least nrd / nS named with that ratio; empty when none is compressed.
    static TestoPannello testoVerificaNrd(const std::vector<double>& nS, double nrd);
    // The summary line naming combination i (0-based) with the least R/S.
    static TestoPannello testoPiuGravosa(int i, double rapporto);
    // The verdict of combination i (0-based) by its R/S: positive in green
    // from 0.99999 up, negative in red below.
    static TestoPannello testoVerifica(int i, double rapporto);
    // R/S from 0.99999 up is a positive verdict (R and S rounded alike).
    static bool verificaPositiva(double rapporto);
    // What both viewers show of a combination the calculation did not reach
    // (its loop stopped before it): no verdict, no R, S or R/S ("--"), and
    // "Comb. i: non verificata, calcolo interrotto prima" in red.
    static void pannelloNonRaggiunta(PannelloCombinazione& p, int i);
    // The summary where the calculation stopped before some combinations:
    // nothing green in it is said of them all, nor that none could be
    // verified ("Comb. non tutte verificate: calcolo interrotto" in red in
    // its place); the axial check names only reached combinations (its
    // caller gives their N alone).
    static void riepilogoInterrotto(RiepilogoDominio& r);
    static TestoPannello testoNonTutteVerificate();
    // The summary where no combination has a ratio.
    static constexpr const char* kNonVerificabili = "Comb. non verificabili";
    // Previous and next combination, wrapping round.
    static int combinazionePrecedente(int i, int n);
    static int combinazioneSuccessiva(int i, int n);
    // The status-bar text of the model point (x, y, z) under the pointer.
    std::string testoCoordinate(double x, double y, double z) const;
    // The nearest domain point whose projection lies within 10 pixels of the
    // pointer (px, py window pixels); `proietta` turns a model point into a
    // window pixel and answers false when it cannot.
    using Proiezione = bool (*)(void* contesto, const Punto3D& p, double& x, double& y);
    LetturaDominio leggiPunto(double px, double py, Proiezione proietta, void* contesto) const;

    // The domain report (RelazioneDominio.cpp): "Dominio.rtf" in the work
    // folder; 1 when written, 0 when there is nothing to report or the file
    // could not be written (reported).
    int scriviRelazione();
    std::string percorsoRelazione() const;
    // "Dominio.rtf" (or the name the string table gives it) in that work folder.
    static std::string percorsoRelazioneIn(const std::string& cartellaLavoro);
    // One row of the check table for combination i; true when verified.
    bool rigaVerifica(std::vector<std::vector<std::string>>& testi, int& riga, int i, int decimali) const;

    int numCampi = kNumCampi;
    double estensioneM = 0, estensioneN = 0;
    double estremiDominio[6] = {};  // largest/smallest Mx, My, N of the grid, display
    double nrd = 0;
    PuntoDominio puntoTrazione;
    PuntoDominio puntoCompressione;
    double asseNrdMx = 0, asseNrdMy = 0;
    double eccMinMy = 0, eccMinMx = 0;
    std::uint8_t azioniPresenti = 0;
    std::uint8_t verificaEccAttiva = 0;
    std::vector<PuntoDominio> curvaNrd;
    std::vector<VerificaCombinazione> combinazioni;
    // The principal angle of the outline computed by the build (radians).
    double alfaPrinc = 0;

    // The drawing's state besides VistaBase's: the section's N of the Mx-My
    // view (raw) and the point of the mouse readout (model coordinates).
    double nPiano = 0;
    double puntoLetto[3] = {};
};
