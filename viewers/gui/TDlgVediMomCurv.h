#pragma once

#include <string>

#include "viewers/VistaMomCurv.h"
#include "viewers/gui/FormVisualizzatore.h"

// The moment-curvature viewer: the domain viewer's window on the
// moment-curvature calculation. Every ultimate combination is shown on its
// load ray with its action S, its resisting point R and the factor R/S; the
// data and the texts are VistaMomCurv's.
class TDlgVediMomCurv : public VistaMomCurv, public FormVisualizzatore {
  public:
    TDlgVediMomCurv(Quarvo2Base* proprietario, QWidget* owner);
    ~TDlgVediMomCurv() override;

    void RadioGroupSistemaClick(QObject* sender) override;
    // Tag 1502: the display options; on OK the settings are written and the
    // view repainted (the rays do not depend on the point counts). True on OK.
    bool opzioniVisualizzazione() override;
    void disegnaDominio() override;
    bool stampaRelazione() override;
    // Whether the display switch of that tag means something for the rays;
    // the others are disabled here and keep their stored values.
    static bool interruttoreAttivo(int tag);

  protected:
    int ricostruisci() override { return costruisciRaggi(); }
    bool boxScena(Punto3D& minimo, Punto3D& massimo) const override;
    PannelloCombinazione pannelloVista(int i) const override { return pannelloCombinazione(i); }
    RiepilogoDominio riepilogoVista() const override { return riepilogo(); }
    std::string coordinateVista(double x, double y, double z) const override { return testoCoordinate(x, y, z); }
    LetturaDominio letturaVista(double px, double py, VistaDominio::Proiezione proietta,
                                void* contesto) const override {
        return leggiPunto(px, py, proietta, contesto);
    }
    bool combinazioniVisibili() const override { return risultatiValidi; }
    void comandoEsportaDxf() override { esportaDxf(); }
    // The domain's spreadsheet has no counterpart for the rays.
    void comandoEsportaExcel() override;
    void comandoEsportaTesto() override { esportaTesto(); }
};
