#pragma once

#include "viewers/ImpostazioniDominio.h"

class Quarvo2Base;

// What the domain and moment-curvature viewers hold alike besides their
// settings: the main window, the labels of the force unit and of the moment
// axes, the combination shown and the decimals of the readouts.
class VistaBase : public ImpostazioniDominio {
  public:
    explicit VistaBase(Quarvo2Base* proprietario) : proprietario(proprietario) {}
    virtual ~VistaBase() = default;
    VistaBase(const VistaBase&) = delete;
    VistaBase& operator=(const VistaBase&) = delete;

    // Number of ultimate combinations of the job.
    int numeroCombinazioni() const;
    // The axis labels of the axis system: "Mxg"/"Myg" or "Mxi"/"Myi".
    void impostaEtichetteAssi();

    Quarvo2Base* proprietario;
    char etichettaForza[20] = {};
    char etichettaMx[10] = {};
    char etichettaMy[10] = {};
    int combCorrente = 0;
    int decimali = 2;
};
