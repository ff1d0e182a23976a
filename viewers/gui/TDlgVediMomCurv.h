#pragma once

#include <string>

#include "viewers/VistaMomCurv.h"
#include "viewers/gui/FormVisualizzatore.h"

// The moment-curvature viewer: the domain viewer's window on the
// moment-curvature calculation. The diagram of every combination's curve is
// drawn flat (curvature across, moment up) with the combination of the panel
// highlighted; the panel gives its N, first yield, ultimate point and
// ductility. The data and the texts are VistaMomCurv's.
class TDlgVediMomCurv : public VistaMomCurv, public FormVisualizzatore {
  public:
    TDlgVediMomCurv(const ContestoVisualizzatore& contesto, QWidget* owner);
    ~TDlgVediMomCurv() override;

    void RadioGroupSistemaClick(QObject* sender) override;
    // Tag 1502: the display options; on OK the settings are written and the
    // diagram repainted (the curves do not depend on the point counts). True on OK.
    bool opzioniVisualizzazione() override;
    void disegnaDominio() override;
    // The report with the picture of the diagram as the window shows it.
    bool stampaRelazione() override;
    // Whether the display switch of that tag means something for the
    // diagram; the others are disabled here and keep their stored values.
    static bool interruttoreAttivo(int tag);
    // The panel's labels for the curves.
    void impostaEtichetteCurve();

  protected:
    void showEvent(QShowEvent* e) override;
    int ricostruisci() override {
        nascondiLettura();
        dimenticaScena();
        return costruisciCurve();
    }
    bool boxScena(Punto3D& minimo, Punto3D& massimo) const override { return boxDiagramma(minimo, massimo); }
    // Room for the scales' values left of and below the axes and for the
    // axes' names past their ends.
    std::array<int, 4> marginiScena() const override;
    PannelloCombinazione pannelloVista(int i) const override { return pannelloCombinazione(i); }
    RiepilogoDominio riepilogoVista() const override { return riepilogo(); }
    std::string coordinateVista(double x, double y, double z) const override { return testoCoordinate(x, y, z); }
    LetturaDominio letturaVista(double px, double py, VistaDominio::Proiezione proietta,
                                void* contesto) const override {
        return leggiPunto(px, py, proietta, contesto);
    }
    bool combinazioniVisibili() const override { return risultatiValidi; }
    void comandoEsportaDxf() override { esportaDxf(); }
    void comandoEsportaExcel() override { esportaExcel(); }
    void comandoEsportaTesto() override { esportaTesto(); }
    void dopoImpostazioni() override;
    // The diagram is flat: seen from above, not turned by the mouse.
    void vistaPiana();

  private:
    // While the window opens, paints draw the background only.
    bool soloSfondo = false;
};
