#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QTextDocument;
class QToolButton;
class AvanzamentoStampa;
class DocumentoImpaginato;

// The print preview of the report editor: pages of the document as the
// printer lays them out, paging and zoom; it neither prints nor edits.
class TfrmPreview : public QDialog {
  public:
    // The pages of the document, laid out on the printer's page when first
    // shown.
    TfrmPreview(QWidget* owner, QPrinter* stampante, const QTextDocument* documento);
    // The pages of a document already laid out on that printer's page.
    TfrmPreview(QWidget* owner, QPrinter* stampante, DocumentoImpaginato& impaginato);
    ~TfrmPreview() override;

    // The pages painted, the first page shown and the page label; the
    // painting's progress told to `avanzamento` when given. False when the
    // user stopped it there.
    bool primaPagina(AvanzamentoStampa* avanzamento = nullptr);
    void SpeedButton1Click();  // first page
    void Button2Click();       // previous
    void Button3Click();       // next
    void Button4Click();       // last
    // The zoom of the box's text: the two modes, or 10 to 500 percent; any
    // other text is warned (10080) and the zoom stays.
    void applicaZoom();
    // Writes the current zoom into the box ("%d%"), unless the user is
    // typing there.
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

    void costruisci(QPrinter* stampante);

    const QTextDocument* documento = nullptr;
    DocumentoImpaginato* impaginato = nullptr;
    std::unique_ptr<DocumentoImpaginato> proprio;  // laid out here, from `documento`
    bool applicando = false;
    bool digitato = false;  // text typed into the zoom box and not applied yet
    AvanzamentoStampa* avanzamento = nullptr;  // while the pages are painted
    bool fermata = false;
};
