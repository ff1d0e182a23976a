#pragma once

#include <functional>
#include <string>

class FDC;
class Ferri;
class ServiziProgramma;
struct DatiLavoro;

// What the window that opens the graphic editors of the outline and of the
// bars gives them: its services, the job's records (the bars, the design
// code, the work folder, the import folder), its drawing device, the redraw
// mode of its view and its own steps around an editing. An empty step is
// skipped.
struct ContestoEditore {
    ServiziProgramma* servizi = nullptr;
    DatiLavoro* lavoro = nullptr;
    FDC* fdc = nullptr;
    // The view's redraw mode: 1 fitted when the figure leaves the window, 2
    // fitted at every redraw, 3 kept as it is.
    int* modoRidisegno = nullptr;
    // The job has a section; cleared when the outline is left without vertices.
    unsigned char* lavoroPresente = nullptr;
    // The window's commands off while graphic editor n is open, and back on.
    std::function<void(int)> iniziaModoGrafico;
    std::function<void(int)> terminaModoGrafico;
    // The view tool bar shown (true) or hidden.
    std::function<void(bool)> mostraBarraVista;
    // The window's tool bars enabled (true) or disabled while a tool runs.
    std::function<void(bool)> abilitaBarre;
    // The view commands act on the drawing while it is edited.
    std::function<void()> comandiVista;
    // Data entry in succession goes on after editor n closes (nothing outside
    // a succession).
    std::function<void(int)> continuaSuccessione;

    // The job's bars; null without a job.
    Ferri* ferri() const;
    // The job's design code (0 without options).
    int codiceNormativa() const;
    // The work folder (empty without a job).
    const std::string& cartellaLavoro() const;
    // The import folder of the program's configuration; null without a job.
    std::string* cartellaImport() const;
    void ridisegna() const;
    void segnaModificato() const;
    void aiutoContesto(int contesto) const;
    // Sets the redraw mode (nothing without one).
    void impostaModoRidisegno(int modo) const;
};
