#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

// The bar manager of a main window: bar 0 is the menu bar, the others are
// tool bars, each known by its index; every item (menu entry, tool button or
// sub-menu) is known by its name. It also keeps the category names of the
// customisation dialog, applies the look of the bars and saves and restores
// the arrangement of the bars (in memory and in an ini file).
class GestoreBarre {
  public:
    explicit GestoreBarre(QMainWindow* finestra);
    GestoreBarre(const GestoreBarre&) = delete;
    GestoreBarre& operator=(const GestoreBarre&) = delete;

    // A tool bar docked in the area, on a new row of that area when asked.
    // Index 0 is the menu bar and takes no tool bar.
    QToolBar* aggiungiBarra(int indice, const std::string& nome, int area, bool nuovaRiga);
    QToolBar* barra(int indice) const;
    // Highest bar index + 1.
    int numeroBarre() const { return static_cast<int>(barre.size()); }
    void impostaTitoloBarra(int indice, const QString& titolo);
    QString titoloBarra(int indice) const;

    // The item of that name, created on first use.
    QAction* voce(const std::string& nome);
    // The item of that name, null when there is none.
    QAction* trovaVoce(const std::string& nome) const;
    // A menu whose item (its entry in the parent menu or menu bar) has that name.
    QMenu* menu(const std::string& nome, QWidget* genitore);
    QMenu* trovaMenu(const std::string& nome) const;
    const std::map<std::string, QAction*>& voci() const { return elencoVoci; }

    void impostaCategoria(int indice, const QString& nome);
    QString categoria(int indice) const;

    // Looks of the bars: 0 flat (classic), 1 ultra-flat, 2 the desktop's own
    // style, 3 office. False (nothing changed) for any other value.
    static constexpr int kNumeroStili = 4;
    bool applicaStile(int stile);
    // Name of the Qt style of a look (empty for a value outside 0-3).
    static QString nomeStile(int stile);

    // The arrangement of the bars: rows, places, visibility.
    QByteArray layout() const;
    bool ripristinaLayout(const QByteArray& dati);
    // The arrangement in an ini file (a bare name lives in the ini folder).
    bool salvaLayoutIni(const std::string& fileIni) const;
    bool caricaLayoutIni(const std::string& fileIni);

    // The customisation dialog: which tool bars are shown. `aiuto` runs on its help button.
    void personalizza(QWidget* genitore, const std::function<void()>& aiuto);

    static constexpr int kVersioneLayout = 1;

  private:
    QMainWindow* finestra;
    std::vector<QToolBar*> barre;
    std::map<std::string, QAction*> elencoVoci;
    std::map<std::string, QMenu*> elencoMenu;
    std::map<int, QString> categorie;
};
