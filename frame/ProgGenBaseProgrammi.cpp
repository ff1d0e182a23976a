/*
 * Opens reports and starts the editor. A tipoEditor of 3 tries the internal editor first, then a
 * configured percorsoEditor, then the desktop or a default application. Each failure is shown as
 * an error under a message key, and nothing is started after it.
 */
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "frame/ProgGenBase.h"

// The report editor and the other programs the frame starts.

namespace {

constexpr int kChiaveEditorNonTrovato = 10341;
constexpr int kChiaveFileNonTrovato = 10344;
constexpr int kChiaveAvvioFallito = 29441;
constexpr int kChiaveNessunEditor = 29442;
constexpr int kTipoEditorInterno = 3;

}  // namespace

// The configured editor is checked before the file, so a missing editor is reported even when the
// file is also missing.
void ProgGenBase::apriInEditor(const std::string& file) {
    if (!percorsoEditor.empty() && !esisteFile(percorsoEditor)) {
        errore(kChiaveEditorNonTrovato);
        return;
    }
    if (!esisteFile(file)) {
        errore(kChiaveFileNonTrovato);
        return;
    }
    // With no editor configured, the desktop chooses the program for the file.
    if (percorsoEditor.empty())
        apriConDesktop(file);
    else if (!avviaProgramma(percorsoEditor, {file}))
        errore(kChiaveAvvioFallito, testoDaPercorso(percorsoEditor).c_str());
}

void ProgGenBase::apriRelazioneInEditor(const std::string& file) {
    // When the internal editor does not open, the configured or desktop editor is used.
    if (tipoEditor == kTipoEditorInterno && apriEditorInterno(file)) return;
    apriInEditor(file);
}

void ProgGenBase::avviaEditor() {
    if (tipoEditor == kTipoEditorInterno && apriEditorInterno()) return;
    // The configured path counts only when the internal editor is not chosen.
    if (tipoEditor != kTipoEditorInterno && !percorsoEditor.empty()) {
        avviaProgrammaConfigurato(percorsoEditor, kChiaveEditorNonTrovato);
        return;
    }
    // The reports are RTF documents; a plain text editor will do without one.
    static const std::vector<std::string> kTipiDocumento = {"text/rtf", "application/rtf", "text/plain"};
    if (!avviaApplicazionePredefinita(kTipiDocumento)) errore(kChiaveNessunEditor);
}

// Returns true only when the program exists and starts.
bool ProgGenBase::avviaProgrammaConfigurato(const std::string& programma, int chiaveNonTrovato) {
    if (!esisteFile(programma)) {
        errore(chiaveNonTrovato);
        return false;
    }
    if (avviaProgramma(programma, {})) return true;
    errore(kChiaveAvvioFallito, testoDaPercorso(programma).c_str());
    return false;
}
