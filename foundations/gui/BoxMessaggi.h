#pragma once

#include <Qt>
#include <functional>

#include "foundations/Dialoghi.h"

class QWidget;

// The real message boxes and the internal-error box, on Qt.
class BoxMessaggi : public Dialoghi {
public:
    int box(const RichiestaBox& richiesta) override;
    void erroreInterno(int livello, const std::string& testo) override;

    // The main window: owner of the boxes raised while no other window of
    // the program is in front.
    static void impostaProprietario(QWidget* w);
};

// The window a box, dialog or notice raised now belongs to, so that it comes
// up in front of it: the modal window in front (or, when active, a window it
// carries in front of it, such as the report editor opened from a viewer),
// else the active window, else the main window, else `riserva`. Pop-ups, tool tips and the window `escluso`
// (a notice asking for its own owner) never qualify.
QWidget* finestraAttiva(QWidget* riserva = nullptr, const QWidget* escluso = nullptr);

// The rule for every window the program opens: it belongs to the window the
// user works in (`finestraAttiva`), never to a window behind it, so that it
// comes up above its opener and takes input also beside a modal window.
//
// A window the program keeps (help, report editor, notice box, a prompt) is
// created with an owner that outlives it (the main window). `portaDavanti`
// makes it, for now, the own window of `davanti` (by default the window the
// user works in); when that window hides or closes the window goes back to
// the owner it was created with, shown or hidden as `nascondiCon` says, so it
// never dies with a window it only visited.
void portaDavanti(QWidget* finestra, QWidget* davanti = nullptr, bool nascondiCon = false);

// A window of the program that stays above its owner by being its own
// window (transient for it), never above the other programs of the desktop:
// the flags of the tool windows and prompts.
inline constexpr Qt::WindowFlags kFinestraStrumento =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The help of the program at a context, for the windows below the frame that
// cannot reach it otherwise (grid dialog, prompts of the OpenGL windows). The
// main window installs it; without it nothing opens.
void impostaAiutoProgramma(std::function<void(int)> aiuto);
void aiutoProgramma(int contesto);
