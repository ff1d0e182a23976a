#include "foundations/gui/PosizioneDialoghi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundations/gui/ImpostaControlli.h"

DimensioniSchermo dimensioniSchermo() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QRect r = s->availableGeometry();
    return {r.width(), r.height()};
}

void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto) {
    impostaPulsanti(ok, annulla, aiuto);
    if (!dialogo) return;
    const QRect cornice = dialogo->frameGeometry();
    int top = 0, left = 0;
    calcolaPosizioneDialogo(top, left, cornice.height(), cornice.width(), dimensioniSchermo());
    dialogo->move(left, top);
}

void salvaPosizioneDialogo(const QWidget* dialogo) {
    if (!dialogo) return;
    const QRect cornice = dialogo->frameGeometry();
    scriviPosizioneDialogo(cornice.top(), cornice.left(), cornice.width());
}

void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza, const std::string& sezione) {
    leggiPosizioneFinestra(top, left, altezza, larghezza, sezione, dimensioniSchermo());
}

void leggiStatoFinestra(int& top, int& left, int& altezza, int& larghezza, int& stato,
                        const std::string& sezione) {
    leggiStatoFinestra(top, left, altezza, larghezza, stato, sezione, dimensioniSchermo());
}
