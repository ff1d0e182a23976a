#pragma once

#include <functional>
#include <string>

// The small dialogs of the bar tools as the tools see them: each is preset
// from the values it is given, shown modally, and on OK writes back what the
// user confirmed. Each returns 1 for OK and 0 for Cancel (or "&Fine"). The
// user interface supplies the forms; tests supply a scripted user.
class DialoghiFerri {
  public:
    // The tool's check of a cover (cm) for bars of a diameter (mm): false
    // after its message, and the dialog stays open at the cover field.
    using ControlloCopriferro = std::function<bool(double copriferro, double diametro)>;

    virtual ~DialoghiFerri() = default;

    // Diameter and one number (TDlgDiamEdit).
    struct DiamEdit {
        int contestoAiuto = 0;
        int modo = 0;  // 0: the cancel button is the end button of a repeating tool
        std::string titolo;
        std::string prompt;
        int chiaveEtichettaNumero = 0;
        double diametro = 0.0;  // mm
        double numero = 0.0;
        double minimo = 0.0;
        double massimo = 0.0;
        int lunghezza = 0;
        int decimali = 0;
        // Set when the number is a cover.
        ControlloCopriferro controllaCopriferro;
    };
    virtual int diamEdit(DiamEdit& valori) = 0;

    // Bars spread along the cover line (TDlgInsFerrDiff).
    struct InsFerrDiff {
        double copriferro = 0.0;
        double numero = 0.0;
        double diametro = 0.0;
        ControlloCopriferro controllaCopriferro;
    };
    virtual int insFerrDiff(InsFerrDiff& valori) = 0;

    // Two groups of bars along one side (TDlgInsFerLato).
    struct InsFerLato {
        int numLati = 0;
        int lato = 0;
        double copriferro = 0.0;
        double diametro1 = 0.0;
        int numero1 = 0;
        double diametro2 = 0.0;
        int numero2 = 0;
        double distanzaMinima = 0.0;
        double fascia = 0.0;
        int esterni = 0;  // radio item: 0 larger diameters inside, 1 outside
        ControlloCopriferro controllaCopriferro;
    };
    virtual int insFerLato(InsFerLato& valori) = 0;

    // Re-order the bars of one side (TDlgOrdFerLato).
    struct OrdFerLato {
        int numLati = 0;
        int lato = 0;
        double copriferro = 0.0;
        double distanzaMinima = 0.0;
        double fascia = 0.0;
        int esterni = 0;
        ControlloCopriferro controllaCopriferro;  // with a diameter of 0
    };
    virtual int ordFerLato(OrdFerLato& valori) = 0;

    // Bars evenly on a circle (TDlgInsFerCirconf).
    struct InsFerCirconf {
        double xCentro = 0.0;
        double yCentro = 0.0;
        double raggio = 1.0;
        double diametro = 0.0;
        double numero = 0.0;
        double rotazione = 0.0;
    };
    virtual int insFerCirconf(InsFerCirconf& valori) = 0;
};
