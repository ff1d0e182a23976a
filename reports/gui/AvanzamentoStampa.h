#pragma once

#include <QElapsedTimer>
#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// What the user sees of a layout or a print that takes long: once it has
// taken more than a second, a box in front of its window with the pages done
// so far and a button that stops it. The windows repaint meanwhile; until
// the box shows, the clicks and keys wait for the work to end, and once it
// shows the box alone takes them.
class AvanzamentoStampa {
  public:
    explicit AvanzamentoStampa(QWidget* proprietario);
    ~AvanzamentoStampa();
    AvanzamentoStampa(const AvanzamentoStampa&) = delete;
    AvanzamentoStampa& operator=(const AvanzamentoStampa&) = delete;

    // The pages laid out so far, before they are painted.
    bool impaginate(int pagine);
    // The pages painted so far, of `totale`: on the preview's pages, or on
    // the printer.
    bool anteprima(int pagina, int totale);
    bool stampate(int pagina, int totale);
    // Lets the windows repaint until `finito` says the work is done, asking
    // `aggiorna` a few times a second for the box's news (it tells the work
    // to stop once fermato() is true).
    void attendi(const std::function<bool()>& finito, const std::function<void()>& aggiorna);
    // True once the user has pressed the stop button.
    bool fermato() const { return fermata; }
    // Closes the box; the clicks and keys go where they went before.
    void chiudi();

    // How long the work goes on before the box shows, in milliseconds
    // (tests shorten it).
    static int sogliaMs;

    // The box, once shown (nullptr before).
    QDialog* box() const { return finestra; }
    QLabel* testo() const { return etichetta; }
    QPushButton* pulsanteFerma() const { return ferma; }

  private:
    bool passo(int chiave, int fatte, int totale);
    void crea();
    void mostra();
    void eventi(int attesaMs);

    QWidget* proprietario;
    QElapsedTimer orologio;
    QDialog* finestra = nullptr;
    QLabel* etichetta = nullptr;
    QProgressBar* barra = nullptr;
    QPushButton* ferma = nullptr;
    bool fermata = false;
};
