#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AzioniVisualizzatore.h"
#include "engine/MomentoCurvatura.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/ScenaDominio.h"
#include "viewers/VistaBase.h"
#include "viewers/VistaDominio.h"

class FDCDxf_dxflib;
struct ImmagineRtf;

// The moment-curvature viewer without its window. It shares the domain
// viewer's settings file, window placement, viewpoint, help and report name,
// and shows the moment-curvature curve of every ultimate combination at its
// own axial force (CalcSl::curvaMomCurv): curvature in 1/m across, the moment
// in the plane of bending in the display unit up, first yield and ultimate
// point marked. It reads no domain grid: its calculation writes none.
class VistaMomCurv : public VistaBase {
  public:
    static constexpr int kChiaveAttendere = VistaDominio::kChiaveAttendere;
    static constexpr int kChiaveFileCreati = VistaDominio::kChiaveFileCreati;
    static constexpr int kChiaveScritturaImpossibile = VistaDominio::kChiaveScritturaImpossibile;
    // The calculation did not run: nothing to show.
    static constexpr int kChiaveCalcoloNonEseguito = 29960;
    // The results file of the run is missing or does not match the job.
    static constexpr int kChiaveRisultatiMancanti = 29961;
    static constexpr int kChiaveTipoCurva = 29962;
    static constexpr int kChiaveSenzaMomento = 29963;
    static constexpr int kChiaveSenzaResistenza = 29964;
    static constexpr int kChiaveNonComplete = 29965;
    static constexpr int kChiaveInterrotta = 29966;
    static constexpr int kChiaveOltreLimite = 29967;
    static constexpr int kChiaveCompleta = 29968;
    static constexpr const char* kNomeRisultati = "risult2";
    static constexpr const char* kEstRisultati = "ris";
    // The DXF drawing and the text table of the curves in the work folder.
    static constexpr const char* kNomeFile = "Dominio_MomCurv";
    // Line width of the curve of the combination shown (the others 1).
    static constexpr int kSpessoreScelta = 3;

    explicit VistaMomCurv(const ContestoVisualizzatore& contesto);

    std::string percorsoImpostazioni() const;
    std::string percorsoRisultati() const;

    // Runs the moment-curvature calculation and takes its curves. The results
    // file of an earlier run is removed first, so only what this run wrote is
    // read. 1 when there is something to show; 0 after a message, with
    // nothing to show.
    int costruisciCurve();
    // The curves of a run (principal axes, engine units); false (nothing kept)
    // when they are not one per ultimate combination of the job. With the
    // calculation's verdicts (one per combination), a combination it did
    // not reach has no verdict here either.
    bool impostaCurve(std::vector<CurvaMomCurv> curveMotore, double alfa, double nrdRun,
                      const std::vector<EsitoCombinazioneSlu>* esiti = nullptr);
    void svuota();

    // Display values: curvature in 1/m, moments and forces in the display unit.
    static double chiVista(double chi) { return chi * 100.0; }
    double mVista(double m) const;
    // The resisting moments of a point in the viewer's axis system, display unit.
    void momentiVista(const PuntoMomCurv& p, double& mx, double& my) const;
    double nDaInterno(double v) const;
    // The moment unit ("Tonm", "kNm").
    std::string unitaMomento() const { return std::string(etichettaForza) + "m"; }

    // The per-combination panel and the summary labels, as texts.
    PannelloCombinazione pannelloCombinazione(int i) const;
    RiepilogoDominio riepilogo() const;
    // What became of a combination's curve, with its colour.
    TestoPannello testoEsito(int i) const;
    // A combination whose N and moments are all nil has no curve to draw:
    // it is none of the incomplete curves.
    bool senzaAzioni(int i) const;
    // The verification's R/S of combination i, measured from the domain's
    // axis point; negative when its curve has no ultimate point or no
    // moment, or when the calculation did not reach the combination.
    double rapportoRS(int i) const;
    // The calculation reached combination i (its loop did not stop before it).
    bool raggiunta(int i) const;
    // The summary of the curves: a negative verdict first (the combination
    // with the least R/S, in red), then the curves that are not complete,
    // else every curve complete; combinations without actions not counted.
    TestoPannello testoTotali() const;

    // The 2-D diagram: axes with their graduations and names, every curve,
    // the combination shown drawn thicker in the colour of the constant-N
    // curves and the others thin and grey, first yield and ultimate points
    // marked; a curve that ends before its ultimate point in red with its
    // last point crossed. Empty (background only) without results.
    ScenaDominio costruisciScena();
    // The same into `scena`, emptied first; its storage is kept for the next build.
    void costruisciScena(ScenaDominio& scena);
    // A curve point as a model point: x = chi (1/m) times scalaChi, y = M.
    Punto3D puntoVista(double chi, double m) const;
    // The box of the diagram (model coordinates); false without results.
    bool boxDiagramma(Punto3D& minimo, Punto3D& massimo) const;
    // The status-bar text of the model point under the pointer.
    std::string testoCoordinate(double x, double y, double z) const;
    // The curve point whose projection lies within 10 pixels of the pointer.
    LetturaDominio leggiPunto(double px, double py, VistaDominio::Proiezione proietta, void* contesto) const;

    // The text table of the curves ("Dominio_MomCurv.txt" in the work folder).
    std::string testoTabella() const;
    bool esportaTesto();
    // The DXF drawing of the diagram ("Dominio_MomCurv.dxf" in the work folder).
    bool esportaDxf();
    void scriviDiagrammaDxf(FDCDxf_dxflib& w);
    // The spreadsheet: one worksheet per combination (chi, M, Mx, My, eps_c,
    // eps_s), at the path chosen in the save dialog.
    bool esportaExcel();
    bool scriviExcel(const std::string& destinazione);
    std::string foglioXml(int i) const;

    // The report under the domain report's name in the work folder: the
    // picture of the diagram when given, the marked points of every
    // combination and what became of each curve. 1 when written; 0 without
    // results (said) or when the file could not be written.
    int scriviRelazione(const ImmagineRtf* immagine = nullptr);
    std::string percorsoRelazione() const;

    // The acting moment of the combination shown (display units) and its
    // label, drawn right of the diagram's end; false when no line is drawn.
    bool momentoAgente(double& m) const;
    std::string testoMomentoAgente() const;

    bool risultatiValidi = false;
    std::vector<CurvaMomCurv> curve;
    // One per combination: 1 where the calculation stopped before it; empty
    // without the calculation's verdicts.
    std::vector<std::uint8_t> nonRaggiunte;
    double nrd = 0.0;        // axial limit of the run, raw
    double alfaPrinc = 0.0;  // principal angle of the outline (radians)
    double scalaChi = 1.0;   // model x per 1/m of curvature
    double estensioneChi = 0.0, estensioneM = 0.0, minimoM = 0.0;  // display units

  private:
    void calcolaEstensioni();
    // The acting moment of the combination shown as a line across the diagram.
    void segnaMomentoAgente(ScenaDominio& scena, double larghezza) const;
};
