/*
 * Sets the captions and tooltips of the shared OK, Cancel and Help buttons from the string table,
 * and skips a null button.
 */
#include "foundations/gui/Pulsanti.h"

#include <QPushButton>

#include "foundations/TabellaStringhe.h"
#include "platform/gui/Testo.h"

namespace {
constexpr int kChiaveOk = 10241;
constexpr int kChiaveAnnulla = 10246;
constexpr int kChiaveSuggAiuto = 10249;
const char* const kTestoAiuto = "&?";

void imposta(QPushButton* b, const QString& testo, int chiaveSuggerimento) {
    if (!b) return;
    b->setText(testo);
    b->setToolTip(qs(caricaStringa(chiaveSuggerimento)));
}
}  // namespace

void impostaPulsanti(QPushButton* ok, QPushButton* annulla, QPushButton* aiuto) {
    // Each hint key is the caption key plus one, so OK's caption 10241 takes its hint from 10242.
    imposta(ok, qs(caricaStringa(kChiaveOk)), kChiaveOk + 1);
    imposta(annulla, qs(caricaStringa(kChiaveAnnulla)), kChiaveAnnulla + 1);
    imposta(aiuto, kTestoAiuto, kChiaveSuggAiuto);
}
