#pragma once

#include "model/DialoghiFerri.h"

// The user of the bar tool that spreads bars along the cover line
// ("Barre diffuse", Ferri::inserisciDiffusi): gives the cover (cm), the
// count between the corners (all round for a round section) and the
// diameter (mm), and answers OK. The other tools' dialogs are cancelled.
struct BarreDiffuse : DialoghiFerri {
    double copriferro = 4, numero = 1, diametro = 16;
    int diamEdit(DiamEdit&) override { return 0; }
    int insFerrDiff(InsFerrDiff& v) override {
        v.copriferro = copriferro;
        v.numero = numero;
        v.diametro = diametro;
        return 1;
    }
    int insFerLato(InsFerLato&) override { return 0; }
    int ordFerLato(OrdFerLato&) override { return 0; }
    int insFerCirconf(InsFerCirconf&) override { return 0; }
};
