/*
 * Stores a numeric field's range as dynamic properties on its QLineEdit, so code holding only the
 * box can check it; the minimum property marks the box as numeric. A check parses the text with
 * numeroDigitato, reports a refused character or an out-of-range number naming the field by its
 * label, then brings the field's page forward and focuses it. controllaCampiNumerici walks a
 * window's edits in findChildren order and stops at the first refusal. Free texts are checked
 * apart, against code page 1252.
 */
#include "foundations/gui/ControlloCampi.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVariant>

#include "foundations/Cp1252.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/TestoNumerico.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr const char* kProprietaMinimo = "campoMinimo";
constexpr const char* kProprietaMassimo = "campoMassimo";
constexpr const char* kProprietaZeroEscluso = "campoZeroEscluso";
constexpr const char* kProprietaIntero = "campoIntero";
constexpr int kChiaveTestoNonScrivibile = 31685;

// The label that names the field in its window.
const QLabel* etichettaDi(const QWidget* campo) {
    // The first label in the window whose buddy is the field; null when none names it.
    const QWidget* finestra = campo->window();
    for (const QLabel* l : finestra->findChildren<const QLabel*>())
        if (l->buddy() == campo) return l;
    return nullptr;
}

// Brings the field's page to the front (a tab, a stacked page) and gives it the focus.
void portaAlCampo(QWidget* campo) {
    // Each ancestor up to the window that is a page of a QStackedWidget is made current, so nested
    // pages all come forward.
    for (QWidget* w = campo; w && !w->isWindow(); w = w->parentWidget())
        if (auto* pagine = qobject_cast<QStackedWidget*>(w->parentWidget())) pagine->setCurrentWidget(w);
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(campo)) e->selectAll();
}

// Shown in its window: not hidden itself, nor inside a hidden part other than
// a page that is not in front.
bool mostratoNellaFinestra(const QWidget* campo) {
    for (const QWidget* w = campo; w && !w->isWindow(); w = w->parentWidget()) {
        // A hidden ancestor that is a stacked page is only a page not in front, so the walk goes
        // on past it.
        if (!w->isHidden()) continue;
        if (!qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
    }
    return true;
}

}  // namespace

void impostaIntervalloCampo(QLineEdit* edit, double minimo, double massimo, bool zeroEscluso) {
    if (!edit) return;
    edit->setProperty(kProprietaMinimo, minimo);
    edit->setProperty(kProprietaMassimo, massimo);
    edit->setProperty(kProprietaZeroEscluso, zeroEscluso);
    // Each new range clears the whole-number flag, so impostaCampoIntero must follow it.
    edit->setProperty(kProprietaIntero, false);
}

void impostaCampoIntero(QLineEdit* edit) {
    if (edit) edit->setProperty(kProprietaIntero, true);
}

bool campoNumerico(const QLineEdit* edit) {
    return edit && edit->property(kProprietaMinimo).isValid();
}

bool intervalloCampo(const QLineEdit* edit, IntervalloCampo& i) {
    if (!campoNumerico(edit)) return false;
    i = {edit->property(kProprietaMinimo).toDouble(), edit->property(kProprietaMassimo).toDouble(),
         edit->property(kProprietaZeroEscluso).toBool(), edit->property(kProprietaIntero).toBool()};
    return true;
}

bool campoNumericoValido(const QLineEdit* edit) {
    // A box without a range always passes; a refused character fails before any range test.
    if (!campoNumerico(edit)) return true;
    const NumeroDigitato d = numeroDigitato(edit->text());
    if (d.rifiutato != 0) return false;
    return numeroValido(d.testo, edit->property(kProprietaMinimo).toDouble(),
                        edit->property(kProprietaMassimo).toDouble(), edit->property(kProprietaZeroEscluso).toBool(),
                        edit->property(kProprietaIntero).toBool());
}

namespace {

// The check of the field's text against the range, named by the two texts;
// a refused field takes the focus back.
bool controllaCampo(QLineEdit* edit, const std::string& nome, const std::string& nome2, double minimo,
                    double massimo, const std::string& intervallo) {
    const NumeroDigitato d = numeroDigitato(edit->text());
    bool valido = false;
    if (d.rifiutato != 0)
        erroreCarattereCampo(nome, nome2, d.rifiutato);
    else
        valido = controllaNumero(d.testo, nome, nome2, minimo, massimo, intervallo,
                                 edit->property(kProprietaZeroEscluso).toBool(),
                                 edit->property(kProprietaIntero).toBool());
    // Only a refused field takes the focus; a valid one is left alone.
    if (!valido) portaAlCampo(edit);
    return valido;
}

std::string testoEtichetta(const QLabel* etichetta) {
    return etichetta ? cp(etichetta->text()) : std::string();
}

}  // namespace

bool controllaCampoNumerico(QLineEdit* edit, const QLabel* etichetta, const QLabel* etichetta2) {
    if (!campoNumerico(edit)) return true;
    if (!etichetta) etichetta = etichettaDi(edit);
    return controllaCampo(edit, testoEtichetta(etichetta), testoEtichetta(etichetta2),
                          edit->property(kProprietaMinimo).toDouble(), edit->property(kProprietaMassimo).toDouble(),
                          suggerimento(edit));
}

bool controllaCampoNumerico(QLineEdit* edit, const std::string& nome) {
    if (!campoNumerico(edit)) return true;
    return controllaCampo(edit, nome, std::string(), edit->property(kProprietaMinimo).toDouble(),
                          edit->property(kProprietaMassimo).toDouble(), suggerimento(edit));
}

bool controllaCampoNumerico(QLineEdit* edit, double minimo, double massimo, int decimali) {
    if (!campoNumerico(edit)) return true;
    return controllaCampo(edit, testoEtichetta(etichettaDi(edit)), std::string(), minimo, massimo,
                          suggerimentoIntervallo(decimali, minimo, massimo));
}

bool controllaCampiNumerici(QWidget* finestra) {
    if (!finestra) return true;
    for (QLineEdit* e : finestra->findChildren<QLineEdit*>()) {
        // Boxes without a range, disabled, read-only or not shown are skipped.
        if (!campoNumerico(e) || !e->isEnabled() || e->isReadOnly() || !mostratoNellaFinestra(e)) continue;
        if (!controllaCampoNumerico(e)) return false;
    }
    return true;
}

std::string caratteriNonScrivibili(const QString& testo) {
    std::string fuori;
    std::u32string visti;
    for (const char32_t c : testo.toUcs4()) {
        // visti holds only the characters already reported, so each appears once.
        if (visti.find(c) != std::u32string::npos) continue;
        if (rappresentabileInCp1252(QString::fromUcs4(&c, 1).toStdString())) continue;
        visti += c;
        // The boxes show Windows-1252 text, which cannot hold the character
        // itself: it is named by its code.
        fuori += formattaC("%sU+%04X", fuori.empty() ? "" : " ", static_cast<unsigned>(c));
    }
    return fuori;
}

bool controllaTestoLibero(QWidget* campo, const QString& testo, const std::string& nomeCampo) {
    const std::string fuori = caratteriNonScrivibili(testo);
    if (fuori.empty()) return true;
    std::string nome = nomeCampo;
    // Only the first '&', the shortcut marker of a Qt caption, is removed from the name.
    const auto e = nome.find('&');
    if (e != std::string::npos) nome.erase(e, 1);
    avviso(kChiaveTestoNonScrivibile, nome.c_str(), fuori.c_str());
    if (campo) portaAlCampo(campo);
    return false;
}
