#pragma once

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
// up in front of it: the modal window in front, else the active window, else
// the main window, else `riserva`. Pop-ups, tool tips and the window `escluso`
// (a notice asking for its own owner) never qualify.
QWidget* finestraAttiva(QWidget* riserva = nullptr, const QWidget* escluso = nullptr);
