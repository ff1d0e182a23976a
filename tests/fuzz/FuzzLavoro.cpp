// The job as the Open command reads it and the main window then draws it:
// the input is the job's data file ("dati.qv2"); a job the open accepts is
// drawn as the section view draws it (outline, side dimensions, vertex
// numbers, bars and their labels) on a recording canvas, and, when the
// checks before a calculation take it, set up for the calculation as a run
// sets it up (the bar design's tables, the tie counts and their positions)
// and then calculated as the Calculate command runs it (a verification by
// limit states, then by allowable stresses). A
// results value that is not a number or infinite, a report or bar schedule
// that prints "nan" or "inf", and data that leave a run beyond what their
// windows take are findings, as an internal-error box is.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawings/QuoteLatiSezione.h"
#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/FileBinario.h"
#include "foundations/Globali.h"
#include "frame/Calcoli.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "model/AzioniFuoriLimite.h"
#include "model/DatiArma.h"
#include "model/DatiSoll.h"
#include "model/DatiCad.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/foundations/TelaProva.h"
#include "tests/fuzz/AmbienteFuzz.h"
#include "tests/reports/TokenRtf.h"

namespace {

[[noreturn]] void reperto(const std::string& cosa) {
    std::fprintf(stderr, "Valore non ammesso dopo il calcolo: %s\n", cosa.c_str());
    std::fflush(stderr);
    std::abort();
}

// A word "nan" or "inf" (with its sign) standing as a value in a text; "inf"
// before '=' is the label of the lower steel ("Af inf=").
void nessunNonNumero(const std::string& testo, const char* file) {
    const auto lettera = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const char* parola : {"nan", "inf", "NAN", "INF"})
        for (std::size_t p = testo.find(parola); p != std::string::npos; p = testo.find(parola, p + 1)) {
            const std::size_t fine = p + 3;
            if (p > 0 && lettera(testo[p - 1])) continue;
            if (fine < testo.size() && (lettera(testo[fine]) || testo[fine] == '=')) continue;
            reperto(std::string(file) + ": \"" + testo.substr(p > 20 ? p - 20 : 0, 40) + "\"");
        }
}

// The results record as the report reads it, every number finite.
void risultatiFiniti(const std::string& cartella) {
    FileBinario f;
    if (!f.apriLettura(cartella + "risult.ris", RisulSez2::dimensioneMassimaFile())) return;
    f.richiediValoriFiniti();
    float versione = 0;
    RisulSez2 r;
    f.leggiFloat32(versione);
    r.leggi(f);
    if (f.valoreNonFinito()) reperto("risult.ris contiene un numero non finito");
}

// The data after a run within what their windows take: a run may change the
// job (the outline turned clockwise), never beyond them.
void datiNeiLimiti(Quarvo2Base& w) {
    if (const std::string r = regolaFuoriLimite(*w.datiArma); !r.empty()) reperto("regole: " + r);
    for (DatiSoll* s : w.insiemiSoll()) {
        int combinazione = 0, colonna = 0;
        if (azioneFuoriLimite(*s, combinazione, colonna)) reperto("azioni: combinazione " + std::to_string(combinazione));
    }
    if (const Materiale* m = w.materialeLavoro()) {
        const Materiale delCodice(w.materiali.get());
        if (const std::string c = campoMaterialeFuoriLimite(*m, delCodice); !c.empty()) reperto("materiale: " + c);
    }
}

// A verification by limit states (the stirrups designed for one input in
// three), then by allowable stresses.
void calcolaEControlla(Quarvo2Base& w, std::size_t n) {
    for (const int metodo : {1, 0}) {
        metodoCalcolo = metodo;
        w.progettoBarre = 0;
        w.progettoStaffe = static_cast<int>(n % 3 == 0);
        for (const char* file : {"risult.ris", "Relaz.rtf", "Distinta.rtf"})
            std::remove((w.cartellaLavoro + file).c_str());
        if (eseguiCalcolo(w) != 1) continue;
        risultatiFiniti(w.cartellaLavoro);
        for (const char* file : {"Relaz.rtf", "Distinta.rtf"})
            nessunNonNumero(testoRelazione(w.cartellaLavoro + file), file);
        datiNeiLimiti(w);
    }
}

}  // namespace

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
        {
            RisulSez2 risultati;
            const LavoroCalcolo lavoro = lavoroDi(*w, risultati);
            CalcSl calcolo(parametriCalcComm(lavoro), parametriCalcSl(lavoro));
        }
        calcolaEControlla(*w, n);
    }
    return 0;
}
