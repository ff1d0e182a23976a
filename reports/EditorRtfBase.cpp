/*
 * Keeps one DocumentoRtf as an editor's content, loads it from RTF or text files, and saves it as
 * RTF, text or HTML. New, open and report switching first pass through chiediSalvataggio, so
 * unsaved changes are offered for saving before anything replaces them. Loading clears documento,
 * fills it through leggiRtf or leggiTestoDocumento and then calls mostraDocumento; saving calls
 * prendiDocumento first and then writes. An empty nomeFile means an untitled document, and outSez
 * is set only by preparaRelazione, which is what lets cambiaFile switch between a report's files.
 */
#include "reports/EditorRtfBase.h"

#include <filesystem>
#include <system_error>

#include "foundations/Cp1252.h"
#include "foundations/Dialoghi.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/OutputBase.h"
#include "reports/EsportaDocumento.h"
#include "reports/LettoreRtf.h"
#include "reports/ScrittoreRtf.h"

namespace {

constexpr int kChiaveSalvareModifiche = 10094;
constexpr int kChiaveConferma = 10095;
constexpr int kChiaveErroreSalvataggio = 10081;
constexpr int kChiaveFileNonAperto = 10318;
constexpr int kChiaveDocumentoIllegibile = 31984;
constexpr int kChiaveRelaz = 10102;
constexpr int kChiaveDistinta = 10103;
constexpr int kChiaveSenzanome = 10578;
// Messages of this editor.
constexpr int kChiaveDocumentoMancante = 30000;
constexpr int kChiaveDocumentoNonScritto = 30001;
constexpr int kChiaveCaratteriSostituiti = 30002;
constexpr int kChiaveImmaginiNonMostrate = 30003;
constexpr int kChiaveCaratteriNonSalvati = 30004;
constexpr int kChiaveDocumentoVuoto = 30008;
constexpr const char* kPrefissoImmagini = "img";

// The file's name with its extension, without its folder.
std::string nomeSenzaCartella(const std::string& percorso) {
    // Only '/' counts as a separator; a path without one comes back whole.
    const auto barra = percorso.find_last_of('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

// A document with nothing to read: no picture, no table, no character but blanks.
bool senzaContenuto(const DocumentoRtf& d) {
    // Blanks are space, tab, CR and LF; a document with no paragraphs counts as without content.
    for (const ParagrafoDoc& p : d.elencoParagrafi()) {
        if (p.tipo != ParagrafoDoc::Tipo::Testo) return false;
        for (const RunTesto& r : p.testi)
            if (r.testo.find_first_not_of(" \t\r\n") != std::string::npos) return false;
    }
    return true;
}

bool fileConDati(const std::string& percorso) {
    std::error_code e;
    // The error-code overload reports a missing or unreadable file as false instead of throwing;
    // an empty file is false too.
    const auto dimensione = std::filesystem::file_size(percorso, e);
    return !e && dimensione > 0;
}

}  // namespace

EditorRtfBase::EditorRtfBase() {
    stiliIniziali();
}

// One text style and one paragraph style remain, so style index 0 always refers to them
// afterwards.
void EditorRtfBase::stiliIniziali() {
    documento.pulisci();
    documento.stiliTesto = {{"Times New Roman", 0, 0, 12}};
    documento.stiliParagrafo = {{"Left", Allineamento::Sinistra, {}}};
}

// Open filters: 2 plain text with Unicode detected, 3 ANSI, 4 Unicode; 1 or any other value is
// RTF.
EditorRtfBase::Formato EditorRtfBase::formatoApri(int filtro) {
    switch (filtro) {
        case 2:
            return Formato::Testo;
        case 3:
            return Formato::TestoAnsi;
        case 4:
            return Formato::TestoUnicode;
        default:
            return Formato::Rtf;
    }
}

// Save filters number differently from open ones: 2 ANSI, 3 Unicode, 4 HTML with CSS, 5 HTML,
// others RTF.
EditorRtfBase::Formato EditorRtfBase::formatoSalva(int filtro) {
    switch (filtro) {
        case 2:
            return Formato::TestoAnsi;
        case 3:
            return Formato::TestoUnicode;
        case 4:
            return Formato::HtmlCss;
        case 5:
            return Formato::Html;
        default:
            return Formato::Rtf;
    }
}

// A null scrittore, as preparaFile passes, marks a stand-alone file with no report to switch to.
void EditorRtfBase::preparaRelazione(const std::string& percorso, OutputBase* scrittore, const std::string& cartella) {
    outSez = scrittore;
    cartellaLavoro = cartella;
    impostaFile(percorso);
    impostaModificato(false);
}

void EditorRtfBase::preparaFile(const std::string& percorso, const std::string& cartella) {
    preparaRelazione(percorso, nullptr, cartella);
}

void EditorRtfBase::impostaFile(const std::string& percorso) {
    impostaTitolo(nomeSenzaCartella(percorso) + " - " + kTitoloApplicazione);
    nomeFile = percorso;
}

void EditorRtfBase::nuovoDocumento() {
    nomeFile.clear();
    pannelloStato("");
    impostaTitolo(leggiMessaggio(kChiaveSenzanome));
    stiliIniziali();  // no item uses any other style now
    mostraDocumento();
    impostaModificato(false);
}

void EditorRtfBase::mostra() {
    // A remembered name whose file is gone leads to a new untitled document and clears nomeFile.
    if (nomeFile.empty() || !esisteFile(nomeFile)) {
        nuovoDocumento();
    } else {
        // The load result is not checked here: a failed load leaves the emptied document shown,
        // with the messages caricaFile gives.
        caricaFile(nomeFile, Formato::Rtf);
        impostaModificato(false);
        pannelloStato("");
        impostaTitolo(nomeSenzaCartella(nomeFile));
    }
    focusEditor();
}

bool EditorRtfBase::chiediSalvataggio() {
    if (!modificato()) return true;
    // Returns true when the caller may go on: nothing modified, No, or Yes with a successful save;
    // Cancel or a failed save stops it.
    const int r = dialoghi().box(RichiestaBox{kChiaveSalvareModifiche, leggiMessaggio(kChiaveConferma),
                                              leggiMessaggio(kChiaveSalvareModifiche),
                                              Mb::YesNoCancel | Mb::IconQuestion});
    if (r == Id::Yes) return salva() == 1;
    return r == Id::No;
}

void EditorRtfBase::nuovo() {
    if (!chiediSalvataggio()) return;
    nuovoDocumento();
}

void EditorRtfBase::apri() {
    if (!chiediSalvataggio()) return;
    std::string percorso;
    int filtro = 1;
    if (!sceltaApri(percorso, filtro)) return;
    nomeFile = percorso;
    caricaFile(percorso, formatoApri(filtro));
    impostaModificato(false);
    pannelloStato("");
    impostaTitolo(nomeSenzaCartella(percorso));
}

bool EditorRtfBase::caricaFile(const std::string& percorso, Formato formato) {
    attesa(true);
    std::string dati;
    bool nonRegolare = false;
    bool troppoGrande = false;
    const bool letti = leggiFileRegolare(percorso, dati, nonRegolare, kMassimoFileIntero, true, &troppoGrande);
    // Cleared before parsing, so a file that cannot be read or understood leaves an empty document
    // on screen.
    documento.pulisci();
    bool ok = letti;
    int sostituiti = 0, immagini = 0;
    if (letti && formato == Formato::Rtf) {
        const EsitoLetturaRtf e = leggiRtf(dati, documento);
        ok = e.letto;
        sostituiti = e.caratteriSostituiti;
        immagini = e.immaginiNonMostrate;
    } else if (letti) {
        // Plain text is read as Unicode only when testoUnicode says so; the ANSI filter never is.
        const bool unicode = formato == Formato::TestoUnicode || (formato == Formato::Testo && testoUnicode(dati));
        sostituiti = leggiTestoDocumento(dati, unicode, documento, 0, 0);
    }
    mostraDocumento();
    attesa(false);
    // One message that names the file and says why: a file refused for its
    // size has had its own.
    const std::string nome = testoDaPercorso(percorso);
    if (!letti && nonRegolare)
        segnalaFileNonRegolare(percorso);
    else if (!letti && !troppoGrande)
        errore(kChiaveFileNonAperto, nome.c_str());
    else if (letti && !ok)
        errore(kChiaveDocumentoIllegibile, nome.c_str());
    // These warnings are independent of the error above and come after it.
    if (sostituiti > 0) avviso(kChiaveCaratteriSostituiti, sostituiti);
    if (immagini > 0) avviso(kChiaveImmaginiNonMostrate, immagini);
    return ok;
}

bool EditorRtfBase::vuotoSuScritto(const std::string& percorso) {
    prendiDocumento();
    // Refuses only when the document has no content and the target already holds data: an emptied
    // editor over a 2 KB report is refused, but an empty document goes to a new path.
    if (!senzaContenuto(documento) || !fileConDati(percorso)) return false;
    errore(kChiaveDocumentoVuoto, testoDaPercorso(nomeSenzaCartella(percorso)).c_str());
    return true;
}

bool EditorRtfBase::scriviFile(const std::string& percorso, Formato formato) {
    // The count of characters replaced when taking the document, reported only after a successful
    // write.
    const int sostituiti = prendiDocumento();
    bool ok = false;
    switch (formato) {
        case Formato::Rtf: {
            const std::string rtf = testoRtf(documento);
            FileBinario f;
            ok = f.apriScrittura(percorso);
            if (ok) {
                f.scriviBytes(rtf.data(), rtf.size());
                // Success rests on closing the file as well as opening it.
                ok = f.chiudi();
            }
            break;
        }
        case Formato::Testo:
        case Formato::TestoAnsi:
            // Both text filters write ANSI; only TestoUnicode writes Unicode.
            ok = salvaTestoDocumento(documento, percorso, false);
            break;
        case Formato::TestoUnicode:
            ok = salvaTestoDocumento(documento, percorso, true);
            break;
        case Formato::HtmlCss:
        case Formato::Html:
            ok = salvaHtmlDocumento(documento, percorso, titoloHtml, kPrefissoImmagini, formato == Formato::HtmlCss);
            break;
    }
    // Unicode text holds every character; the other formats wrote '?'.
    if (ok && sostituiti > 0 && formato != Formato::TestoUnicode) avviso(kChiaveCaratteriNonSalvati, sostituiti);
    return ok;
}

int EditorRtfBase::salva() {
    // Returns 1 when saved and 0 otherwise; an untitled document goes through the Save As path.
    if (nomeFile.empty()) return salvaConNome();
    // An emptied document never replaces a written report.
    if (vuotoSuScritto(nomeFile)) return 0;
    attesa(true);
    const bool ok = scriviFile(nomeFile, Formato::Rtf);
    attesa(false);
    if (!ok) {
        errore(kChiaveErroreSalvataggio);
        return 0;
    }
    impostaModificato(false);
    pannelloStato("");
    return 1;
}

int EditorRtfBase::salvaConNome() {
    std::string percorso;
    int filtro = 1;
    // The chosen path does not become nomeFile unless it is written as RTF.
    if (!sceltaSalva(percorso, filtro)) return 0;
    if (vuotoSuScritto(percorso)) return 0;
    const Formato formato = formatoSalva(filtro);
    attesa(true);
    const bool ok = scriviFile(percorso, formato);
    attesa(false);
    if (!ok) {
        errore(kChiaveErroreSalvataggio);
        return 0;
    }
    // Saved whole as RTF, the document is that file from now on; a text or
    // HTML copy leaves it as it was.
    if (formato == Formato::Rtf) {
        impostaFile(percorso);
        impostaModificato(false);
        pannelloStato("");
    }
    return 1;
}

void EditorRtfBase::cambiaFile(int tag) {
    if (!chiediSalvataggio()) return;
    if (!outSez) {  // a stand-alone file has no report to switch to
        focusEditor();
        return;
    }
    int scritto = 0;
    std::string percorso;
    if (tag == kTagDistinta) {
        scritto = outSez->outDistinta();
        // cartellaLavoro is joined directly to the file name, so it must end with a separator for
        // the path to fall inside it.
        percorso = cartellaLavoro + leggiMessaggio(kChiaveDistinta);
    } else {
        scritto = outSez->outRelazione(0);
        percorso = cartellaLavoro + leggiMessaggio(kChiaveRelaz);
    }
    // A missing file is reported before an unwritten one, so the name shown is always the file
    // looked for.
    if (!esisteFile(percorso)) {
        errore(kChiaveDocumentoMancante, testoDaPercorso(nomeSenzaCartella(percorso)).c_str());
    } else if (scritto == 0) {
        // An earlier file would show results that are not the present ones.
        errore(kChiaveDocumentoNonScritto, testoDaPercorso(nomeSenzaCartella(percorso)).c_str());
    } else {
        caricaFile(percorso, Formato::Rtf);
        pannelloStato("");
        impostaFile(percorso);
        impostaModificato(false);
    }
    focusEditor();
}
