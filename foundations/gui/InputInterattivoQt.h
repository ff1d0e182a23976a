#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "foundations/InputInterattivo.h"

class FDC;
class QEventLoop;
class QWidget;
class TDlgSelectPos2DNew;
class TDlgSelectPunto;
class TDlgZoomW_Pan;

// The interactive input on the desktop: the three prompts (children of the
// main window) and the requests' event loops. A request waits in a
// QEventLoop of its own on the user-interface thread; while it waits, the
// user's mouse and keys reach only the prompts, the main window (its drawing
// and its view tool bar), modal boxes and pop-up menus. The wait ends when a
// prompt or the drawing wakes it, and every wait ends for good when the main
// window is closed or the application quits.
class InputInterattivoQt : public QObject, public PiattaformaInput {
    Q_OBJECT
  public:
    // The prompts are made children of the main window; the drawing takes the input cursor.
    InputInterattivoQt(QWidget* principale, QWidget* disegno, FDC* dispositivo,
                       std::function<void(int)> apriAiuto);
    ~InputInterattivoQt() override;

    PromptPosizione2D& promptPosizione() override;
    PromptSelezionaPunto& promptPunto() override;
    PromptFinestra& promptFinestra() override;
    bool attendi(ServiziProgramma* finestra) override;
    void sveglia() override;
    void cursoreInput(bool croce) override;

    // Run when a request (not a nested one) ends: what it showed while it
    // ran, the pointer's coordinates, goes with it.
    std::function<void()> richiestaFinita;

    // How many requests are waiting, nested ones included.
    int attese() const { return static_cast<int>(cicli.size()); }

    TDlgSelectPos2DNew* DlgSelectPos2DNew;
    TDlgSelectPunto* DlgSelectPunto;
    TDlgZoomW_Pan* DlgZoomW_Pan;

    static constexpr int kCursoreCroce = 9;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Attesa {
        QEventLoop* ciclo;
        bool svegliata;
    };
    // The main window can still take the user's input.
    bool principaleAperta() const;
    // A user's event for a window other than the prompts and the main window.
    bool eventoEscluso(QObject* o, QEvent* e) const;

    QPointer<QWidget> principale;
    QPointer<QWidget> disegno;
    std::vector<Attesa> cicli;
    bool applicazioneFinita = false;
};
