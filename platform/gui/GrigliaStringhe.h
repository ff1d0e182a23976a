#pragma once

#include <QString>
#include <QTableWidget>
#include <vector>

// A grid of text cells addressed (column, row) with one fixed heading row 0.
// Heading cells and the cells of column 0 take a small markup subset
// (<P align=...>, <FONT color="clXxx">): the markup is kept as written and
// shown as coloured plain text. Column 0 is not editable; the other cells are
// edited as in a spreadsheet: a click, Tab or a move chooses a cell, what is
// typed there takes the place of its text, F2 or a double click edits its
// text where it stands, Del clears the selected cells. Each cell can carry a
// number beside its text (the value it was written from).
class GrigliaStringhe : public QTableWidget {
    Q_OBJECT
  public:
    explicit GrigliaStringhe(int colonne, QWidget* genitore = nullptr);

    // Rows including the heading row.
    int numRighe() const { return rowCount() + 1; }
    void impostaNumRighe(int righe);

    QString cella(int colonna, int riga) const;
    void impostaCella(int colonna, int riga, const QString& testo);
    // The cell's text with the value it shows; valoreCella gives it back while
    // the text is still the one written with it.
    void impostaCellaValore(int colonna, int riga, const QString& testo, double valore);
    bool valoreCella(int colonna, int riga, double& valore) const;
    void svuotaCella(int colonna, int riga);

    // Data rows (from 1) that hold a selected cell in a column from primaColonna, ascending.
    std::vector<int> righeSelezionate(int primaColonna) const;
    // Stores the text of a cell still being edited.
    void confermaModifica();
    // Removes a data row; the rows below move up.
    void eliminaRiga(int riga);

    void impostaAltezzaRiga(int altezza);
    void impostaLarghezzaColonna(int larghezza);
    // Width of one column: its widest text (markup aside) from primaRiga to
    // the last row, plus kMargineColonna pixels.
    void adattaLarghezzaColonna(int colonna, int primaRiga);
    static constexpr int kMargineColonna = 12;

    // The text of a cell without its markup.
    static QString senzaMarcatura(const QString& testo);

    // The selected cells as text: the rectangle they span, rows on lines and
    // cells parted by tabs (as spreadsheets paste them), markup left out and
    // the cells of the rectangle not selected empty.
    QString testoSelezione() const;

    // Pastes text copied from the grid or a spreadsheet (rows on lines,
    // cells parted by tabs) from the current cell onto the shown columns: a
    // copied row lands whole. A block as wide as the shown grid (its rows'
    // numbers first) lands on the rows' own columns. A block that runs past
    // the last shown column is refused with a message and changes nothing
    // (a hidden column keeps nothing); false then.
    bool incolla(const QString& testo);
    // Text of more than one cell.
    static bool piuCelle(const QString& testo);

    // Column 0 holds the rows' numbers: the keyboard passes it (Tab, the
    // arrows, Home land on the first value cell) and keys typed there do
    // nothing. Off by default (a grid whose column 0 is a name keeps it).
    void impostaColonnaNumeri(bool numeri) { colonnaNumeri = numeri; }
    // The first cell that takes values: column 1 with the numbers column,
    // else 0 (grid column, heading row left out).
    int primaColonnaValori() const { return colonnaNumeri ? 1 : 0; }
    // Every row that holds a selected cell becomes selected whole (its
    // value cells shown), the current cell kept: Shift+Space.
    void selezionaRigheIntere();
    // Empties the selected value cells (Del), none while a cell is edited.
    void svuotaSelezione();
    // Whether the key, typed in the cell being edited, confirms the cell and
    // moves to another: Up, Down, Page Up and Page Down always; Left and
    // Right in a cell opened by typing in it (in a cell opened with F2 or a
    // double click they move the caret in its text).
    bool lasciaLaCella(const QKeyEvent& e) const;

  signals:
    // A cell was clicked (grid coordinates, heading row 0).
    void cellaCliccata(int colonna, int riga);

  protected:
    // Copy puts every selected cell on the clipboard, not the current one
    // only; Paste spreads the cells copied; Shift+Space selects whole rows;
    // Del empties the selected cells.
    void keyPressEvent(QKeyEvent* e) override;
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers tasti) override;
    bool edit(const QModelIndex& indice, EditTrigger causa, QEvent* evento) override;
    // Tab from a cell being edited moves to the next cell without opening it.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint suggerimento) override;
    void keyboardSearch(const QString& testo) override;

  private:
    QTableWidgetItem* elemento(int colonna, int riga);
    int ultimaColonnaVisibile() const;
    // The shown columns from that one on, in order.
    std::vector<int> colonneMostrateDa(int colonna) const;

    bool colonnaNumeri = false;
    // True while the cell being edited was opened by typing in it.
    bool scriveNuovo = false;
};
