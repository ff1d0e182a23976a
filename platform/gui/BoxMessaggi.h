#pragma once

#include "foundations/Dialoghi.h"

class QWidget;

// The real message boxes and the internal-error box, on Qt.
class BoxMessaggi : public Dialoghi {
public:
    int box(const RichiestaBox& richiesta) override;
    void erroreInterno(int livello, const std::string& testo) override;

    // Owner window of the boxes (the main window once it exists).
    static void impostaProprietario(QWidget* w);
};
