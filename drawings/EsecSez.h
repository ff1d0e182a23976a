#pragma once

#include <functional>

class DatiCad;
class ProgGenBase;

// Producer of the construction drawing of the section. The construction
// drawing is not available in this version: every command but the print
// layout says so.
class EsecBase {
public:
    explicit EsecBase(ProgGenBase* proprietario) : proprietario(proprietario) {}
    virtual ~EsecBase() = default;

    // Generates the drawing; 0 when there is nothing to draw.
    virtual int esegui() { return 0; }

    static int vediEsecutivo(EsecBase* produttore, int flag);
    void esportaDxf();
    void anteprima();
    void fineAnteprima();
    void stampaDisegno();
    void chiudiEsecutivo();
    // The print layout dialog on the drawing options; on OK the
    // configuration is written again.
    void rotazioneOrigine();
    void impostaStampante();

    ProgGenBase* proprietario;
    int* modoRidisegno = nullptr;
    DatiCad* datiCad = nullptr;
    // The print layout dialog of the window (1 on OK); without one the command is not available.
    std::function<int(DatiCad&)> finestraRotazioneOrigine;
};

class EsecSez : public EsecBase {
public:
    EsecSez(ProgGenBase* proprietario, int* modoRidisegno) : EsecBase(proprietario) {
        this->modoRidisegno = modoRidisegno;
    }
};
