#pragma once

#include <QTextCursor>
#include <QTextEdit>

#include "reports/DocumentoRtf.h"

class QTextTable;

// The edit control of the report editor: copies the selection also as RTF
// (in the document's styles, Greek letters in the Symbol font) and pastes
// RTF through the program's reader; other kinds go as QTextEdit takes them.
// A long table, shown in parts (see documentoInQt), is one table to the
// keys: the arrows go from a part's row to the next part's, Shift with them
// selects the cells across the parts as in one table, and Copy gives those
// cells as one table. Alt with a letter is a menu key, never text.
class TestoEditor : public QTextEdit {
  public:
    // The document whose style sheet the shown text uses (not owned).
    TestoEditor(DocumentoRtf* foglio, QWidget* genitore);

    // What Copy puts on the clipboard, and Paste of given data.
    QMimeData* datiSelezione() const { return createMimeDataFromSelection(); }
    void incolla(const QMimeData* dati) { insertFromMimeData(dati); }
    // Copy, also of cells selected across the parts of a table.
    void copia();
    // Cut, likewise: the cells selected across parts are emptied.
    void taglia();
    // Paste and Delete of the menu: the cells selected across parts
    // emptied first, as the keys do.
    void incollaComando();
    void cancellaSelezione();
    // Whether the selection holds cells of more than one part of a table.
    bool selezioneTraParti() const { return ancoraParti >= 0; }

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* sorgente) const override;
    void insertFromMimeData(const QMimeData* sorgente) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    // The caret moved by an arrow key from `da` where the move goes from one
    // part of a table to the next as in one table; -1 where Qt's own move
    // is the one of one table. `x`: the caret's place along the line kept
    // for up and down.
    int spostamentoTraParti(int da, int tasto, int x) const;
    // The caret moved by a key of moves (Shift left out), the parts' empty
    // line skipped; `x` as above (-1: the caret's own).
    int muoviCaret(QKeyEvent* e, int& x);
    // A move from `prima` that ended on the empty line between two parts
    // goes on into the part it went to.
    void passaTraParti(int prima);
    // The caret at `a`, the selection kept from `ancora` (or none).
    void portaCursore(int ancora, int a, bool seleziona, int x);
    // The cells selected across parts, drawn as Qt draws a selection of cells.
    void evidenziaCelle();
    void lasciaSelezioneTraParti();
    void svuotaCelleSelezionate();
    // The cells selected across parts: the first and last part they are in,
    // their rows counted from the first part's first and their columns.
    struct CelleTraParti {
        QTextTable* prima = nullptr;
        QTextTable* ultima = nullptr;
        int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
    };
    bool rettangoloTraParti(CelleTraParti& r) const;
    // The cursors selecting, part by part, the cells of the selection across
    // parts (each a selection of cells of one part).
    std::vector<QTextCursor> celleSelezionate() const;

    DocumentoRtf* foglio;
    // While cells of more than one part are selected: the selection's anchor
    // (the control's cursor then selects nothing; the cells are drawn).
    int ancoraParti = -1;
    bool portando = false;  // the caret being put by portaCursore
    // The anchor of a drag of the mouse's left button.
    int ancoraMouse = -1;
};
