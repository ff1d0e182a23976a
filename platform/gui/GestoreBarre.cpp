/*
 * Keeps the main window's tool bars and its named actions and menus, and applies a look and a
 * saved layout to them. Bars sit in a vector indexed by number; index 0 stands for the menu bar
 * and never holds a tool bar. voce and menu create an object on the first request and return the
 * same one afterwards. Each menu registers its action under the menu's name, so trovaVoce also
 * finds menus. The layout is QMainWindow's saveState, stored as Base64 in an ini file.
 */
#include "platform/gui/GestoreBarre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QVBoxLayout>

#include "foundations/FileIni.h"
#include "foundations/gui/DialogoConAiuto.h"

namespace {

constexpr const char* kSezioneLayout = "BarreStrumenti";
constexpr const char* kChiaveLayout = "Layout";

// The style the application started with: the desktop's own look.
QString& stileNativo() {
    // The name is read on the first call. The constructor makes that call so the start-up style is
    // caught before applicaStile changes it.
    static QString nome;
    if (nome.isEmpty() && QApplication::style()) nome = QApplication::style()->name();
    return nome;
}

// The office look: light blue bars.
constexpr QRgb kSfondoOffice = 0xDBE8FB;
constexpr QRgb kPulsantiOffice = 0xC4DAF7;

// Starting from the application's palette lets the non-office look undo the blue colours and stop
// the background fill.
void impostaAspetto(QWidget* w, bool office) {
    QPalette p = QApplication::palette(w);
    if (office) {
        p.setColor(QPalette::Window, QColor(kSfondoOffice));
        p.setColor(QPalette::Button, QColor(kPulsantiOffice));
    }
    w->setPalette(p);
    w->setAutoFillBackground(office);
}

}  // namespace

// The vector starts with one null slot, for index 0, the menu bar.
GestoreBarre::GestoreBarre(QMainWindow* finestra) : finestra(finestra), barre(1, nullptr) {
    stileNativo();
}

QToolBar* GestoreBarre::aggiungiBarra(int indice, const std::string& nome, int area, bool nuovaRiga) {
    if (indice <= 0) return nullptr;
    // Growing fills the skipped indices with null: adding index 3 to a vector of size 1 gives size
    // 4, with 1 and 2 null. barra and applicaStile allow for these null slots.
    if (static_cast<int>(barre.size()) <= indice) barre.resize(static_cast<std::size_t>(indice) + 1, nullptr);
    const auto zona = static_cast<Qt::ToolBarArea>(area);
    // The break goes before the bar, so the bar starts a new row in that area.
    if (nuovaRiga) finestra->addToolBarBreak(zona);
    auto* b = new QToolBar(finestra);
    // saveState and restoreState match bars by object name, so each name must be unique and stay
    // the same between runs.
    b->setObjectName(QString::fromStdString(nome));
    finestra->addToolBar(zona, b);
    // Adding at an index already taken only replaces the pointer; the earlier bar stays in the
    // window.
    barre[static_cast<std::size_t>(indice)] = b;
    return b;
}

QToolBar* GestoreBarre::barra(int indice) const {
    if (indice <= 0 || indice >= numeroBarre()) return nullptr;
    return barre[static_cast<std::size_t>(indice)];
}

void GestoreBarre::impostaTitoloBarra(int indice, const QString& titolo) {
    if (indice == 0) {
        finestra->menuBar()->setWindowTitle(titolo);
    } else if (QToolBar* b = barra(indice)) {
        b->setWindowTitle(titolo);
    }
}

QString GestoreBarre::titoloBarra(int indice) const {
    if (indice == 0) return finestra->menuBar()->windowTitle();
    QToolBar* b = barra(indice);
    return b ? b->windowTitle() : QString();
}

QAction* GestoreBarre::voce(const std::string& nome) {
    if (QAction* a = trovaVoce(nome)) return a;
    auto* a = new QAction(finestra);
    a->setObjectName(QString::fromStdString(nome));
    elencoVoci[nome] = a;
    return a;
}

QAction* GestoreBarre::trovaVoce(const std::string& nome) const {
    const auto it = elencoVoci.find(nome);
    return it == elencoVoci.end() ? nullptr : it->second;
}

QMenu* GestoreBarre::menu(const std::string& nome, QWidget* genitore) {
    if (QMenu* m = trovaMenu(nome)) return m;
    auto* m = new QMenu(genitore);
    m->setObjectName(QString::fromStdString(nome));
    m->menuAction()->setObjectName(QString::fromStdString(nome));
    elencoMenu[nome] = m;
    // The menu's action is stored under the same name, so a later voce(nome) returns it instead of
    // creating a new action.
    elencoVoci[nome] = m->menuAction();
    return m;
}

QMenu* GestoreBarre::trovaMenu(const std::string& nome) const {
    const auto it = elencoMenu.find(nome);
    return it == elencoMenu.end() ? nullptr : it->second;
}

void GestoreBarre::impostaCategoria(int indice, const QString& nome) {
    // Any index is accepted; categoria returns an empty string for an index never set.
    categorie[indice] = nome;
}

QString GestoreBarre::categoria(int indice) const {
    const auto it = categorie.find(indice);
    return it == categorie.end() ? QString() : it->second;
}

// Style 0 and style 1 are fixed Qt styles, 2 is the style the program started with, and 3 is
// Fusion with the office palette. Any other number has no name.
QString GestoreBarre::nomeStile(int stile) {
    switch (stile) {
        case 0:
            return "Windows";
        case 1:
        case 3:
            return "Fusion";
        case 2:
            return stileNativo();
        default:
            return {};
    }
}

bool GestoreBarre::applicaStile(int stile) {
    const QString nome = nomeStile(stile);
    if (nome.isEmpty()) return false;
    // The case-insensitive comparison keeps a style already in use from being created again.
    if (QApplication::style()->name().compare(nome, Qt::CaseInsensitive) != 0) {
        // An unknown style name leaves the current style as it is, yet the palettes are still set
        // and true is returned.
        if (QStyle* s = QStyleFactory::create(nome)) QApplication::setStyle(s);
    }
    const bool office = stile == 3;
    impostaAspetto(finestra->menuBar(), office);
    // The palette reaches the menu bar and the bars that exist now, not bars added later.
    for (QToolBar* b : barre)
        if (b) impostaAspetto(b, office);
    return true;
}

QByteArray GestoreBarre::layout() const {
    // The version tag is stored with the state; restoreState refuses data saved under another
    // version.
    return finestra->saveState(kVersioneLayout);
}

bool GestoreBarre::ripristinaLayout(const QByteArray& dati) {
    // Empty data, meaning nothing was saved, returns false and leaves the window as it is.
    if (dati.isEmpty()) return false;
    return finestra->restoreState(dati, kVersioneLayout);
}

bool GestoreBarre::salvaLayoutIni(const std::string& fileIni) const {
    return FileIni(fileIni).scriviStringa(kSezioneLayout, kChiaveLayout, layout().toBase64().toStdString());
}

bool GestoreBarre::caricaLayoutIni(const std::string& fileIni) {
    const std::string testo = FileIni(fileIni).leggiStringa(kSezioneLayout, kChiaveLayout);
    // Whether the decoded bytes form a usable state is left to restoreState, which returns false
    // otherwise.
    return ripristinaLayout(QByteArray::fromBase64(QByteArray::fromStdString(testo)));
}

void GestoreBarre::personalizza(QWidget* genitore, const std::function<void()>& aiuto) {
    QDialog dlg(genitore);
    dlg.setWindowTitle(finestra->menuBar()->windowTitle());
    auto* colonna = new QVBoxLayout(&dlg);
    std::vector<std::pair<QToolBar*, QCheckBox*>> caselle;
    // Each checkbox starts from isVisibleTo, the bar's visibility within the window, so the dialog
    // shows the right state even while the window itself is hidden.
    for (QToolBar* b : barre) {
        // Bars without a title (the view bar) are not the user's to show.
        if (!b || b->windowTitle().isEmpty()) continue;
        auto* c = new QCheckBox(b->windowTitle(), &dlg);
        c->setChecked(b->isVisibleTo(finestra));
        colonna->addWidget(c);
        caselle.emplace_back(b, c);
    }
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QPushButton* help = pulsanti->addButton("&?", QDialogButtonBox::HelpRole);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // The callback is captured by reference, which holds because the dialog ends within this call.
    collegaAiuto(&dlg, help, [&aiuto] {
        if (aiuto) aiuto();
    });
    colonna->addWidget(pulsanti);
    // Cancel leaves every bar as it was; OK applies all the checkboxes together.
    if (dlg.exec() != QDialog::Accepted) return;
    for (auto& [b, c] : caselle) b->setVisible(c->isChecked());
}
