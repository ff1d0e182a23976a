#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundations/UtilFile.h"
#include "model/BaseFileDef.h"
#include "model/PuntoSez.h"

struct ContestoEditore;
class DialoghiFerri;
class FDC;
class FormaSez;
struct SlotFerri;
struct ValoriArma;

// Room of the bar list.
constexpr int kMaxFerri = 1000;

// The job's longitudinal bars: centres in cm and areas in cm2 (the diameter
// is never stored). Bars are numbered 1..numFerri in list order. Besides the
// list it holds what the bar tools need while the bars are edited.
class Ferri : public BaseFileDef {
  public:
    // Owner and drawing device come from the outline; the pointers reach the
    // rules' cover and larger-diameter setting and the main window's display
    // flags (none is owned). Loads the defaults file.
    Ferri(FormaSez* forma, double* copriferroRegole, int* diamMaggiori, unsigned char* vediNumBarre,
          unsigned char* vediDiametri, unsigned char* vediCoordBarre);

    // Count, areas and positions of the source; slots beyond its count stay.
    void copia(const Ferri& sorgente);
    // Same count and, bar by bar, exactly the same area, x and y.
    bool uguale(const Ferri& altri) const;

    // Record: int32 count n, n (x, y) float64 pairs, n float64 areas.
    int scrivi(FileBinario& f) override;
    // A count outside 0..kMaxFerri refuses the file and leaves the list
    // unchanged; so does a list the file ends inside.
    int leggi(FileBinario& f) override;

    // Turns every centre about the origin, counter-clockwise for a positive angle.
    void ruota(double gradi);
    // Moves every centre by (dx, dy).
    void trasla(double dx, double dy);

    // Widens the device's world window to show the bars; nothing while the
    // bars are edited (scope 3), without bars, or when they already lie in it.
    void adattaVista(FDC* dispositivo, int modoRidisegno);
    // The bars as circles in the colour, on the outline's device.
    void disegna(Colore colore);
    // Labels of every bar in the bar-number colour: its number above it, its
    // diameter (or bar size) below it, its coordinates below that. A label
    // whose place another label of the same drawing already holds moves away
    // from its bar, line by line, to the first free place, and a leader line
    // joins it to the bar: no label covers another.
    void disegnaEtichette(bool numeri, bool diametri, bool coordinate);
    void disegnaNumeri();
    void disegnaDiametri();
    void disegnaCoordinate();

    // --- Editing of the bars on the drawing ---
    // Start and end of editing, with the bar tool window (user interface),
    // opened by the window that gives the context.
    void inputDati(const ContestoEditore& contesto);
    void fineInput();
    // The list's part of them: 0 (message 20151) when the outline has no
    // vertices; otherwise snap step 1 cm, bar numbers shown, the rules' cover
    // as working cover, room for the cover line.
    int iniziaModifica();
    // The lists of centres and areas hold room for kMaxFerri bars, as the
    // tools and the design write them in place: a list given whole (of the
    // bars it holds only) is made that long again, its bars kept.
    void garantisciSpazio();
    // The saved snap step and bar-number flag back, no cover line.
    void terminaModifica();
    // The tool of a button of the bar tool window: 1 single bars, 2 spread,
    // 3 vertices, 4 aligned, 5 circle, 6 along a side, 7 re-order a side,
    // 10 modify, 11 delete, 12 delete all, 14 show or hide the diameters.
    void eseguiStrumento(int tag);
    void inserisciSingolo();
    void modifica();
    void elimina();
    void eliminaTutti();
    void commutaDiametri();
    void inserisciDiffusi();
    void inserisciVertici();
    void inserisciAllineati();
    void inserisciCirconferenza();
    void inserisciLato();
    void riordinaLato();
    // Diameter (mm) and cover (cm) asked in TDlgDiamEdit; 1 on OK.
    int chiediDiametroCopriferro(const std::string& titolo, const std::string& prompt, double& diametro,
                                 double& copriferroDato, int modo);
    // 1 when a bar of diametroCm at (x, y) keeps the least clear distance
    // from every bar but the excluded one (1-based, -1 none); else a message
    // naming the nearest bar, the clear distance and the least, and 0.
    int controllaDistanza(double x, double y, double diametroCm, int escluso);
    // The rules' distance of the least clear distance the tools keep.
    double distanzaRegole() const;
    // The cover line at that distance inside the outline, whichever way its
    // contour runs (the line runs clockwise); 0 (no line) when it cannot be built.
    int calcLineaCopriferro(double distanza);
    // The outline's vertices with the outer contour clockwise, as the cover
    // line and the side layout take them; true when the outline runs
    // counter-clockwise and the copy was turned (side s is then side
    // numLati - s + 1 of the copy).
    bool contornoOrario(std::vector<PuntoSez>& vertici) const;
    // A tool's cover for bars of diametro (mm): within the bound of the rules
    // window (concrete inside the stirrups), and leaving the line of the
    // bars' centres inside the section; else false after a message naming
    // the largest cover. A cover of 0 always passes.
    bool copriferroStrumentoAmmesso(double copriferro, double diametro) const;
    // The line of the bars' centres at distanza from the faces keeps every
    // side running its own way (no part thinner than twice distanza).
    bool lineaCentriDiritta(double distanza) const;
    void disegnaLineaCopriferro();
    // Moves the point onto the cover line when within 4 raggio + 0.01 cm of it.
    void agganciaLineaCopriferro(double raggio, double& x, double& y);
    // Diameter (mm) of the last bar, 12 for an empty list.
    double diametroDefault() const;

    // The dialogs of the tools (not owned); without them the tools do nothing.
    DialoghiFerri* dialoghi = nullptr;

    FDC* fdc = nullptr;
    // The job's reinforcement rules (not owned): the distances between bars
    // the tools keep. Without them the codes' own 2 cm and one diameter.
    const ValoriArma* regole = nullptr;
    double* copriferroRegole;
    int* diamMaggiori;
    double copriferro = 0.0;  // working cover of the bar tools, cm
    FormaSez* forma;
    std::int32_t numFerri = 0;
    std::vector<PuntoSez> posizioni;
    std::vector<double> aree;
    // Cover line of the bar tools, one slot per outline vertex while editing.
    std::int32_t numPuntiCopriferro = 0;
    std::vector<PuntoSez> puntiCopriferro;
    double passoSnapSalvato = 0.0;
    unsigned char* vediNumBarre;
    unsigned char vediNumBarreSalvato = 0;
    unsigned char* vediDiametri;
    unsigned char* vediCoordBarre;

  protected:
    // An empty list, every slot 0.
    void valoriDefault() override;

  private:
    // Radius (cm) of bar k.
    double raggio(int k) const;
    // Appends a bar; false, after message 20155, when the list is full.
    bool aggiungi(PuntoSez centro, double diametro);
    // The list's slots for a layout tool, which leaves out a position closer
    // to a bar than the least clear distance.
    SlotFerri slotStrumenti();
    // Side tools: the layout of the bars of one side after the dialog.
    int disponiLato(int lato, double fascia, double distanzaMinima);
};

// The values the side tools remember, as at the start of the program.
void azzeraValoriStrumentiLato();

constexpr const char* kFileDefFerri = "ferri";
