#pragma once

class ProgGenBase;

// Producer of the construction drawing of the section. The construction
// drawing is not available in this version: every command says so.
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
    void rotazioneOrigine();
    void impostaStampante();

    ProgGenBase* proprietario;
    int* modoRidisegno = nullptr;
};

class EsecSez : public EsecBase {
public:
    EsecSez(ProgGenBase* proprietario, int* modoRidisegno) : EsecBase(proprietario) {
        this->modoRidisegno = modoRidisegno;
    }
};
