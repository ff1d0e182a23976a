#pragma once

#include <string>

class FDC;
class ServiziProgramma;

// Results of the interactive input requests.
namespace EsitoInput {
constexpr int Dato = 1;      // a point, a node or a rectangle was given
constexpr int Finito = 2;    // the user ended the command (or the program is ending)
constexpr int Annullato = 3; // a node pick was cancelled
}  // namespace EsitoInput

// Texts of the position prompt.
struct TestiPosizione2D {
    std::string titolo;
    std::string msg1;
    std::string msg2;
    std::string msg3;
    std::string gruppo;
    std::string etichettaX;
    std::string etichettaY;
};

// Texts of the node-pick prompt.
struct TestiSelezionaPunto {
    std::string titolo;
    std::string msg1;
    std::string msg2;
    std::string etichettaNodo;
};

// The prompts as the requests see them: modeless windows kept on top while
// their request runs. The user's Enter, Esc and buttons set their flags (and
// wake the request through PiattaformaInput::sveglia); the request reads and
// clears them.
class PromptPosizione2D {
  public:
    virtual ~PromptPosizione2D() = default;
    // Binds the prompt to the device; help context 0 means the prompt's own;
    // mode 1 turns the cancel button into the end button.
    virtual void collega(FDC& dispositivo, int contestoAiuto, int modo) = 0;
    // Fills the prompt with the texts and the position and shows it; the flags are cleared.
    virtual void mostra(const TestiPosizione2D& testi, double x, double y) = 0;
    virtual void nascondi() = 0;
    // The numbers typed (text that is not a number reads as 0).
    virtual double leggiX() const = 0;
    virtual double leggiY() const = 0;

    int ok = 0;
    int annulla = 0;
};

class PromptSelezionaPunto {
  public:
    virtual ~PromptSelezionaPunto() = default;
    virtual void collega(FDC& dispositivo, int contestoAiuto) = 0;
    // Fills the prompt with the texts and the number (range hint minimo ... massimo) and shows it.
    virtual void mostra(const TestiSelezionaPunto& testi, int iniziale, int minimo, int massimo) = 0;
    virtual void nascondi() = 0;
    // Gives the prompt the keyboard focus again.
    virtual void attiva() = 0;
    // The number typed (text that is not a number reads as 0).
    virtual int leggiNodo() const = 0;

    int ok = 0;
    int annulla = 0;
};

// Prompt of the zoom window and of the pan.
class PromptFinestra {
  public:
    virtual ~PromptFinestra() = default;
    // Binds the prompt to the window the command works on; help context 0 means the prompt's own.
    virtual void collega(ServiziProgramma* proprietario, int contestoAiuto) = 0;
    virtual void mostra(const std::string& titolo, const std::string& messaggio) = 0;
    virtual void nascondi() = 0;

    int fine = 0;
};

// The platform side of the interactive input: the three prompts, the
// request's own event loop and the drawing's cursor. The user interface
// supplies one and gives it to the drawing device; tests supply a scripted one.
class PiattaformaInput {
  public:
    virtual ~PiattaformaInput() = default;

    virtual PromptPosizione2D& promptPosizione() = 0;
    virtual PromptSelezionaPunto& promptPunto() = 0;
    virtual PromptFinestra& promptFinestra() = 0;

    // Runs the user's events (those of the prompts and of the window named by
    // the request) until sveglia() is called. False when the request must end
    // without waiting any more: the program or its main window is closing.
    virtual bool attendi(ServiziProgramma* finestra) = 0;
    // Something for the request to look at: the waiting loop returns.
    virtual void sveglia() = 0;
    // The drawing's cursor: the input cross, or the default one.
    virtual void cursoreInput(bool croce) = 0;
};
