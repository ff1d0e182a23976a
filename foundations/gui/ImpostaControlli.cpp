/*
 * Sets up and reads back the dialogs' controls: edit boxes, check boxes, buttons and the actions
 * of menus and tool bars. Texts come from the message and string tables through qs and cp. Hints
 * are stored as a widget property while tool tips are cleared. Numbers are read back from whatever
 * text a control shows, through numeroDigitato. Bar items carry a tag in their QAction data, which
 * tagVoce reads back.
 */
#include "foundations/gui/ImpostaControlli.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <climits>
#include <cmath>

#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/TestoNumerico.h"
#include "foundations/gui/Testo.h"

namespace {

// Name of the dynamic property that holds a control's hint.
constexpr const char* kProprietaSuggerimento = "suggerimento";
constexpr int kChiaveOk = 10241;
constexpr int kChiaveSuggerimentoOk = 10242;
constexpr int kChiaveAnnulla = 10246;
constexpr int kChiaveSuggerimentoAnnulla = 10247;
constexpr int kChiaveSuggerimentoAiuto = 10249;
constexpr const char* kTestoAiuto = "&?";
// Also the default maximum length of a QLineEdit.
constexpr int kLunghezzaIllimitata = 32767;  // an edit box without a limit

// The number a control shows, as its reader takes it (numeroDigitato).
std::string testoNumericoControllo(const QWidget* c) {
    // The first matching widget kind in this order supplies the text; any other widget gives an
    // empty text.
    if (auto e = qobject_cast<const QLineEdit*>(c)) return numeroDigitato(e->text()).testo;
    if (auto b = qobject_cast<const QComboBox*>(c)) return numeroDigitato(b->currentText()).testo;
    if (auto l = qobject_cast<const QLabel*>(c)) return numeroDigitato(l->text()).testo;
    if (auto p = qobject_cast<const QAbstractButton*>(c)) return numeroDigitato(p->text()).testo;
    return {};
}

}  // namespace

void impostaSuggerimento(QWidget* controllo, const std::string& s) {
    if (!controllo) return;
    // The tool tip is cleared so that the stored hint does not appear on hover.
    controllo->setProperty(kProprietaSuggerimento, qs(s));
    controllo->setToolTip(QString());
}

std::string suggerimento(const QWidget* controllo) {
    return controllo ? cp(controllo->property(kProprietaSuggerimento).toString()) : std::string();
}

void impostaTestoEdit(QLineEdit* edit, const std::string& testo, int lunghezzaMassima) {
    if (!edit) return;
    const QString t = qs(testo);
    const int limite = lunghezzaMassima > 0 ? lunghezzaMassima : kLunghezzaIllimitata;
    // Example: a limit of 6 and the text "123.4567" give a maximum length of 8, because a limit
    // below the text's length would cut the text.
    edit->setMaxLength(std::max(limite, static_cast<int>(t.size())));
    edit->setText(t);
}

void impostaEditNumero(QLineEdit* edit, double valore, double minimo, double massimo, int lunghezzaMassima,
                       int decimali) {
    impostaTestoEdit(edit, testoNumero(valore, decimali), lunghezzaMassima);
    impostaSuggerimento(edit, suggerimentoIntervallo(decimali, minimo, massimo));
    impostaIntervalloCampo(edit, minimo, massimo);
}

void impostaEditTesto(QLineEdit* edit, const std::string& s, const std::string& testo, int lunghezzaMassima) {
    impostaTestoEdit(edit, testo, lunghezzaMassima);
    if (!s.empty()) impostaSuggerimento(edit, s);
    // The tool tip is cleared even when no hint is given.
    if (edit) edit->setToolTip(QString());
}

void impostaEdit(QLineEdit* edit, const std::string& testo, int lunghezzaMassima) {
    impostaEditTesto(edit, "", testo, lunghezzaMassima);
}

void impostaCasella(QCheckBox* casella, int spuntata) {
    if (!casella) return;
    casella->setChecked(spuntata != 0);
    casella->setToolTip(QString());
}

double leggiRealeControllo(const QWidget* controllo) {
    return numeroIniziale(testoNumericoControllo(controllo));
}

double leggiRealeCampo(const QLineEdit* edit, double mostrato, int decimali) {
    return numeroCampo(testoNumericoControllo(edit), mostrato, decimali);
}

int leggiInteroControllo(const QWidget* controllo) {
    // Truncated toward zero before clamping: 3.9 gives 3, −3.9 gives −3, and 1e12 gives INT_MAX.
    const double v = std::trunc(leggiRealeControllo(controllo));
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

void impostaVoceBarra(int chiave, QAction* voce, int tag, int visibile) {
    if (!voce) return;
    // Disabled as well as hidden, so its shortcut cannot trigger the command.
    if (!visibile) {
        voce->setVisible(false);
        voce->setEnabled(false);
        return;
    }
    // Key + 1 holds the hint, shared by the tool tip, the status bar and What's This.
    const QString suggerimento = qs(testoMessaggio(chiave + 1));
    voce->setText(qs(testoMessaggio(chiave)));
    voce->setToolTip(suggerimento);
    voce->setStatusTip(suggerimento);
    voce->setWhatsThis(suggerimento);
    voce->setData(tag);
}

void impostaVociBarra(int chiave, QAction* voceMenu, QAction* pulsanteBarra, int tag, int visibile) {
    impostaVoceBarra(chiave, voceMenu, tag, visibile);
    impostaVoceBarra(chiave, pulsanteBarra, tag, visibile);
}

void impostaVociBarraOPredefinite(int chiave, const char* didascalia, QAction* voceMenu, QAction* pulsanteBarra,
                                  int tag) {
    // Both texts must exist. If either is missing, the fallback reads each one separately and
    // replaces only the missing one.
    if (!caricaStringa(chiave).empty() && !caricaStringa(chiave + 1).empty()) {
        impostaVociBarra(chiave, voceMenu, pulsanteBarra, tag, 1);
    } else {
        const std::string& t = caricaStringa(chiave);
        const QString caption = qs(t.empty() ? std::string(didascalia) : t);
        const std::string& h = caricaStringa(chiave + 1);
        QString suggerimento = h.empty() ? caption : qs(h);
        // Accelerator marks are removed from the hint, so "&Apri" becomes "Apri".
        suggerimento.remove(QLatin1Char('&'));
        for (QAction* a : {voceMenu, pulsanteBarra}) {
            if (a == nullptr) continue;
            a->setText(caption);
            a->setToolTip(suggerimento);
            a->setStatusTip(suggerimento);
            a->setData(tag);
        }
    }
    // A hint "short|long": the short part on the tool tip, the long one on
    // the status bar, never the separator.
    for (QAction* a : {voceMenu, pulsanteBarra}) {
        if (a == nullptr) continue;
        const QString hint = a->toolTip();
        // Example: "Apri|Apre un file" puts "Apri" on the tool tip and "Apre un file" on the
        // status bar and in What's This. A hint without '|' is left whole.
        const qsizetype barra = hint.indexOf(QLatin1Char('|'));
        if (barra < 0) continue;
        a->setToolTip(hint.left(barra));
        a->setStatusTip(hint.mid(barra + 1));
        a->setWhatsThis(hint.mid(barra + 1));
    }
}

int tagVoce(const QAction* voce) {
    // An action without data gives 0, since an invalid QVariant converts to 0.
    return voce ? voce->data().toInt() : 0;
}

void impostaPulsanti(QAbstractButton* ok, QAbstractButton* annulla, QAbstractButton* aiuto) {
    if (ok) {
        ok->setText(qs(testoMessaggio(kChiaveOk)));
        ok->setToolTip(qs(testoMessaggio(kChiaveSuggerimentoOk)));
    }
    if (annulla) {
        annulla->setText(qs(testoMessaggio(kChiaveAnnulla)));
        annulla->setToolTip(qs(testoMessaggio(kChiaveSuggerimentoAnnulla)));
    }
    if (aiuto) {
        // The Help caption is fixed rather than read from the messages.
        aiuto->setText(kTestoAiuto);
        aiuto->setToolTip(qs(testoMessaggio(kChiaveSuggerimentoAiuto)));
    }
}
