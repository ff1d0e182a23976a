#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Calcoli.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/ScenaDominio.h"
#include "viewers/VistaBase.h"
#include "viewers/VistaDominio.h"

class FDCDxf_dxflib;
class Quarvo2Base;

// One ultimate combination along its load ray, as the moment-curvature run
// left it. Raw values (kg, kg*cm, tension positive) in the viewer's axis
// system; the resisting point R is fattore x S and exists only when esito is
// CalcSl::kRaggioRisolto.
struct RaggioCombinazione {
    int esito = 0;
    double fattore = 0.0;
    double nS = 0.0, mxS = 0.0, myS = 0.0;
    double nR = 0.0, mxR = 0.0, myR = 0.0;
    bool risolto() const;
};

// The moment-curvature viewer without its window. It shares the domain
// viewer's settings file, window placement, viewpoint, help and export names,
// and shows what its own calculation gives: each ultimate combination's
// factor along its load ray, with the action S and the resisting point R on
// the ray. It reads no domain grid: its calculation writes none.
class VistaMomCurv : public VistaBase {
  public:
    static constexpr int kChiaveAttendere = VistaDominio::kChiaveAttendere;
    static constexpr int kChiaveFileCreati = VistaDominio::kChiaveFileCreati;
    static constexpr int kChiaveScritturaImpossibile = VistaDominio::kChiaveScritturaImpossibile;
    // The calculation did not run: nothing to show.
    static constexpr int kChiaveCalcoloNonEseguito = 29960;
    // The results file of the run is missing or does not match the job.
    static constexpr int kChiaveRisultatiMancanti = 29961;
    static constexpr int kChiaveTipoRaggio = 29962;
    static constexpr int kChiaveMomentiNulli = 29963;
    static constexpr int kChiaveRaggioNonRisolto = 29964;
    static constexpr int kChiaveSenzaFattore = 29965;
    static constexpr const char* kNomeRisultati = "risult2";
    static constexpr const char* kEstRisultati = "ris";

    explicit VistaMomCurv(Quarvo2Base* proprietario);

    std::string percorsoImpostazioni() const;
    std::string percorsoRisultati() const;

    // Runs the moment-curvature calculation and takes its rays. The results
    // file of an earlier run is removed first, so only what this run wrote is
    // read. 1 when there is something to show; 0 after a message, with
    // nothing to show.
    int costruisciRaggi();
    // The rays of a run (principal axes) moved into the viewer's axis system
    // by the principal angle alfa; false (nothing kept) when they are not one
    // per ultimate combination of the job.
    bool impostaRaggi(const std::vector<RaggioCarico>& raggiMotore, double alfa, double nrdRun);
    void svuota();

    // Moments from the principal axes into the viewer's axis system.
    void inSistemaVista(double& mx, double& my) const;
    double mxDaInterno(double v) const;
    double myDaInterno(double v) const;
    double nDaInterno(double v) const;
    bool combinazioneMostrata(int i) const;

    // The per-combination panel and the summary labels, as texts.
    PannelloCombinazione pannelloCombinazione(int i) const;
    RiepilogoDominio riepilogo() const;

    // The scene of the domain type: the axes and, for every combination
    // shown, its load ray from the origin to R with S and R marked; the
    // Mx-My, N-Mx and N-My views project the rays on their plane. Empty
    // (background only) without results.
    ScenaDominio costruisciScena();
    // A raw point as a model point of the domain type shown.
    Punto3D puntoVista(double n, double mx, double my) const;
    // The status-bar text of the model point under the pointer.
    std::string testoCoordinate(double x, double y, double z) const;
    // The S or R point whose projection lies within 10 pixels of the pointer.
    LetturaDominio leggiPunto(double px, double py, VistaDominio::Proiezione proietta, void* contesto) const;

    // The text tables of the rays under the domain viewer's export names in
    // the work folder (type 0 every value, 1 Mx-My, 2 N-Mx, 3 N-My).
    std::string testoTabella(int tipo) const;
    bool esportaTesto();

    // The four DXF drawings of the rays (3-D, Mx-My, N-Mx, N-My) under the
    // domain drawings' names in the work folder; the question of key
    // kChiaveFileCreati only when all were written. True when all were.
    bool esportaDxf();
    bool scriviFileDxf(const std::string& nome, int tipo);
    void scriviRaggiDxf(FDCDxf_dxflib& w, int tipo);

    // The report of the rays under the domain report's name in the work
    // folder: a row per combination and the closing verdict. 1 when written;
    // 0 without results (said) or when the file could not be written.
    int scriviRelazione();
    std::string percorsoRelazione() const;

    bool risultatiValidi = false;
    std::vector<RaggioCombinazione> raggi;
    double nrd = 0.0;        // axial limit of the run, raw
    double alfaPrinc = 0.0;  // principal angle of the outline (radians)
    double estensioneM = 0.0, estensioneN = 0.0;  // half-lengths of the axes, internal force units

  private:
    void calcolaEstensioni();
};
