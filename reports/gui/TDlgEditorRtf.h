#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <map>
#include <memory>

#include "reports/EditorRtfBase.h"

class BarraStato;
class QAction;
class QActionGroup;
class QComboBox;
class QMenuBar;
class QTextEdit;
class QToolBar;

// Report editor: the calculation report, the bar schedule or any RTF or text
// file, edited with fonts, sizes, bold, italic, underline and alignment,
// saved as RTF, text or HTML, printed and previewed.
class TDlgEditorRtf : public QDialog, public EditorRtfBase {
  public:
    explicit TDlgEditorRtf(QWidget* owner);
    ~TDlgEditorRtf() override;

    // Shows the file prepared (preparaRelazione / preparaFile): modal (exec)
    // or not.
    void mostraEditor(bool modale);
    // The folder the file dialogs start in.
    std::string cartellaDialoghi;
    // Opens the help at a context (installed by the main window).
    std::function<void(int)> aiuto;

    // Command handlers by tag.
    void eseguiComando(int tag);
    QAction* azione(int tag) const;

    void mitInsDisegnoClick();
    // Inserts a picture file at the caret: the kind by the extension; false
    // (with the message) when it is not inserted.
    bool inserisciImmagine(const std::string& percorso);
    void mitPrintClick();
    void mitImpPrintClick();
    void mitPrintPreviewClick();
    void mitClearClick();

    // Formatting: a style button (tags 1, 2, 3), the font or size chosen.
    void FontStyleButtonClick(int tag, bool premuto);
    void cmbFontClick();
    void cmbFontSizeClick();
    // The alignment of the pressed button on the selected paragraphs.
    void btnApplyPara(Allineamento allineamento);
    // The indicators from the style at the caret.
    void rveCurTextStyleChanged();
    void rveCurParaStyleChanged();
    // The text style at the caret.
    int stileCorrente() const;

    QTextEdit* rve;
    QComboBox* cmbFont;
    QComboBox* cmbFontSize;
    QAction* btnBold;
    QAction* btnItalic;
    QAction* btnUnderline;
    QAction* btnLeft;
    QAction* btnCenter;
    QAction* btnRight;
    QAction* btnJustify;
    BarraStato* barraStato;
    QPrinter stampante;
    std::string nomeFont;
    int dimFont = 12;
    int aggiornando = 0;

  private:
    // Enter reaches the size box twice (the combo passes it on to its line)
    // and leaving the box signals again: one check answers them all.
    void dimensioneDigitata();
    bool dimensioneControllata = false;

  public:

  protected:
    // --- EditorRtfBase ---
    bool modificato() const override;
    void impostaModificato(bool m) override;
    void mostraDocumento() override;
    int prendiDocumento() override;
    bool sceltaApri(std::string& percorso, int& filtro) override;
    bool sceltaSalva(std::string& percorso, int& filtro) override;
    void impostaTitolo(const std::string& titolo) override;
    void pannelloStato(const std::string& testo) override;
    void attesa(bool on) override;
    void focusEditor() override;

    // The preview window, shown modal (tests replace it).
    virtual void mostraAnteprima(class TfrmPreview& anteprima);
    // The picture file of the insert command; false on Cancel.
    virtual bool sceltaImmagine(std::string& percorso);
    // The printer dialogs; false on Cancel.
    virtual bool dialogoStampa();
    virtual void dialogoImpostaStampante();

    void reject() override;
    void showEvent(QShowEvent* e) override;

  private:
    void creaComandi(QMenuBar* menu, QToolBar* barra);
    // The copy laid out and painted on the preview's pages, the progress
    // shown when it takes long, and the preview shown unless the user
    // stopped it.
    void anteprimaImpaginata();
    void applicaStileTesto(int codice, bool acceso);
    void aggiornaIndicatori();
    // After the modal editor closed: what it showed is read again from its
    // file when it opens, so the document (tens of megabytes for the report
    // of thousands of combinations) is dropped and the heap given back.
    void liberaDocumento();
    // Shows `d` in a document of its own, made and filled apart from the
    // edit control and then given to it in place of the one it had.
    void cambiaDocumentoQt(const DocumentoRtf& d);
    // The status bar follows the edits of the shown document.
    void seguiDocumento();

    std::map<int, QAction*> azioni;
    bool caricando = false;  // the document is being shown: no edit
    bool mostraAllaComparsa = false;  // the document to be shown when the window shows
    QActionGroup* gruppoAllineamento = nullptr;
};
