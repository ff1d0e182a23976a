#pragma once

#include <QString>
#include <QTableWidget>
#include <vector>

// A grid of text cells addressed (column, row) with one fixed heading row 0.
// Heading cells and the cells of column 0 take a small markup subset
// (<P align=...>, <FONT color="clXxx">): the markup is kept as written and
// shown as coloured plain text. Column 0 is not editable; the other cells are
// edited in place, a click starting the edit. Each cell can carry a number
// beside its text (the value it was written from).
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
    // cells parted by tabs) from the current cell: a copied row lands whole.
    // A block as wide as the grid (its rows' numbers first) lands on the
    // rows' own columns. A block that runs past the last column is refused
    // with a message and changes nothing; false then.
    bool incolla(const QString& testo);
    // Text of more than one cell.
    static bool piuCelle(const QString& testo);

  signals:
    // A cell was clicked (grid coordinates, heading row 0).
    void cellaCliccata(int colonna, int riga);

  protected:
    // Copy puts every selected cell on the clipboard, not the current one
    // only; Paste spreads the cells copied.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QTableWidgetItem* elemento(int colonna, int riga);
};
