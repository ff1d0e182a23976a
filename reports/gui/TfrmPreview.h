#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QTextDocument;
class QToolButton;

// The print preview of the report editor: pages of the document as the
// printer lays them out, paging and zoom; it neither prints nor edits.
class TfrmPreview : public QDialog {
  public:
    TfrmPreview(QWidget* owner, QPrinter* stampante, const QTextDocument* documento);

    // First page, and the page label.
    void primaPagina();
    void SpeedButton1Click();  // first page
    void Button2Click();       // previous
    void Button3Click();       // next
    void Button4Click();       // last
    // The zoom of the box's text: the two modes, or 10 to 500 percent; any
    // other text is warned (10080) and the zoom stays.
    void applicaZoom();
    // Writes the current zoom into the box ("%d%").
    void rvppZoomChanged();

    QPrintPreviewWidget* rvpp;
    QComboBox* cmb;
    QLabel* Label1;
    QLabel* Label2;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;

    int paginaCorrente() const;
    int numeroPagine() const;
    // The zoom in percent.
    int zoomPercento() const;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void scriviEtichetta();
    void disegna(QPrinter* stampante);

    const QTextDocument* documento;
    bool applicando = false;
};
