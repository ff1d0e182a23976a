#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "foundations/FDC.h"
#include "foundations/InputInterattivo.h"

// The platform of the interactive input with its user scripted: each wait of
// a request runs the next step (mouse events on the device, keys or buttons
// of a prompt) and returns; when the script is over the program "ends", so a
// request that would wait for ever ends instead.
class PiattaformaProva : public PiattaformaInput {
  public:
    struct Posizione : PromptPosizione2D {
        void collega(FDC& d, int contesto, int m) override {
            dispositivo = &d;
            contestoAiuto = contesto;
            modo = m;
        }
        void mostra(const TestiPosizione2D& t, double x, double y) override {
            testi = t;
            xMostrato = x;
            yMostrato = y;
            ok = annulla = 0;
            visibile = true;
            ++mostrato;
        }
        void nascondi() override { visibile = false; }
        double leggiX() const override { return xDigitato; }
        double leggiY() const override { return yDigitato; }
        // The user types the two numbers and presses Enter.
        void invio(double x, double y) {
            xDigitato = x;
            yDigitato = y;
            ok = 1;
        }

        FDC* dispositivo = nullptr;
        int contestoAiuto = -1;
        int modo = -1;
        TestiPosizione2D testi;
        double xMostrato = 0.0, yMostrato = 0.0;
        double xDigitato = 0.0, yDigitato = 0.0;
        bool visibile = false;
        int mostrato = 0;
    };

    struct Punto : PromptSelezionaPunto {
        void collega(FDC& d, int contesto) override {
            dispositivo = &d;
            contestoAiuto = contesto;
        }
        void mostra(const TestiSelezionaPunto& t, int i, int mi, int ma) override {
            testi = t;
            iniziale = i;
            minimo = mi;
            massimo = ma;
            ok = annulla = 0;
            visibile = true;
        }
        void nascondi() override { visibile = false; }
        void attiva() override { ++attivato; }
        int leggiNodo() const override { return nodoDigitato; }
        void invio(int n) {
            nodoDigitato = n;
            ok = 1;
        }

        FDC* dispositivo = nullptr;
        int contestoAiuto = -1;
        TestiSelezionaPunto testi;
        int iniziale = -1, minimo = -1, massimo = -1;
        int nodoDigitato = 0;
        int attivato = 0;
        bool visibile = false;
    };

    struct Finestra : PromptFinestra {
        void collega(ServiziProgramma* p, int contesto) override {
            proprietario = p;
            contestoAiuto = contesto;
        }
        void mostra(const std::string& t, const std::string& m) override {
            titolo = t;
            messaggio = m;
            visibile = true;
        }
        void nascondi() override { visibile = false; }

        ServiziProgramma* proprietario = nullptr;
        int contestoAiuto = -1;
        std::string titolo, messaggio;
        bool visibile = false;
    };

    PromptPosizione2D& promptPosizione() override { return posizione; }
    PromptSelezionaPunto& promptPunto() override { return punto; }
    PromptFinestra& promptFinestra() override { return finestra; }

    bool attendi(ServiziProgramma* f) override {
        ++attese;
        finestreAttese.push_back(f);
        if (passi.empty()) return false;
        auto passo = std::move(passi.front());
        passi.pop_front();
        passo();
        return true;
    }
    void sveglia() override { ++sveglie; }
    void cursoreInput(bool croce) override { cursori.push_back(croce); }

    // Adds a step of the user.
    void poi(std::function<void()> passo) { passi.push_back(std::move(passo)); }
    // Adds a step before every other: the next wait of a request started now.
    void subito(std::function<void()> passo) { passi.push_front(std::move(passo)); }

    Posizione posizione;
    Punto punto;
    Finestra finestra;
    std::deque<std::function<void()>> passi;
    int attese = 0;
    int sveglie = 0;
    std::vector<ServiziProgramma*> finestreAttese;
    std::vector<bool> cursori;
};

// The mouse of the drawing, by world points of the XY plane.
struct MouseProva {
    FDC& d;
    PuntoPixel pixel(double x, double y) const {
        PuntoPixel p;
        d.punto3DAPixel(x, y, 0.0, p.x, p.y);
        return p;
    }
    void premi(double x, double y, int pulsante = PulsanteMouse::Sinistro) {
        const PuntoPixel p = pixel(x, y);
        d.pressioneMouse({}, pulsante, 0, p.x, p.y);
    }
    void muovi(double x, double y) {
        const PuntoPixel p = pixel(x, y);
        d.movimentoMouse({}, 0, p.x, p.y);
    }
    void rilascia(double x, double y, int pulsante = PulsanteMouse::Sinistro) {
        const PuntoPixel p = pixel(x, y);
        d.rilascioMouse(pulsante, 0, p.x, p.y);
    }
    // Press and release at the same point, with no movement reported before.
    void clic(double x, double y) {
        premi(x, y);
        rilascia(x, y);
    }
    // Press, move and release.
    void trascina(double x1, double y1, double x2, double y2) {
        premi(x1, y1);
        muovi(x2, y2);
        rilascia(x2, y2);
    }
    void clicDestro(double x, double y) {
        premi(x, y, PulsanteMouse::Destro);
        rilascia(x, y, PulsanteMouse::Destro);
    }
};
