#pragma once

#include <QTextEdit>

#include "reports/DocumentoRtf.h"

// The edit control of the report editor: copies the selection also as RTF
// (in the document's styles, Greek letters in the Symbol font) and pastes
// RTF through the program's reader; other kinds go as QTextEdit takes them.
class TestoEditor : public QTextEdit {
  public:
    // The document whose style sheet the shown text uses (not owned).
    TestoEditor(DocumentoRtf* foglio, QWidget* genitore);

    // What Copy puts on the clipboard, and Paste of given data.
    QMimeData* datiSelezione() const { return createMimeDataFromSelection(); }
    void incolla(const QMimeData* dati) { insertFromMimeData(dati); }

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* sorgente) const override;
    void insertFromMimeData(const QMimeData* sorgente) override;

  private:
    DocumentoRtf* foglio;
};
