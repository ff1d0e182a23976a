#pragma once

#include <functional>

class DatiCad;
class ProgGenBase;

// Producer of the construction drawing of the section: generates it from the
// stored results of the last calculation and writes it as DXF after a
// calculation. Showing, previewing and printing the drawing are not
// available in this version: those commands say so.
class EsecBase {
public:
    explicit EsecBase(ProgGenBase* proprietario) : proprietario(proprietario) {}
    virtual ~EsecBase() = default;

    // Generates the drawing; 0 when there is nothing to draw.
    virtual int esegui() { return 0; }
    // The automatic DXF after a calculation: "<job>.dxf" in the work folder,
    // the drawing emptied after it. 1 when the file was written.
    int salvaDxf();
    void cancellaDisegno();
    // Drawing units of the page at the drawing scale: trunc(mm x scala x 0.1).
    static int misuraPagina(int millimetri, float scala);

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
    // The section with its stirrups, ties, legend and scale, on the eleven
    // layers of the construction drawing; 0 (10343 said, drawing untouched)
    // when the results of the last calculation are missing.
    int esegui() override;
};
