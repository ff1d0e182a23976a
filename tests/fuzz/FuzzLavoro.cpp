// The job as the Open command reads it and the main window then draws it:
// the input is the job's data file ("dati.qv2"); a job the open accepts is
// drawn as the section view draws it (outline, side dimensions, vertex
// numbers, bars and their labels) on a recording canvas, and, when the
// checks before a calculation take it, set up for the calculation as a run
// sets it up (the bar design's tables, the tie counts and their positions),
// without the run itself.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "drawings/QuoteLatiSezione.h"
#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "frame/Calcoli.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiCad.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/foundations/TelaProva.h"
#include "tests/fuzz/AmbienteFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static AmbienteFuzz ambiente;
    static const std::string cartella = ambiente.cartella() + "lavori/";
    static const std::string job = cartella + "F.qvo";
    static Quarvo2Base* w = [] {
        std::filesystem::create_directories(cartella + "F.lav");
        scriviInput(job, nullptr, 0);
        auto* q = new Quarvo2Base;
        q->cartellaProgramma = ambiente.cartella();
        q->creaOggettiLavoro();
        q->inizializzaLavoro();
        return q;
    }();
    scriviInput(cartella + "F.lav/dati.qv2", dati, n);
    // The job in use is another: the open reads F from its files.
    w->fileLavoro = ambiente.cartella() + "Senzanome.qvo";
    w->cartellaLavoro = ambiente.cartella() + "Senzanome.lav/";
    w->nomeLavoro = "Senzanome";
    w->apriLavoro(&job);
    if (w->fileLavoro != job) return 0;
    TelaProva tela(800, 600);
    FDC fdc(nullptr, &tela, -60.0, -60.0, 60.0, 60.0);
    w->formaSez->fdc = &fdc;
    w->formaSez->adattaVista(2);
    w->ferri->fdc = &fdc;
    w->ferri->adattaVista(&fdc, 2);
    fdc.disegnaAssi("X", "Y", TipoAssi::AssiTaccheGriglia);
    w->formaSez->disegna();
    disegnaQuoteLati(*w->formaSez, *w->datiCad);
    w->formaSez->disegnaNumVertici();
    w->ferri->disegna(coloreFerri);
    w->ferri->disegnaEtichette(1, 1, 1);
    w->formaSez->fdc = nullptr;
    w->ferri->fdc = nullptr;
    if (controllaValoriFiniti(*w) && controllaContornoELimiti(*w) && controllaBarreNelCalcestruzzo(*w) &&
        w->materialeLavoro() != nullptr) {
        RisulSez2 risultati;
        const LavoroCalcolo lavoro = lavoroDi(*w, risultati);
        CalcSl calcolo(parametriCalcComm(lavoro), parametriCalcSl(lavoro));
    }
    return 0;
}
