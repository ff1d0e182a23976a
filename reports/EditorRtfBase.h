#pragma once

#include <string>

#include "reports/DocumentoRtf.h"

class OutputBase;

// The report editor without its window: the file it shows, the report writer
// that produced it, the save question, new, open, save, save as and the
// switch between the calculation report and the bar schedule. The window
// supplies the hooks: the document it shows (taken from and given to
// `documento`, whose style sheet is the editor's), the file dialogs, the
// caption and the modified mark.
class EditorRtfBase {
  public:
    EditorRtfBase();
    virtual ~EditorRtfBase() = default;
    EditorRtfBase(const EditorRtfBase&) = delete;
    EditorRtfBase& operator=(const EditorRtfBase&) = delete;

    // Formats of the open and save dialogs, by their entry (1-based).
    enum class Formato { Rtf, Testo, TestoAnsi, TestoUnicode, HtmlCss, Html };
    static Formato formatoApri(int filtro);
    static Formato formatoSalva(int filtro);

    static constexpr int kTagRelazione = 1017;
    static constexpr int kTagDistinta = 1018;

    // A report of the writer (opened again from it by the document switch).
    void preparaRelazione(const std::string& percorso, OutputBase* scrittore, const std::string& cartella);
    // A file with no writer (the domain report).
    void preparaFile(const std::string& percorso, const std::string& cartella);
    // Caption "%s - %s" (file name, application title), then the file name.
    void impostaFile(const std::string& percorso);
    // Shown: the file is read again, or a new document when it is missing.
    void mostra();

    // True to go on: not modified, No, or Yes with a successful save.
    bool chiediSalvataggio();
    void nuovo();
    void apri();
    // 1 saved, 0 not (a failed write is reported).
    int salva();
    int salvaConNome();
    // The calculation report (kTagRelazione) or the bar schedule (kTagDistinta),
    // written again by the report writer and loaded.
    void cambiaFile(int tag);
    // Reads a file into the shown document; false when it could not be read
    // (reported with key 10082; what was read is shown).
    bool caricaFile(const std::string& percorso, Formato formato);
    // Writes the shown document; false when it could not be written.
    bool scriviFile(const std::string& percorso, Formato formato);
    // True, with a message, when the shown document has nothing in it and
    // the file already holds data: such a save is refused.
    bool vuotoSuScritto(const std::string& percorso);

    bool haScrittore() const { return outSez != nullptr; }

    std::string nomeFile;
    OutputBase* outSez = nullptr;  // not owned
    std::string cartellaLavoro;
    std::string titoloHtml = "File";
    // The shown document as last loaded or taken from the window; its style
    // sheet is the editor's.
    DocumentoRtf documento;

  protected:
    // --- hooks of the window ---
    virtual bool modificato() const = 0;
    virtual void impostaModificato(bool m) = 0;
    // Shows `documento` (the editor cleared first).
    virtual void mostraDocumento() = 0;
    // Puts the shown document into `documento`; the count of characters that
    // Windows-1252 cannot hold (written as '?').
    virtual int prendiDocumento() = 0;
    // The open dialog (title 10084, the four filters); false on Cancel.
    virtual bool sceltaApri(std::string& percorso, int& filtro) = 0;
    // The save dialog (title 10083, the five filters, overwrite prompt).
    virtual bool sceltaSalva(std::string& percorso, int& filtro) = 0;
    virtual void impostaTitolo(const std::string& titolo) = 0;
    // Status panel 0.
    virtual void pannelloStato(const std::string&) {}
    virtual void attesa(bool) {}
    virtual void focusEditor() {}

    // The style sheet of an empty editor: "Normal text" Times New Roman 12,
    // paragraph "Left".
    void stiliIniziali();
    void nuovoDocumento();
};
