#pragma once

#include <string>

#include "viewers/VistaDominio.h"
#include "viewers/gui/FormVisualizzatore.h"

// The resistance-domain viewer: the job's ultimate-limit-state domain in the
// space (Mx, My, N) with every ultimate combination checked against it. The
// data, the build and the checks are VistaDominio's; the window is the
// viewers' shared form.
class TDlgVediDominio2 : public VistaDominio, public FormVisualizzatore {
  public:
    TDlgVediDominio2(const ContestoVisualizzatore& contesto, QWidget* owner);
    ~TDlgVediDominio2() override;

    void RadioGroupSistemaClick(QObject* sender) override;
    // The display options: on OK the settings are written and the domain
    // rebuilt when the point counts changed. True on OK.
    bool opzioniVisualizzazione() override;
    // The scene drawn on the panel.
    void disegnaDominio() override;
    // The domain report written and opened; false when nothing was written.
    bool stampaRelazione() override;

  protected:
    int ricostruisci() override;
    bool boxScena(Punto3D& minimo, Punto3D& massimo) const override;
    PannelloCombinazione pannelloVista(int i) const override { return pannelloCombinazione(i); }
    RiepilogoDominio riepilogoVista() const override { return riepilogo(); }
    std::string coordinateVista(double x, double y, double z) const override { return testoCoordinate(x, y, z); }
    LetturaDominio letturaVista(double px, double py, Proiezione proietta, void* contesto) const override {
        return leggiPunto(px, py, proietta, contesto);
    }
    bool combinazioniVisibili() const override { return azioniPresenti != 0; }
    void comandoEsportaDxf() override { esportaDxf(); }
    void comandoEsportaExcel() override { esportaExcel(); }
    void comandoEsportaTesto() override { esportaTesto(); }
    void dopoImpostazioni() override { installaModelloExcel(); }
    void dopoLettura(const LetturaDominio& l) override;
    // The Mx-My view reads the current combination's cut.
    bool letturaDellaCombinazione() const override { return tipoDominio == 1; }
    bool statoDelDisegno(StatoScena& stato) const override;
    bool fotogrammiLeggeri() const override { return true; }

  public:
    // About how many vertices each run of lines or points keeps in a light
    // frame (disegnaScenaLeggera).
    std::size_t verticiFotogrammaLeggero = kVerticiFotogrammaLeggero;

  private:
    // The kept scene's combination when it has no current one.
    static constexpr int kSenzaCorrente = -2;
    // The combination the last paint drew over the scene's picture (-1:
    // the last paint drew otherwise, or none yet).
    int combinazioneSopra = -1;
    // The combination the panel shows.
    int combinazioneScelta() const;
    // The box of the domain in model space (display moments, N over the
    // ratio), computed once per build for the view's fitting.
    void aggiornaBoxScena();

    bool boxValido = false;
    Punto3D boxMinimo;
    Punto3D boxMassimo;
};
