/*
 * Tests the construction drawing's page on the "Trave" job, saved, reopened and calculated in the
 * fixture: the page frame, centring on the page, the page-to-device mapping, print jobs, preview,
 * the window's lifetime and DXF export. Fakes record what the producer does. `StampantiFinte`
 * hands out copies of a `LavoroFinto` model that log each printer call into one shared string
 * list. `FinestraFinta` logs the window's calls and runs the test's code while "shown". `Scatola`
 * measures the drawing's own figures, so a test can compare their placement before and after a
 * command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "drawings/Disegno.h"
#include "drawings/EsecSez.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"
#include "drawings/StampaEsecutivo.h"
#include "drawings/VistaEsecutivo.h"
#include "frame/Calcoli.h"
#include "foundations/ErroriSistema.h"
#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/VistaOGL.h"
#include "model/DatiCad.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiSoll.h"
#include "tests/drawings/RegistraFigure.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

// The page of the construction drawing: the frame of the preview, the
// mapping of the printed page, the print job on a recorded printer, the
// window's centring and fitting.

namespace {

// Stands in for the calculation window. Notices are dropped and redraws are counted, so a test can
// see the view was asked to repaint once the drawing closed.
struct FinestraCalcolo : Quarvo2Base {
    void mostraNotizia(int, int) override {}
    void nascondiNotizia() override {}
    void ridisegna() override { ++ridisegni; }
    // The save dialog answers this file (none: cancelled).
    bool dialogoSalva(const RichiestaFile&, std::string& scelto) override {
        // An empty `sceltaSalva` (the default) reads as a cancelled dialog.
        scelto = sceltaSalva;
        return !scelto.empty();
    }
    int ridisegni = 0;
    std::string sceltaSalva;
};

// A print job recorded: what the producer asked of the printer.
struct LavoroFinto : LavoroStampa {
    // `copie()` answers this value; the producer starts one page per copy.
    int numeroCopie = 1;
    // Page size in millimetres, then in pixels. The producer copies the first into
    // `larghezzaStampaMm` and the last into `altezzaStampaPx`.
    AreaPagina pagina_{200, 287, 4724, 6779};
    int interrompiDopoPagina = 0;  // the user stops while this page prints
    // `iniziaPagina` returns false on this page number. Pages count from 1, so 0 never fails.
    int falliscePagina = 0;
    // `lancia` is called on this page number; 0 disables it.
    int eccezionePagina = 0;
    // What the printer's library throws on that page.
    std::function<void()> lancia = [] { throw std::runtime_error("paper jam"); };
    // Null in the model; `dialogoStampa` points each handed-out copy at the service's log.
    std::vector<std::string>* registro;
    CartaRegistra carta;
    int pagine = 0;
    bool boxAperto = false;
    bool* boxChiuso;
    CartaRegistra* cartaFinale = nullptr;  // receives the pages when the job ends

    LavoroFinto(std::vector<std::string>* r, bool* chiuso) : registro(r), boxChiuso(chiuso) {}
    LavoroFinto(const LavoroFinto&) = default;
    // Copies the job's pages out when the producer destroys the job, so a test can still read them
    // afterwards.
    ~LavoroFinto() override {
        if (cartaFinale) *cartaFinale = carta;
    }
    int copie() const override { return numeroCopie; }
    AreaPagina area() const override { return pagina_; }
    bool iniziaDocumento(const std::string& nome) override {
        registro->push_back("documento:" + nome);
        return true;
    }
    // The counter goes up before the log entry and the checks, so the page numbers above start at
    // 1. The "pagina" entry is logged even when the page then throws or fails.
    bool iniziaPagina() override {
        ++pagine;
        registro->push_back("pagina");
        if (pagine == eccezionePagina) lancia();
        return pagine != falliscePagina;
    }
    // Logs the global `fattoreStampa` as it stands when the producer asks for the surface to draw
    // on. The print test sets it to 1 beforehand and expects 10 here.
    SuperficieStampa& pagina() override {
        registro->push_back("fattore:" + std::to_string(fattoreStampa));
        return carta;
    }
    bool finePagina() override { return true; }
    bool fineDocumento() override {
        registro->push_back("fine");
        return true;
    }
    void interrompiDocumento() override { registro->push_back("interrotto"); }
    void apriBoxInterruzione() override { boxAperto = true; }
    // True only on the page numbered `interrompiDopoPagina`, so 0 never interrupts.
    bool interruzioneRichiesta() override { return pagine == interrompiDopoPagina; }
    void chiudiBoxInterruzione() override { *boxChiuso = true; }
};

// Fake printer service. Settings made on `modello` before a call carry into the job it hands out.
struct StampantiFinte : ServiziStampa {
    bool predefinita = true;
    AreaPagina areaPredefinita{200, 287, 4724, 6779};
    bool annulla = false;
    LavoroFinto modello{nullptr, nullptr};
    std::vector<std::string> registro;
    bool boxChiuso = false;
    // The pages of the last job, kept after the job is gone.
    CartaRegistra cartaUltimo;

    // With a default printer it reports `areaPredefinita`. Without one, `a` is left untouched and
    // false is returned.
    bool areaStampa(AreaPagina& a) override {
        if (predefinita) a = areaPredefinita;
        return predefinita;
    }
    std::unique_ptr<LavoroStampa> dialogoStampa() override {
        registro.push_back("dialogo");
        // A null job stands for a cancelled print dialog.
        if (annulla) return nullptr;
        // A copy, so one test's job leaves `modello` unchanged for the next. The copy is then
        // wired to this object's log, abort flag and page store.
        auto l = std::make_unique<LavoroFinto>(modello);
        l->registro = &registro;
        l->boxChiuso = &boxChiuso;
        l->cartaFinale = &cartaUltimo;
        return l;
    }
    bool dialogoImpostaStampante() override { return true; }
};

// The window of the drawing, recorded.
struct FinestraFinta : FinestraEsecutivo {
    DispositivoRegistra dispositivo_;
    std::vector<std::string>* registro;
    std::function<void()> mentreAperta;
    explicit FinestraFinta(std::vector<std::string>* r) : registro(r) {}
    DispositivoFigureOGL* dispositivo() override { return &dispositivo_; }
    // `mentreAperta` stands for the time the user spends in the window. Everything it does happens
    // before the producer's `vediEsecutivo` returns.
    void mostraModale() override {
        registro->push_back("mostra");
        if (mentreAperta) mentreAperta();
    }
    void adattaVista() override { registro->push_back("adatta"); }
    void ridisegna() override { registro->push_back("ridisegna"); }
    void mostraAnteprima(bool a) override { registro->push_back(a ? "anteprima" : "normale"); }
};

// Counts lines, dimensions, circles and arcs. The frame's lists `lineeBordo` and `testiBordo` are
// not included, so adding the frame leaves the count unchanged.
int figure(Disegno& d) {
    return d.listaLinee()->numeroElementi() + d.listaQuote()->numeroElementi() +
           d.listaCerchi()->numeroElementi() + d.listaArchi()->numeroElementi();
}

// The "Trave" job saved, opened again and calculated, with a recorded printer.
struct PaginaStampa : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FinestraCalcolo w;
    FinestraCalcolo l;
    StampantiFinte stampanti;
    // Read when the fixture is built, before `SetUp` changes the globals, so `TearDown` can put
    // them back.
    int metodo = metodoCalcolo;
    int fattore = fattoreStampa;

    void SetUp() override {
        metodoCalcolo = 1;
        ASSERT_TRUE(salvaTraveInFlessione(w, t.percorso()));
        // The job comes back in `l`; `w` serves only to save it.
        ASSERT_EQ(riapriLavoro(w, l), 1);
        l.impostaAmbiente();
        r.rispostaPredefinita = Id::No;
        // No forced DXF, and bar and stirrup design off, for the calculation below.
        l.datiCad->creaSempreDxf = 0;
        l.progettoBarre = 0;
        l.progettoStaffe = 0;
        r.risposte = {Id::Yes};
        ASSERT_EQ(eseguiCalcolo(l), 1);
        // Boxes raised while calculating are cleared, so each test counts only its own.
        r.boxes.clear();
        // Every print request in the tests goes to the fake printers from here on.
        e().stampanti = &stampanti;
    }
    void TearDown() override {
        metodoCalcolo = metodo;
        fattoreStampa = fattore;
    }
    // Unchecked dereferences, valid once `SetUp` has calculated the job.
    EsecBase& e() { return *l.esecSez; }
    Disegno& d() { return *l.disegno; }
};

TEST_F(PaginaStampa, FrameIsThePrintablePageAtTheDrawingScale) {
    // 200 x 287 mm at 1:20: 400 x 574 drawing units from the origin.
    ASSERT_EQ(e().leggiAreaStampa(), 1);
    ASSERT_EQ(e().esegui(), 1);
    const int prima = figure(d());
    EXPECT_EQ(e().bordoPagina(), 1);
    EXPECT_EQ(figure(d()), prima);  // the frame lives in its own lists
    std::vector<std::array<float, 4>> lati;
    for (const ElemBase* x = d().lineeBordo->primo; x != nullptr; x = x->successivo) {
        const auto& f = *static_cast<const LineaOGL*>(x);
        lati.push_back({f.x1, f.y1, f.x2, f.y2});
        EXPECT_EQ(f.layer->nome, "BORDOANTEPRIMA");
        EXPECT_EQ(f.layer->colore, 0x0000FFu);
    }
    // Four sides in turn from the origin, each starting where the previous one ended.
    const std::vector<std::array<float, 4>> attesi = {
        {0, 0, 400, 0}, {400, 0, 400, 574}, {400, 574, 0, 574}, {0, 574, 0, 0}};
    EXPECT_EQ(lati, attesi);
    ASSERT_EQ(d().testiBordo->numeroElementi(), 1);
    const auto& etichetta = *static_cast<const QuotaOGL*>(d().testiBordo->primo);
    EXPECT_EQ(etichetta.testo, "Area stampabile 200x287 mm");
    EXPECT_EQ(etichetta.layer->nome, "TESTOBORDOANTEPRIMA");
    EXPECT_EQ(etichetta.layer->colore, 0xFF0000u);
    // Text height 2 mm x 2.5 at 1:20 = 10 units; the label half a height above the frame.
    EXPECT_FLOAT_EQ(etichetta.x1, 0.0f);
    // 574 plus half of 10 is 579.
    EXPECT_FLOAT_EQ(etichetta.y1, 579.0f);
    // At 1:25 the same page is 500 x 717 units (717.5 truncated).
    EXPECT_EQ(e().larghezzaPagina(25.0f), 500);
    EXPECT_EQ(e().altezzaPagina(25.0f), 717);
}

TEST_F(PaginaStampa, PageFittingCentresTheDrawingOnThePage) {
    ASSERT_EQ(e().leggiAreaStampa(), 1);
    ASSERT_EQ(e().esegui(), 1);
    e().adattaPagina();
    double xmin, ymin, xmax, ymax;
    d().estensione(&xmin, &ymin, &xmax, &ymax);
    // The page is 400 × 574 units, so its centre is (200, 287).
    EXPECT_NEAR((xmin + xmax) / 2, 200.0, 1.0);
    EXPECT_NEAR((ymin + ymax) / 2, 287.0, 1.0);
    // Turned a quarter clockwise: the wide drawing becomes tall, still centred.
    const double larghezza = xmax - xmin, altezza = ymax - ymin;
    // A changed rotation needs `esegui` to rebuild the drawing before fitting it again.
    l.datiCad->rotazione = 1;
    ASSERT_EQ(e().esegui(), 1);
    e().adattaPagina();
    d().estensione(&xmin, &ymin, &xmax, &ymax);
    EXPECT_NEAR(xmax - xmin, altezza, 1e-3);
    EXPECT_NEAR(ymax - ymin, larghezza, 1e-3);
    EXPECT_NEAR((xmin + xmax) / 2, 200.0, 1.0);
    EXPECT_NEAR((ymin + ymax) / 2, 287.0, 1.0);
}

TEST(MappaPagina, IsotropicWithYUpwardsFromTheLowerLeftCorner) {
    // 200 x 287 mm at 1:20 on a 600 dpi page: window 4000 x 5740 logical units.
    const MappaPagina m(4724, 6779, 4000, 5740);
    EXPECT_EQ(m.x(0), 0);
    // y is flipped: logical 0 is the bottom edge of the device.
    EXPECT_EQ(m.y(0), 6779);
    EXPECT_NEAR(m.x(4000), 4724, 1);
    EXPECT_NEAR(m.y(5740), 0, 5);
    // The same scale in x and y: the smaller ratio.
    const MappaPagina larga(2000, 1000, 1000, 1000);
    EXPECT_EQ(larga.x(1000), 1000);
    EXPECT_EQ(larga.y(1000), 0);
    EXPECT_EQ(larga.lunghezza(5), 5);
    EXPECT_EQ(larga.lunghezza(0), 0);
}

TEST(MappaPagina, SurfaceMapsPointsPensFontsAndKeepsTextsUpright) {
    CartaRegistra carta;
    // 2000 / 1000 and 1000 / 500 both give 2.
    SuperficieMappata s(carta, MappaPagina(2000, 1000, 1000, 500));  // 2 pixels per unit
    s.selezionaPenna(0, 3, 0x112233);
    // A pen 3 units wide is drawn 6 pixels wide.
    EXPECT_EQ(carta.spessore, 6);
    s.spostaA(10, 20);
    s.lineaA(110, 20);
    const auto linee = carta.di("linea");
    ASSERT_EQ(linee.size(), 1u);
    // (10, 20) maps to (20, 1000 − 40 = 960), and (110, 20) to (220, 960).
    EXPECT_EQ(std::vector<int>(linee[0].v, linee[0].v + 4), (std::vector<int>{20, 960, 220, 960}));
    // A circle's rectangle: logical top (the larger y) is the device top.
    s.ellisse(0, 100, 50, 50);
    const auto e = carta.di("ellisse")[0];
    EXPECT_EQ(std::vector<int>(e.v, e.v + 4), (std::vector<int>{0, 900, 100, 800}));
    s.selezionaFont("Arial", 40, 900);
    // Font height 40 units becomes 80 pixels. The inclination passes through unchanged.
    EXPECT_EQ(carta.altezzaFont, 80);
    EXPECT_EQ(carta.inclinazioneFont, 900);
    // The cell height is given back in logical units: 80 pixels / 2.
    EXPECT_EQ(s.altezzaCella(), 40);
    s.testo(100, 100, "Scala");
    const auto testo = carta.di("testo")[0];
    // (100, 100) maps to (200, 1000 − 200 = 800).
    EXPECT_EQ(testo.v[0], 200);
    EXPECT_EQ(testo.v[1], 800);
}

TEST_F(PaginaStampa, PrintSendsOnePagePerCopyAtScale) {
    stampanti.modello.numeroCopie = 3;
    // Set to 1 beforehand, yet each page logs 10.
    fattoreStampa = 1;
    EXPECT_EQ(e().stampaDisegno(), 1);
    // One document and one "fine", with three page-and-factor pairs in between, one per copy.
    const std::vector<std::string> attesi = {"dialogo",  "documento:Print3: Printing", "pagina", "fattore:10",
                                             "pagina",   "fattore:10",                 "pagina", "fattore:10",
                                             "fine"};
    EXPECT_EQ(stampanti.registro, attesi);
    EXPECT_TRUE(stampanti.boxChiuso);
    EXPECT_TRUE(r.boxes.empty());
    // Every page holds the drawing, centred on the 4724 x 6779 pixel page.
    const auto linee = stampanti.cartaUltimo.di("linea");
    ASSERT_FALSE(linee.empty());
    int xmin = 1 << 30, xmax = -(1 << 30);
    for (const auto& op : linee)
        for (int k : {0, 2}) {
            xmin = std::min(xmin, op.v[k]);
            xmax = std::max(xmax, op.v[k]);
        }
    EXPECT_GT(xmin, 0);
    EXPECT_LT(xmax, 4724);
    EXPECT_EQ(linee.size() % 3, 0u);
}

TEST_F(PaginaStampa, PrintGoesToTheChosenPrinterWithoutADefaultOne) {
    stampanti.predefinita = false;  // no default printer: the dialog's choice is printed on
    stampanti.modello.pagina_ = {297, 210, 7016, 4961};
    e().stampaDisegno();
    EXPECT_EQ(stampanti.registro.back(), "fine");
    // The page the dialog's job reports replaces the default one: its first value is the width in
    // millimetres, its last the height in pixels.
    EXPECT_EQ(e().larghezzaStampaMm, 297);
    EXPECT_EQ(e().altezzaStampaPx, 4961);
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(PaginaStampa, AbortStopsAfterThePageAndIsNoError) {
    stampanti.modello.numeroCopie = 3;
    // `interruzioneRichiesta` turns true on page 2 of 3, so two pages go out and the job ends with
    // "interrotto" instead of "fine".
    stampanti.modello.interrompiDopoPagina = 2;
    EXPECT_EQ(e().eseguiStampa(), EsitoStampa::Interrotta);
    EXPECT_EQ(std::count(stampanti.registro.begin(), stampanti.registro.end(), "pagina"), 2);
    EXPECT_EQ(stampanti.registro.back(), "interrotto");
    // The model still interrupts on page 2. An interrupted job must not raise the message the
    // failed-page test expects.
    e().stampaDisegno();
    EXPECT_FALSE(r.mostrata(10333));
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(PaginaStampa, CancelledDialogPrintsNothingAndSaysNothing) {
    stampanti.annulla = true;
    std::vector<std::string> registro;
    FinestraFinta f(&registro);
    e().finestra = &f;
    EXPECT_EQ(e().stampaDisegno(), 1);
    e().finestra = nullptr;
    EXPECT_EQ(stampanti.registro, std::vector<std::string>{"dialogo"});
    EXPECT_TRUE(r.boxes.empty());
    // The window is still fitted and redrawn after the dialog is cancelled.
    EXPECT_EQ(registro, (std::vector<std::string>{"adatta", "ridisegna"}));
}

TEST_F(PaginaStampa, FailedPageSaysImpossibleToPrint) {
    stampanti.modello.numeroCopie = 2;
    // Page 2 of 2 fails to start. The job is abandoned and the abort box is closed.
    stampanti.modello.falliscePagina = 2;
    e().stampaDisegno();
    EXPECT_TRUE(r.mostrata(10333));
    EXPECT_EQ(stampanti.registro.back(), "interrotto");
    EXPECT_TRUE(stampanti.boxChiuso);
}

// The exception is said in Italian: the library's own text ("paper jam") is
// English and was put into the message as it was.
TEST_F(PaginaStampa, ExceptionIsReportedInItalianAndTheWindowEnabledAgain) {
    // Each case pairs what the printer throws with the one message expected, always under key
    // 29900.
    const std::pair<std::function<void()>, std::string> casi[] = {
        {[] { throw std::runtime_error("paper jam"); }, "Errore durante la stampa: errore interno imprevisto"},
        {[] { throw std::bad_alloc(); }, "Errore durante la stampa: memoria insufficiente"},
        {[] { throw std::system_error(ENOSPC, std::generic_category(), "write"); },
         "Errore durante la stampa: " + testoErroreSistema(ENOSPC)},
    };
    for (const auto& [lancia, testo] : casi) {
        SCOPED_TRACE(testo);
        r.boxes.clear();
        stampanti.boxChiuso = false;
        // Thrown on the first page, so no page is drawn.
        stampanti.modello.eccezionePagina = 1;
        stampanti.modello.lancia = lancia;
        EXPECT_EQ(e().eseguiStampa(), EsitoStampa::Eccezione);
        // The abort box is closed even when the job ends in an exception.
        EXPECT_TRUE(stampanti.boxChiuso);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, 29900);
        EXPECT_EQ(r.boxes[0].testo, testo);
    }
    // Restored, because the last case left a `system_error` in the model.
    stampanti.modello.lancia = [] { throw std::runtime_error("paper jam"); };
    r.boxes.clear();
    stampanti.boxChiuso = false;
    e().stampaDisegno();
    // This reaches the producer through `stampaDisegno` rather than `eseguiStampa`.
    EXPECT_FALSE(r.mostrata(10333));  // said once, with its cause
    EXPECT_TRUE(stampanti.boxChiuso);
}

// The producer's window factory handing out recorded windows.
struct Finestre {
    std::vector<std::string> registro;
    FinestraFinta* aperta = nullptr;
    std::function<void(FinestraFinta&)> mentreAperta;
    // `creaFinestra` captures `this`, so a `Finestre` must outlive every window the producer
    // makes. Each new window logs into the one shared `registro`, and `aperta` points at the
    // latest.
    void installa(EsecBase& e) {
        e.creaFinestra = [this](EsecBase&) {
            auto f = std::make_unique<FinestraFinta>(&registro);
            aperta = f.get();
            f->mentreAperta = [this] { mentreAperta(*aperta); };
            return std::unique_ptr<FinestraEsecutivo>(std::move(f));
        };
    }
};

TEST_F(PaginaStampa, PreviewShowsTheWhitePageAndTheFrame) {
    Finestre finestre;
    finestre.installa(e());
    finestre.mentreAperta = [&](FinestraFinta& f) {
        // Preview needs the printer's page, which the fake service provides by default.
        e().anteprima();
        EXPECT_EQ(e().inAnteprima, 1);
        EXPECT_EQ(d().lineeBordo->numeroElementi(), 4);
        f.dispositivo_.ops.clear();
        e().disegna(l.datiCad.get());
        ASSERT_FALSE(f.dispositivo_.ops.empty());
        // The first drawing operation in preview is the white page, from (0, 0) to (400, 574),
        // under the rest.
        const auto& carta = f.dispositivo_.ops.front();
        EXPECT_EQ(carta.tipo, "quadrilatero");
        EXPECT_EQ(carta.colore, 0xFFFFFFu);
        EXPECT_EQ(std::vector<double>(carta.v, carta.v + 5), (std::vector<double>{0, 0, 400, 574, -1}));
        EXPECT_GT(f.dispositivo_.di("linea").size(), 4u);  // the frame and the drawing
        e().fineAnteprima();
        EXPECT_EQ(e().inAnteprima, 0);
        // Leaving preview removes the frame, and the white page is no longer drawn.
        EXPECT_EQ(d().lineeBordo->numeroElementi(), 0);
        f.dispositivo_.ops.clear();
        e().disegna(l.datiCad.get());
        EXPECT_TRUE(f.dispositivo_.di("quadrilatero").empty());
    };
    EXPECT_EQ(EsecBase::vediEsecutivo(&e(), 0), 1);
    // "mostra" from opening, then preview switched on and off, each followed by a fit and a
    // redraw.
    const std::vector<std::string> attesi = {"mostra", "adatta", "anteprima", "ridisegna", "normale", "adatta",
                                             "ridisegna"};
    EXPECT_EQ(finestre.registro, attesi);
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(PaginaStampa, PreviewWithoutAPrinterSaysSoAndChangesNothing) {
    // Without a default printer the preview does not start, leaves no frame and shows message
    // 29901.
    stampanti.predefinita = false;
    ASSERT_EQ(e().esegui(), 1);
    e().anteprima();
    EXPECT_EQ(e().inAnteprima, 0);
    EXPECT_EQ(d().lineeBordo->numeroElementi(), 0);
    EXPECT_TRUE(r.mostrata(29901));
}

TEST_F(PaginaStampa, ClosedWindowLeavesNoDevicePointingAtIt) {
    Finestre finestre;
    finestre.installa(e());
    DispositivoFigureOGL* visto = nullptr;
    finestre.mentreAperta = [&](FinestraFinta& f) {
        // Inside the window, the drawing and its lists draw on the window's recording device.
        visto = d().fdcogl;
        EXPECT_EQ(visto, f.dispositivo());
        EXPECT_EQ(e().finestra, &f);
        EXPECT_EQ(d().listaLinee()->contesto, f.dispositivo());
    };
    const int ridisegni = l.ridisegni;
    EsecBase::vediEsecutivo(&e(), 0);
    EXPECT_NE(visto, nullptr);
    // Once the window is gone, the drawing, the producer and every list have let go of its device.
    EXPECT_EQ(d().fdcogl, nullptr);
    EXPECT_EQ(e().finestra, nullptr);
    for (const GestElemBase* lista : {static_cast<const GestElemBase*>(d().layers),
                                      static_cast<const GestElemBase*>(d().linee), static_cast<const GestElemBase*>(d().quote),
                                      static_cast<const GestElemBase*>(d().cerchi), static_cast<const GestElemBase*>(d().archi),
                                      static_cast<const GestElemBase*>(d().lineeBordo),
                                      static_cast<const GestElemBase*>(d().testiBordo)})
        EXPECT_EQ(lista->contesto, nullptr);
    // Closing the drawing also redraws the calculation window.
    EXPECT_GT(l.ridisegni, ridisegni);
}

TEST_F(PaginaStampa, WithoutResultsTheWindowNeverShows) {
    // Without the results file no window is created, yet `vediEsecutivo` still answers 1 and shows
    // message 10343.
    std::remove((l.cartellaLavoro + "risult.ris").c_str());
    Finestre finestre;
    finestre.installa(e());
    finestre.mentreAperta = [](FinestraFinta&) {};
    EXPECT_EQ(EsecBase::vediEsecutivo(&e(), 0), 1);
    EXPECT_TRUE(finestre.registro.empty());
    EXPECT_TRUE(r.mostrata(10343));
    EXPECT_EQ(d().fdcogl, nullptr);
}

TEST_F(PaginaStampa, LeavingTheDrawingEmptiesIt) {
    ASSERT_EQ(e().esegui(), 1);
    l.modoVista = 2;
    // Leaving the drawing sets the view mode back from 2 to 1 and empties every figure list.
    e().chiudiEsecutivo();
    EXPECT_EQ(l.modoVista, 1);
    EXPECT_EQ(figure(d()), 0);
}

// A plan view of 800 x 600 pixels on the default box of the drawing window.
void vistaPianta(VistaOGL& v) {
    // Box from −1000 to 1000 in x and y, depth ±4000, no rotation, on an 800 × 600 panel.
    v.boxDefault[0] = -1000;
    v.boxDefault[1] = 1000;
    v.boxDefault[2] = -1000;
    v.boxDefault[3] = 1000;
    v.vicino = -4000;
    v.lontano = 4000;
    v.rotazione[0] = v.rotazione[1] = v.rotazione[2] = 0;
    v.ridimensiona(800, 600);
}

TEST(ScenaEsecutivo, CentringAndFittingBringTheDrawingOntoThePanel) {
    struct Caso {
        double xmin, ymin, xmax, ymax;
    };
    // An off-centre box, a small one far from the origin, and a thin one wider than the default
    // box.
    for (const Caso c : {Caso{100, 50, 300, 150}, Caso{-900, 700, -850, 760}, Caso{0, 0, 4000, 10}}) {
        VistaOGL v;
        vistaPianta(v);
        // The extent comes back through the parameters as xmax, ymax, xmin, ymin, in that order.
        // The empty drawing's version further down returns 0.
        const EstensioneScena scena = [c](double& xmax, double& ymax, double& xmin, double& ymin) {
            xmin = c.xmin, ymin = c.ymin, xmax = c.xmax, ymax = c.ymax;
            return 2;
        };
        centraScenaEsecutivo(v, scena);
        BoxPixel b = boxProiettato(v, scena);
        EXPECT_NEAR((b.minX + b.maxX) / 2, 400, 10) << c.xmin;
        EXPECT_NEAR((b.minY + b.maxY) / 2, 300, 10) << c.xmin;
        auto riempimento = [&] {
            const BoxPixel p = boxProiettato(v, scena);
            EXPECT_GE(p.minX, 0);
            EXPECT_LE(p.maxX, 800);
            EXPECT_GE(p.minY, 0);
            EXPECT_LE(p.maxY, 600);
            // 1 means the drawing spans 13/15 of the panel on its tighter side, for example 800 ×
            // 13 / 15 ≈ 693 pixels wide.
            return std::max((p.maxX - p.minX) / (800 * 13.0 / 15), (p.maxY - p.minY) / (600 * 13.0 / 15));
        };
        const double prima = std::max((b.maxX - b.minX) / (800 * 13.0 / 15), (b.maxY - b.minY) / (600 * 13.0 / 15));
        // One fit takes at most 20 steps; a drawing far smaller than the view
        // needs the command again. Each fit brings it closer, never off the panel.
        double riempito = prima;
        // Up to four fits, stopping once within 5% of full. Each fit must get closer than the one
        // before.
        for (int i = 0; i < 4 && std::fabs(riempito - 1.0) > 0.05; ++i) {
            adattaScenaEsecutivo(v, scena);
            EXPECT_FLOAT_EQ(v.frazionePasso, 0.1f);
            centraScenaEsecutivo(v, scena);
            const double dopo = riempimento();
            EXPECT_LT(std::fabs(dopo - 1.0), std::fabs(riempito - 1.0)) << c.xmin;
            riempito = dopo;
        }
        EXPECT_GT(riempito, 0.95) << c.xmin;
        EXPECT_LT(riempito, 1.1) << c.xmin;
    }
}

TEST(ScenaEsecutivo, EmptyDrawingCentresOnTheOrigin) {
    VistaOGL v;
    vistaPianta(v);
    // An offset view, recomputed, so centring has something to undo.
    v.traslazione[0] = 300;
    v.traslazione[1] = -200;
    v.calcolaProiezione();
    const EstensioneScena vuota = [](double&, double&, double&, double&) { return 0; };
    centraScenaEsecutivo(v, vuota);
    PuntoFinestra o;
    // With an extent of 0, centring puts the model's origin at the panel's centre (400, 300).
    ASSERT_TRUE(v.modelloAFinestra(0, 0, 0, o));
    EXPECT_NEAR(o.x, 400, 10);
    EXPECT_NEAR(o.y, 300, 10);
}

// The box of the drawing's own figures (the page frame left out): line
// ends, dimension points, circles and arcs with their radius.
struct Scatola {
    // Starts inverted, so the first point sets every side. A drawing with no figures keeps ±1e9.
    double xmin = 1e9, ymin = 1e9, xmax = -1e9, ymax = -1e9;
    void allarga(double x, double y) {
        xmin = std::min(xmin, x), ymin = std::min(ymin, y), xmax = std::max(xmax, x), ymax = std::max(ymax, y);
    }
};
Scatola scatolaDisegno(Disegno& d) {
    Scatola s;
    for (const ElemBase* x = d.listaLinee()->primo; x != nullptr; x = x->successivo) {
        const auto& f = *static_cast<const LineaOGL*>(x);
        s.allarga(f.x1, f.y1);
        s.allarga(f.x2, f.y2);
    }
    for (const ElemBase* x = d.listaQuote()->primo; x != nullptr; x = x->successivo) {
        const auto& f = *static_cast<const QuotaOGL*>(x);
        s.allarga(f.x1, f.y1);
        s.allarga(f.x2, f.y2);
    }
    for (const ElemBase* x = d.listaCerchi()->primo; x != nullptr; x = x->successivo) {
        const auto& f = *static_cast<const CerchioOGL*>(x);
        // Circles and arcs count with their whole circle's square, not just the arc swept.
        s.allarga(f.xc - f.raggio, f.yc - f.raggio);
        s.allarga(f.xc + f.raggio, f.yc + f.raggio);
    }
    for (const ElemBase* x = d.listaArchi()->primo; x != nullptr; x = x->successivo) {
        const auto& f = *static_cast<const ArcoOGL*>(x);
        s.allarga(f.xc - f.raggio, f.yc - f.raggio);
        s.allarga(f.xc + f.raggio, f.yc + f.raggio);
    }
    return s;
}

// Printer set-up in preview: the preview takes the new page, the drawing
// centred on it with the frame; outside preview the drawing stays in its
// own coordinates (the page is the print's business).
TEST_F(PaginaStampa, PrinterSetUpRegeneratesOnTheNewPage) {
    Finestre finestre;
    finestre.installa(e());
    finestre.mentreAperta = [&](FinestraFinta&) {
        const Scatola propria = scatolaDisegno(d());
        // Outside preview a new page leaves the drawing where it was and draws no frame.
        stampanti.areaPredefinita = {297, 210, 7016, 4961};  // the user turns the page
        EXPECT_EQ(e().impostaStampante(), 1);
        EXPECT_EQ(e().larghezzaStampaMm, 297);
        const Scatola fuori = scatolaDisegno(d());
        EXPECT_DOUBLE_EQ(fuori.xmin, propria.xmin);
        EXPECT_DOUBLE_EQ(fuori.ymax, propria.ymax);
        EXPECT_EQ(d().lineeBordo->numeroElementi(), 0);
        e().anteprima();
        stampanti.areaPredefinita = {200, 287, 4724, 6779};
        // In preview the drawing is rebuilt on the portrait page, 400 × 574 units, with its frame.
        EXPECT_EQ(e().impostaStampante(), 1);
        const Scatola s = scatolaDisegno(d());
        EXPECT_NEAR((s.xmin + s.xmax) / 2, 200.0, 1.0);  // centred on 400 x 574 units
        EXPECT_NEAR((s.ymin + s.ymax) / 2, 287.0, 1.0);
        EXPECT_EQ(d().lineeBordo->numeroElementi(), 4);
    };
    EsecBase::vediEsecutivo(&e(), 0);
    EXPECT_EQ(finestre.registro.back(), "ridisegna");
    EXPECT_TRUE(r.boxes.empty());
}

// In preview every command that changes or uses the layout leaves the
// preview showing what the paper shows: the drawing turned and centred on
// the page as printing places it (inside the printable area, the page
// frame's rectangle), the frame and its label there, the preview's items on.
TEST_F(PaginaStampa, PreviewShowsThePaperAfterEveryCommand) {
    struct Caso {
        const char* comando;
        std::function<void()> esegui;
    };
    const std::string dxf = l.cartellaLavoro + "anteprima.dxf";
    // `casi` are the commands of the menu, each run in preview with the drawing turned a quarter.
    e().scriviConfigurazione = nullptr;  // no program folder here
    const Caso casi[] = {
        {"990 drawing options, turned a quarter",
         [&] {
             e().finestraOpzioniDisegno = [&] {
                 l.datiCad->rotazione = 1;
                 return 1;
             };
             EXPECT_EQ(e().opzioniDisegno(), 1);
         }},
        {"991 print layout, turned a quarter",
         [&] {
             e().finestraRotazioneOrigine = [](DatiCad& c) {
                 c.rotazione = 1;
                 return 1;
             };
             e().rotazioneOrigine();
         }},
        {"992 printer set-up", [&] { EXPECT_EQ(e().impostaStampante(), 1); }},
        {"855 print", [&] { EXPECT_EQ(e().stampaDisegno(), 1); }},
        {"851 DXF",
         [&] {
             l.sceltaSalva = dxf;
             e().esportaDxf();
             EXPECT_TRUE(std::filesystem::exists(dxf));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        // Reset for each case, since the first two cases set the rotation themselves.
        l.datiCad->rotazione = 1;
        Finestre finestre;
        finestre.installa(e());
        Scatola s, propria;
        int bordo = 0, etichette = 0;
        finestre.mentreAperta = [&](FinestraFinta&) {
            propria = scatolaDisegno(d());
            e().anteprima();
            // Cleared after preview starts, so the checks below see only the command's own window
            // calls.
            finestre.registro.clear();
            c.esegui();
            s = scatolaDisegno(d());
            bordo = d().lineeBordo->numeroElementi();
            etichette = d().testiBordo->numeroElementi();
        };
        EsecBase::vediEsecutivo(&e(), 0);
        // Any box shown during a command fails the case.
        for (const auto& b : r.boxes) ADD_FAILURE() << b.chiave << " " << b.testo;
        r.boxes.clear();
        EXPECT_EQ(e().inAnteprima, 1);
        EXPECT_EQ(bordo, 4);
        EXPECT_EQ(etichette, 1);
        const double W = e().larghezzaPagina(l.datiCad->scala), H = e().altezzaPagina(l.datiCad->scala);
        EXPECT_NEAR((s.xmin + s.xmax) / 2, W / 2, 1.0);
        EXPECT_NEAR((s.ymin + s.ymax) / 2, H / 2, 1.0);
        EXPECT_GT(s.xmin, 0.0);
        EXPECT_GT(s.ymin, 0.0);
        EXPECT_LT(s.xmax, W);
        EXPECT_LT(s.ymax, H);
        // Turned a quarter: the section's width is now its height on the page.
        EXPECT_NEAR(s.xmax - s.xmin, propria.ymax - propria.ymin, 1e-3);
        EXPECT_NEAR(s.ymax - s.ymin, propria.xmax - propria.xmin, 1e-3);
        // The window still shows the preview, with its items.
        const auto ultimo = std::find_if(finestre.registro.rbegin(), finestre.registro.rend(),
                                         [](const std::string& x) { return x == "anteprima" || x == "normale"; });
        // Either the command never switched preview on or off, or its last switch was back to
        // preview.
        EXPECT_TRUE(ultimo == finestre.registro.rend() || *ultimo == "anteprima");
        EXPECT_EQ(finestre.registro.back(), "ridisegna");
    }
}

// After printing outside preview the window shows the section as before,
// not the drawing turned onto the page.
TEST_F(PaginaStampa, PrintOutsidePreviewLeavesTheDrawingAsShown) {
    l.datiCad->rotazione = 1;
    Finestre finestre;
    finestre.installa(e());
    Scatola prima, dopo;
    finestre.mentreAperta = [&](FinestraFinta&) {
        prima = scatolaDisegno(d());
        EXPECT_EQ(e().stampaDisegno(), 1);
        dopo = scatolaDisegno(d());
    };
    EsecBase::vediEsecutivo(&e(), 0);
    // Printing did draw pages, yet the drawing on screen kept its extents and did not enter
    // preview.
    EXPECT_EQ(stampanti.cartaUltimo.ops.empty(), false);
    EXPECT_DOUBLE_EQ(dopo.xmin, prima.xmin);
    EXPECT_DOUBLE_EQ(dopo.ymin, prima.ymin);
    EXPECT_DOUBLE_EQ(dopo.xmax, prima.xmax);
    EXPECT_DOUBLE_EQ(dopo.ymax, prima.ymax);
    EXPECT_EQ(e().inAnteprima, 0);
}

TEST_F(PaginaStampa, CancelledDxfDialogWritesNothing) {
    // `sceltaSalva` is empty here, so the save dialog reads as cancelled: no file is written and
    // no box is shown.
    e().esportaDxf();
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(l.cartellaLavoro + l.nomeLavoro + ".dxf"));
}

}  // namespace
