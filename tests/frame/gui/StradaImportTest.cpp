#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foundations/Cp1252.h"
#include "foundations/Globali.h"
#include "foundations/TipiAcciaio.h"
#include "frame/CommonQvoDrv.h"
#include "frame/Quarvo2Base.h"
#include "materials/DatiMate2.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/ImportSoll.h"
#include "model/gui/TDlgImportSoll.h"
#include "model/gui/TDlgSollec2.h"
#include "platform/gui/GrigliaStringhe.h"
#include "platform/gui/GruppoRadio.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/ProgettoDosProva.h"
#include "tests/support/SegniProva.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChiaveNonDos = 20158;
constexpr int kChiaveFerriNonValidi = 21610;
constexpr int kChiaveVerticiNonValidi = 29410;

// The main window with the real loads editor; its open dialog answers with
// the files the test queued.
class FinestraImport : public FinestraProva {
  public:
    int apriEditore(EditoreDati quale) override {
        if (quale == EditoreDati::Sollecitazioni) return TQuarvo2::apriEditore(quale);
        return FinestraProva::apriEditore(quale);
    }
    bool dialogoApri(const RichiestaFile& r, std::string& scelto) override {
        richieste.push_back(r);
        if (file.empty()) return false;
        scelto = file.front();
        file.pop_front();
        return !scelto.empty();
    }
    std::deque<std::string> file;
    std::vector<RichiestaFile> richieste;
};

// The job as a later session reads it from its data file.
struct LavoroLetto {
    explicit LavoroLetto(const std::string& fileLavoro) {
        q.fileLavoro = fileLavoro;
        q.nomeLavoro = fs::path(fileLavoro).stem().string();
        q.cartellaLavoro = fs::path(fileLavoro).replace_extension(".lav").string() + "/";
        q.creaOggettiLavoro();
        q.inizializzaLavoro();
        letto = q.caricaLavoro();
    }
    Quarvo2Base q;
    int letto = 0;
};

// Runs the editor's import of a file (text or combination file), the
// settings as they stand or as `imposta` sets them, and closes the editor
// with OK; false when the editor did not open.
bool importaNellEditore(FinestraImport& w, const std::string& file, bool csp,
                        std::function<void(TDlgImportSoll&)> imposta = {}) {
    w.file.push_back(file);
    bool aperto = false;
    nelModale([&] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aperto = true;
        nelModale([imposta] {
            auto* s = dynamic_cast<TDlgImportSoll*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            if (imposta) imposta(*s);
            s->ButtonOk->click();
        });
        (csp ? d->ButtonImportDaCombi : d->ButtonImpDaFile)->click();
        d->ButtonOk->click();
    });
    w.premi("MnDatiSoll");
    return aperto;
}

TEST(StradaImport, LoadsImportedByTheEditorsButtonAreSavedWithTheJob) {
    TestCartella t;
    MetodoSalvato m;
    RisponditoreTest r;
    ImpostaUnita u(kUnitaTecniche);
    metodoCalcolo = 1;
    std::ofstream(t.file("carichi.txt"), std::ios::binary) << "9.81;1 0.5 0 0 0\r\n-19.62 0 0 4 5 6";
    {
        FinestraImport w;
        w.avvia();
        ASSERT_TRUE(importaNellEditore(w, t.file("carichi.txt"), false, [](TDlgImportSoll& s) {
            s.RadioGroupFor->impostaIndice(UnitaForzaImport::KN);
        }));
        EXPECT_TRUE(r.boxes.empty());
        EXPECT_EQ(w.modificato, 1);
        EXPECT_EQ(w.cartellaImport, t.percorso());
        ASSERT_EQ(w.sollSlu->numComb, 2);
        w.percorsoSalva = t.file("trave.qvo");
        w.premi("MnFileSave");
        EXPECT_EQ(w.modificato, 0);
    }
    LavoroLetto l(t.file("trave.qvo"));
    ASSERT_EQ(l.letto, 1);
    const DatiSoll& s = *l.q.sollSlu;
    ASSERT_EQ(s.numComb, 2);
    EXPECT_DOUBLE_EQ(s.n[0], 1000.0);          // 9.81 kN
    EXPECT_DOUBLE_EQ(s.mx[0], -1000.0 / 9.81);  // the grid's Mx is the stored one with its sign turned
    EXPECT_DOUBLE_EQ(s.my[0], 500.0 / 9.81);
    EXPECT_DOUBLE_EQ(s.n[1], -2000.0);
    EXPECT_DOUBLE_EQ(s.tx[1], 4000.0 / 9.81);
    EXPECT_DOUBLE_EQ(s.mt[1], 6000.0 / 9.81);
    // The settings are kept for the next import.
    EXPECT_EQ(leggiImpostazioniImportSoll(t.percorso(), kUnitaTecniche).unitaForze, UnitaForzaImport::KN);
}

// A row whose values would not stand one per column (a word or an empty cell
// between them, digits other than 0-9, a count other than the file's) is
// refused by both imports of the editor naming the line and what stands
// there, and the job's loads stay as they were; rows with labels around
// their values and headings are read into their columns, and saved.
TEST(StradaImport, ARowWhoseValuesWouldLeaveTheirColumnsIsRefusedAndTheLoadsStay) {
    TestCartella t;
    MetodoSalvato m;
    ImpostaUnita u(kUnitaTecniche);
    metodoCalcolo = 1;
    const struct {
        const char* riga;
        const char* detto;  // the start of the box, after "Riga n del file: "
    } casi[] = {
        {"12;;3;4;5;6", "c'\xE8 una cella vuota"},
        {"12\t\t3\t4\t5\t6", "c'\xE8 una cella vuota"},
        {"12 n/a 3 4 5 6", "tra i valori c'\xE8 'n/a'"},
        {"12 x 3 4 5 6", "tra i valori c'\xE8 'x'"},
        {"12 \xE2\x80\x94 3 4 5 6", "tra i valori c'\xE8 '\x97'"},
        {"12 ? 3 4 5 6", "tra i valori c'\xE8 '?'"},
        {"\xEF\xBC\x91\xEF\xBC\x92 2 3 4 5 6", "'[U+FF11][U+FF12]' \xE8 scritto con cifre diverse da 0-9"},
        {"12 3 4 5 6 7 8", "7 valori"},
        {"12 3 4 5 6", "5 valori"},
    };
    FinestraImport w;
    w.avvia();
    for (bool csp : {false, true})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.riga) + (csp ? " csp" : " txt"));
            RisponditoreTest r;
            const std::string file = t.file(csp ? "carichi.csp" : "carichi.txt");
            std::ofstream(file, std::ios::binary)
                << (csp ? "6\n2\n" : "") << "1 2 3 4 5 6\r\n" << c.riga << "\r\n";
            ASSERT_TRUE(importaNellEditore(w, file, csp));
            ASSERT_EQ(r.boxes.size(), 1u);
            const std::string riga = csp ? "Riga 4 del file: " : "Riga 2 del file: ";
            EXPECT_EQ(r.boxes[0].testo.rfind(riga + c.detto, 0), 0u) << r.boxes[0].testo;
            EXPECT_NE(r.boxes[0].testo.find("Nessuna combinazione \xE8 stata importata"), std::string::npos);
            EXPECT_EQ(w.sollSlu->numComb, 0);
            EXPECT_EQ(w.modificato, 0);
        }
    RisponditoreTest r;
    // Headings are no combinations (they were kept as combinations of zeros).
    std::ofstream(t.file("carichi.txt"), std::ios::binary)
        << "Comb N Mx My Tx Ty Mt\r\n=====\r\nComb;1;2;3;4;5;6\r\n7 8 9 10 11 12 kN\r\n";
    const auto kgMetri = [](TDlgImportSoll& s) {
        s.RadioGroupFor->impostaIndice(UnitaForzaImport::Kg);
        s.RadioGroupLun->impostaIndice(UnitaLunghezzaImport::M);
    };
    ASSERT_TRUE(importaNellEditore(w, t.file("carichi.txt"), false, kgMetri));
    std::ofstream(t.file("carichi.csp"), std::ios::binary) << "6\n1\nSLU;13;14;15;16;17;18\n";
    ASSERT_TRUE(importaNellEditore(w, t.file("carichi.csp"), true, kgMetri));
    EXPECT_TRUE(r.boxes.empty());
    w.percorsoSalva = t.file("trave.qvo");
    w.premi("MnFileSave");
    LavoroLetto l(t.file("trave.qvo"));
    ASSERT_EQ(l.letto, 1);
    const DatiSoll& s = *l.q.sollSlu;
    ASSERT_EQ(s.numComb, 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double primo = 1 + 6 * k;  // each row's N; the rest follow in order
        EXPECT_DOUBLE_EQ(s.n[k], primo);
        EXPECT_DOUBLE_EQ(s.mx[k], -(primo + 1));  // the grid's Mx is the stored one with its sign turned
        EXPECT_DOUBLE_EQ(s.my[k], primo + 2);
        EXPECT_DOUBLE_EQ(s.tx[k], primo + 3);
        EXPECT_DOUBLE_EQ(s.ty[k], primo + 4);
        EXPECT_DOUBLE_EQ(s.mt[k], primo + 5);
    }
}

// The job saved as a new file, and its first ultimate combination as a later
// session reads it (every quantity rounded to 1e-9: the grid shows them in t).
std::array<double, 6> primaCombinazioneSalvata(FinestraImport& w, const TestCartella& t) {
    static int salvati = 0;
    const std::string lavoro = t.file("trave" + std::to_string(++salvati) + ".qvo");
    w.percorsoSalva = lavoro;
    w.premi("MnFileSave");
    EXPECT_EQ(w.fileLavoro, lavoro);
    LavoroLetto l(lavoro);
    const DatiSoll& s = *l.q.sollSlu;
    EXPECT_EQ(l.letto, 1);
    EXPECT_EQ(s.numComb, 1);
    if (l.letto != 1 || s.numComb != 1) return {};
    std::array<double, 6> q{s.n[0], s.mx[0], s.my[0], s.tx[0], s.ty[0], s.mt[0]};
    for (double& v : q) v = std::round(v * 1e9) / 1e9;
    return q;
}

void kgMetri(TDlgImportSoll& s) {
    s.RadioGroupFor->impostaIndice(UnitaForzaImport::Kg);
    s.RadioGroupLun->impostaIndice(UnitaLunghezzaImport::M);
}

// A job in technical units, the loads' method of the ultimate limit states.
struct StradaImportSegni : ::testing::Test {
    StradaImportSegni() { metodoCalcolo = 1; }
    TestCartella t;
    MetodoSalvato m;
    ImpostaUnita u{kUnitaTecniche};
};

// A sign written with a typographic dash in a text or a combination file is
// the minus, or the file is refused naming the character and quoting its
// line as it stands; nothing is imported then. What is read is what the
// saved job holds.
TEST_F(StradaImportSegni, ATypographicMinusIsReadAsTheMinusOrTheFileIsRefusedNamingIt) {
    const std::string riga = "~80 3 ~4 5 6 7";
    for (const SegnoProva& segno : kSegniProva)
        for (bool csp : {false, true}) {
            SCOPED_TRACE(std::string(segno.segno) + (csp ? " csp" : " txt"));
            RisponditoreTest r;
            FinestraImport w;
            w.avvia();
            w.premi("ToolButtonNew");  // not the job the last case saved
            const std::string file = t.file(csp ? "carichi.csp" : "carichi.txt");
            std::ofstream(file, std::ios::binary) << (csp ? "6\r\n1\r\n" : "") << conSegno(riga, segno.segno) << "\r\n";
            ASSERT_TRUE(importaNellEditore(w, file, csp, kgMetri));
            if (segno.meno) {
                EXPECT_TRUE(r.boxes.empty());
                // The grid's Mx is the stored one with its sign turned.
                EXPECT_EQ(primaCombinazioneSalvata(w, t),
                          (std::array<double, 6>{-80, -3, -4, 5, 6, 7}));
                continue;
            }
            ASSERT_EQ(r.boxes.size(), 1u);
            const std::string detto = utf8DaCp1252(r.boxes[0].testo);
            const std::string inizio = std::string(csp ? "Riga 3 del file: " : "Riga 1 del file: ") + segno.nominato +
                                       " accanto a un numero non \u00E8 un segno meno";
            EXPECT_EQ(detto.rfind(inizio, 0), 0u) << detto;
            EXPECT_NE(detto.find("Testo della riga: \"" + conSegno(riga, segno.mostrato) + "\""), std::string::npos)
                << detto;
            EXPECT_EQ(w.sollSlu->numComb, 0);
        }
}

// Opens Dati > Sollecitazioni, clicks the N cell of the first combination,
// types the text there as key events (an input method's, for characters no
// key has) and presses OK; a refused OK is followed by Cancel.
void digitaNellaGriglia(FinestraImport& w, const std::string& utf8) {
    nelModale([utf8] {
        auto* d = dynamic_cast<TDlgSollec2*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        GrigliaStringhe* g = d->Griglia[0];
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        // The click lands on what stands at the cell, as a user's does, and
        // makes it current; each key goes where the focus then is, as the
        // keyboard's do (the first one opens the cell, which takes the next).
        const QPoint punto = g->visualRect(g->model()->index(0, 1)).center();
        QWidget* sotto = g->viewport()->childAt(punto);
        if (sotto == nullptr) sotto = g->viewport();
        QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(g->viewport(), punto));
        // The keys go to the cell the click gave the dialog's focus, read
        // once it has it: the dialog's own focus, which needs no active
        // window (the application's focus widget is none until the display
        // gives the dialog the keyboard, late on a loaded machine).
        QWidget* cella = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                cella = d->focusWidget();
                return cella != nullptr && (cella == g || g->isAncestorOf(cella));
            },
            kAttesaModaleMs))
            << "the click on the cell gave the focus to "
            << (cella != nullptr ? cella->metaObject()->className() : "nothing");
        for (const QChar c : QString::fromUtf8(utf8.c_str())) {
            cella = d->focusWidget();
            ASSERT_NE(cella, nullptr);
            const int tasto = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown;
            QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, QString(c));
            QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, QString(c));
            QApplication::sendEvent(cella, &premuto);
            QApplication::sendEvent(cella, &rilasciato);
        }
        QTest::mouseClick(d->ButtonOk, Qt::LeftButton);
        if (d->isVisible()) d->ButtonCancel->click();
    });
    w.premi("MnDatiSoll");
}

// A value typed into the loads grid with a typographic minus is read as the
// same value with '-', or refused naming the character and quoting the cell
// as typed; the saved job holds what was read.
TEST_F(StradaImportSegni, ATypographicMinusTypedInTheGridIsTheMinusOrIsRefusedNamingIt) {
    double conTrattino = 0.0;
    {
        RisponditoreTest r;
        FinestraImport w;
        w.avvia();
        w.premi("ToolButtonNew");
        digitaNellaGriglia(w, "-5");
        ASSERT_TRUE(r.boxes.empty());
        conTrattino = primaCombinazioneSalvata(w, t)[0];
        ASSERT_LT(conTrattino, 0.0);
    }
    for (const SegnoProva& segno : kSegniProva) {
        SCOPED_TRACE(segno.segno);
        RisponditoreTest r;
        FinestraImport w;
        w.avvia();
        w.premi("ToolButtonNew");
        digitaNellaGriglia(w, conSegno("~5", segno.segno));
        if (segno.meno) {
            EXPECT_TRUE(r.boxes.empty());
            EXPECT_EQ(primaCombinazioneSalvata(w, t)[0], conTrattino);
            continue;
        }
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(utf8DaCp1252(r.boxes[0].testo), std::string("La combinazione 1 contiene nella colonna Ng ") +
                                                      segno.nominato + " accanto al numero (\"" +
                                                      conSegno("~5", segno.mostrato) +
                                                      "\"), che non \u00E8 un segno meno n\u00E9 una cifra: "
                                                      "scrivere il segno meno '-' o togliere il carattere.");
        EXPECT_EQ(w.sollSlu->numComb, 0);
    }
}

// A load file saved as UTF-8 (with or without its mark), as UTF-16 with its
// mark (a spreadsheet's "Unicode text") or as Windows-1252 is read as the
// same text: its values are imported, and a refusal quotes its characters as
// written. A UTF-32 file is refused naming its encoding.
TEST_F(StradaImportSegni, ALoadFileInAnyTextEncodingIsReadAndQuotedAsWritten) {
    const std::string buono = "Carichi gi\u00E0 combinati: SLU \u00B0C\r\n\u201380 3 4 5 6 7\r\n";
    const std::string cattivo = "N Mx My Tx Ty Mt\r\n1 2 3 4 5 6\r\n12 \u2014 3 4 5 6\r\n";
    const struct {
        const char* nome;
        std::function<std::string(const std::string&)> scrivi;
    } codifiche[] = {
        {"UTF-8", [](const std::string& s) { return s; }},
        {"UTF-8 BOM", [](const std::string& s) { return "\xEF\xBB\xBF" + s; }},
        {"UTF-16 LE", [](const std::string& s) { return inUtf16(s, false); }},
        {"UTF-16 BE", [](const std::string& s) { return inUtf16(s, true); }},
        {"Windows-1252", [](const std::string& s) { return cp1252DaUtf8(s); }},
    };
    for (const auto& c : codifiche) {
        SCOPED_TRACE(c.nome);
        RisponditoreTest r;
        FinestraImport w;
        w.avvia();
        w.premi("ToolButtonNew");
        std::ofstream(t.file("cattivo.txt"), std::ios::binary) << c.scrivi(cattivo);
        ASSERT_TRUE(importaNellEditore(w, t.file("cattivo.txt"), false, kgMetri));
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(utf8DaCp1252(r.boxes[0].testo).rfind("Riga 3 del file: tra i valori c'\u00E8 '\u2014', che non", 0), 0u)
            << utf8DaCp1252(r.boxes[0].testo);
        EXPECT_NE(utf8DaCp1252(r.boxes[0].testo).find("Testo della riga: \"12 \u2014 3 4 5 6\""), std::string::npos);
        EXPECT_EQ(w.sollSlu->numComb, 0);
        r.boxes.clear();
        std::ofstream(t.file("buono.txt"), std::ios::binary) << c.scrivi(buono);
        ASSERT_TRUE(importaNellEditore(w, t.file("buono.txt"), false, kgMetri));
        EXPECT_TRUE(r.boxes.empty()) << (r.boxes.empty() ? "" : utf8DaCp1252(r.boxes[0].testo));
        EXPECT_EQ(primaCombinazioneSalvata(w, t), (std::array<double, 6>{-80, -3, 4, 5, 6, 7}));
    }
    RisponditoreTest r;
    FinestraImport w;
    w.avvia();
    w.premi("ToolButtonNew");
    std::ofstream(t.file("utf32.txt"), std::ios::binary) << std::string("\xFF\xFE\0\0" "1\0\0\0", 8);
    ASSERT_TRUE(importaNellEditore(w, t.file("utf32.txt"), false, kgMetri));
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_NE(utf8DaCp1252(r.boxes[0].testo).find("\u00E8 scritto in UTF-32"), std::string::npos)
        << utf8DaCp1252(r.boxes[0].testo);
    EXPECT_EQ(w.sollSlu->numComb, 0);
}

std::string fileCaso(const std::string& nome) {
    std::ifstream in(std::string(QUARVO_DATI_MODEL) + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A load file whose line holds a character beside a number that is neither a
// sign nor a separator, imported by the editor's two buttons as a user saved
// it: refused with one box naming the character and the line, and the saved
// job holds no combination. Before, "(80000) 3 4 5 6 7" gave N +80000 (a
// tension became a compression), a soft hyphen before 12 was passed over,
// and a NUL behind a byte-order mark read "4\0 5" as 4 and 5.
TEST_F(StradaImportSegni, ACharacterBesideANumberRefusesTheFileAtEitherImportButton) {
    const struct {
        const char* file;
        const char* detto;  // UTF-8
    } casi[] = {
        {"loads-accounting-parentheses-sign-lost.txt", "il carattere '(' (U+0028) accanto a un numero"},
        {"loads-cp1252-soft-hyphen-dropped.txt", "il carattere '\u00AD' (U+00AD) accanto a un numero"},
        {"loads-bom-with-nul-accepted.txt", "contiene caratteri nulli"},
    };
    for (const auto& c : casi)
        for (const bool csp : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (csp ? " csp" : " txt"));
            RisponditoreTest r;
            FinestraImport w;
            w.avvia();
            w.premi("ToolButtonNew");
            std::string byte = fileCaso(c.file);
            ASSERT_FALSE(byte.empty());
            // The combination file: the count of numbers and of rows before the row.
            if (csp) {
                const bool bom = byte.rfind("\xEF\xBB\xBF", 0) == 0;
                byte.insert(bom ? 3 : 0, "6\r\n1\r\n");
            }
            const std::string file = t.file(csp ? "carichi.csp" : "carichi.txt");
            std::ofstream(file, std::ios::binary) << byte;
            ASSERT_TRUE(importaNellEditore(w, file, csp, kgMetri));
            ASSERT_EQ(r.boxes.size(), 1u);
            const std::string detto = utf8DaCp1252(r.boxes[0].testo);
            EXPECT_NE(detto.find(c.detto), std::string::npos) << detto;
            EXPECT_EQ(w.sollSlu->numComb, 0);
            w.percorsoSalva = t.file("rifiutato.qvo");
            w.premi("MnFileSave");
            LavoroLetto l(t.file("rifiutato.qvo"));
            ASSERT_EQ(l.letto, 1);
            EXPECT_EQ(l.q.sollSlu->numComb, 0);
        }
}

struct ImportDos : ::testing::Test {
    ImportDos() {
        fs::create_directories(t.file("OLD/LAVORI"));
        progetto = t.file("OLD/LAVORI/TRAVE.QVO");
    }
    TestCartella t;
    RisponditoreTest r;
    ImpostaUnita u{kUnitaTecniche};
    ProgettoDosProva prova;
    std::string progetto;
};

TEST_F(ImportDos, AProjectBecomesANewUntitledModifiedJobThatSavesAndReadsBack) {
    prova.scrivi(progetto);
    ConfigDosProva().scrivi(t.file("OLD/DATI_CFG.QVO"));
    {
        FinestraImport w;
        w.avvia();
        w.file.push_back(progetto);
        w.premi("MnUtilImportVerPre");
        EXPECT_TRUE(r.boxes.empty());
        ASSERT_EQ(w.richieste.size(), 1u);
        EXPECT_EQ(w.richieste[0].titolo, "Importa sezione DOS");
        EXPECT_EQ(w.richieste[0].descrizione, "File Quarvo");
        EXPECT_EQ(w.richieste[0].estensione, ".qvo");
        EXPECT_TRUE(w.eSenzanome());
        EXPECT_EQ(w.modificato, 1);
        EXPECT_EQ(w.lavoroPresente, 1);
        EXPECT_EQ(w.comandi->cartellaImportDos, t.file("OLD/LAVORI/"));
        const Materiale* m = w.materialeLavoro();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Rck, 300.0);
        EXPECT_EQ(m->tipoAcciaioBarr, kFeB44k);
        EXPECT_EQ(m->GDiverso, 0);
        EXPECT_EQ(m->poisson, 0.2);  // recomputed from the code
        w.percorsoSalva = t.file("dos.qvo");
        w.premi("MnFileSave");
        EXPECT_EQ(w.modificato, 0);
    }
    LavoroLetto l(t.file("dos.qvo"));
    ASSERT_EQ(l.letto, 1);
    const Quarvo2Base& q = l.q;
    ASSERT_EQ(q.ferri->numFerri, 3);
    EXPECT_EQ(q.ferri->posizioni[2], (PuntoSez{0.0, 20.0}));
    EXPECT_EQ(q.ferri->aree[0], 3.14);
    EXPECT_EQ(q.formaSez->numVertici, 5);
    EXPECT_EQ(q.formaSez->base, 30.0);
    EXPECT_EQ(q.formaSez->spesMin, 10.0);  // 0 in the DOS file
    ASSERT_EQ(q.sollSlu->numComb, 2);
    EXPECT_EQ(q.sollSlu->mt[0], 50.0);
    EXPECT_EQ(q.sollSlu->n[1], -3000.0);
    EXPECT_EQ(q.sollRare->numComb, 1);
    ASSERT_EQ(q.sollFreq->numComb, 2);
    EXPECT_EQ(q.sollFreq->my[1], 9000.0);
    EXPECT_EQ(q.sollQPerm->numComb, 0);
    EXPECT_EQ(q.datiOpzioni->elemCostr, 0);
    EXPECT_EQ(q.datiOpzioni->posSez, 1);
    EXPECT_EQ(q.datiOpzioni->carConc, 1);
    EXPECT_EQ(q.datiOpzioni->sollNote, 1);
    EXPECT_EQ(q.datiOpzioni->flagEccAgg, 1);
    EXPECT_EQ(q.datiOpzioni->ambiente, 2);
    EXPECT_EQ(q.datiOpzioni->rappMNLim, 500.0);
    EXPECT_EQ(q.datiArma->numDiametri, 3);
    EXPECT_EQ(q.datiArma->diametri[1], 16.0);
    EXPECT_EQ(q.datiArma->copriferro, 3.0);
    EXPECT_EQ(q.datiArma->distMinBarreStrati, 2.5);  // as between bars side by side
    EXPECT_EQ(q.datiArma->spessMinStaffe, 15.0);
}

// A project holding rules and a material beyond what their windows take,
// and a bar beyond the bounds of a section: the rules and the material take
// their defaults, named with their ranges in one message, and the bar is
// named in another; the calculation then refuses the bar naming it. Before,
// all of them entered the new job without a word.
TEST_F(ImportDos, ValuesNoWindowTakesAreNamedAndTakeTheirDefaults) {
    prova.copriferro = 60.0;
    prova.diamStaffe = 200.0;
    prova.valoriMateriale[4] = 50.0;  // gammaC
    prova.ferri[0][0] = 10000.1;
    prova.scrivi(progetto);
    ConfigDosProva().scrivi(t.file("OLD/DATI_CFG.QVO"));
    FinestraImport w;
    w.avvia();
    w.file.push_back(progetto);
    w.premi("MnUtilImportVerPre");
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[0].chiave, 29503);
    const std::string& campi = r.boxes[0].testo;
    for (const std::string& parte : {progetto, std::string("Copriferro (0 - 50 cm)"), std::string("Diametro staffe (4 - 100 mm)"),
                                    "'" + w.datiMate->nomeMateriale + "': GammaC (1 - 3)"})
        EXPECT_NE(campi.find(parte), std::string::npos) << parte << "\n" << campi;
    EXPECT_EQ(r.boxes[1].chiave, 32266);
    EXPECT_NE(r.boxes[1].testo.find(progetto + " contiene dati oltre i limiti di una sezione: barra n. 1 (x = 10000.1 cm"),
              std::string::npos)
        << r.boxes[1].testo;
    const ValoriArma predefinite;
    EXPECT_EQ(w.datiArma->copriferro, predefinite.copriferro);
    EXPECT_EQ(w.datiArma->diamStaffe, predefinite.diamStaffe);
    EXPECT_EQ(w.datiArma->diamReggiStaffe, 12.0);  // within its range, as the project gave it
    EXPECT_EQ(w.materialeLavoro()->gammaC, 1.5);
    EXPECT_EQ(w.ferri->posizioni[0].x, 10000.1);  // kept, to be mended
}

TEST_F(ImportDos, WithoutTheConfigurationTheProjectIsReadAndTheUserTold) {
    prova.scrivi(progetto);
    FinestraImport w;
    w.avvia();
    w.file.push_back(progetto);
    w.premi("MnUtilImportVerPre");
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, kChiaveNonDos);
    EXPECT_EQ(w.ferri->numFerri, 3);
    EXPECT_EQ(w.datiOpzioni->sollNote, DatiOpzioni::predefiniti().sollNote);
    EXPECT_TRUE(w.eSenzanome());
    EXPECT_EQ(w.modificato, 1);
}

// A refused file leaves the job the user had: its name, data and state.
TEST_F(ImportDos, ARefusedFileLeavesTheCurrentJobAsItWas) {
    struct Caso {
        const char* nome;
        void (*guasta)(ProgettoDosProva&);
        int chiave;
    };
    const Caso casi[] = {
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.contoFerri = 1001; }, kChiaveFerriNonValidi},
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.contoSoll[1] = -1; }, 21611},
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.marcatore = 5.0f; }, kChiaveNonDos},
        {"DATI_CFG.QVO", [](ProgettoDosProva&) {}, kChiaveNonDos},
        // Numbers the job's own reader refuses: imported, the job could be
        // saved but never opened again.
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.ferri[1][2] = std::nan(""); }, kChiaveValoreNonFinito},
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.vertici[2][1] = HUGE_VAL; }, kChiaveValoreNonFinito},
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.slu[1][4] = -HUGE_VAL; }, kChiaveValoreNonFinito},
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.G = std::nan(""); }, kChiaveValoreNonFinito},
        // An outline beyond the bound of the job file's, refused as that reader refuses it.
        {"TRAVE.QVO", [](ProgettoDosProva& p) { p.vertici[3][0] = 1e14; }, 30784},
        // More sides than vertices, each count in its range.
        {"TRAVE.QVO", [](ProgettoDosProva& p) {
             p.numLati = 104;
             p.vertici.clear();
         }, kChiaveVerticiNonValidi},
    };
    ConfigDosProva().scrivi(t.file("OLD/Dati_cfg.qvo"));
    FinestraImport w;
    w.avvia();
    w.percorsoSalva = t.file("mia.qvo");
    w.premi("MnFileSave");
    datiLavoroNuovo(w);
    const std::string lavoro = w.fileLavoro;
    for (const Caso& c : casi) {
        RisponditoreTest r2;
        r2.risposte.push_back(Id::No);  // do not save the changes
        ProgettoDosProva guasto;
        c.guasta(guasto);
        const std::string file = t.file(std::string("OLD/LAVORI/") + c.nome);
        guasto.scrivi(file);
        w.file.push_back(file);
        w.premi("MnUtilImportVerPre");
        ASSERT_EQ(r2.boxes.size(), 2u) << c.nome;
        EXPECT_EQ(r2.boxes[1].chiave, c.chiave) << c.nome;
        EXPECT_EQ(w.fileLavoro, lavoro);
        EXPECT_EQ(w.modificato, 1);
        EXPECT_EQ(w.ferri->numFerri, 4);
        EXPECT_EQ(w.sollSlu->n[0], 20000.0);
        EXPECT_EQ(w.sollSlu->numComb, 1);
        EXPECT_EQ(w.formaSez->base, 30.0);
    }
    // Each dialog starts in the folder of the project chosen before.
    ASSERT_EQ(w.richieste.size(), std::size(casi));
    EXPECT_EQ(w.richieste[0].cartella, w.cartellaProgramma);
    EXPECT_EQ(w.richieste[3].cartella, t.file("OLD/LAVORI/"));
}

// A DOS configuration holding a number that is not finite refuses the
// import with its message; the job in use stays as it was.
TEST_F(ImportDos, AConfigurationWithANaNIsRefusedAndTheJobStays) {
    prova.scrivi(progetto);
    ConfigDosProva config;
    config.rappMNLim = std::nan("");
    config.scrivi(t.file("OLD/DATI_CFG.QVO"));
    FinestraImport w;
    w.avvia();
    datiLavoroNuovo(w);
    const std::string lavoro = w.fileLavoro;
    r.risposte.push_back(Id::No);
    w.file.push_back(progetto);
    w.premi("MnUtilImportVerPre");
    ASSERT_EQ(r.boxes.size(), 2u);
    EXPECT_EQ(r.boxes[1].chiave, kChiaveValoreNonFinito);
    EXPECT_NE(r.boxes[1].testo.find("DATI_CFG.QVO"), std::string::npos) << r.boxes[1].testo;
    EXPECT_EQ(w.fileLavoro, lavoro);
    EXPECT_EQ(w.ferri->numFerri, 4);
}

TEST_F(ImportDos, CancelAtTheSaveQuestionOrInTheFileDialogChangesNothing) {
    prova.scrivi(progetto);
    FinestraImport w;
    w.avvia();
    datiLavoroNuovo(w);
    r.risposte.push_back(Id::Cancel);
    w.file.push_back(progetto);
    w.premi("MnUtilImportVerPre");
    EXPECT_TRUE(w.richieste.empty());
    EXPECT_EQ(w.ferri->numFerri, 4);
    r.risposte.push_back(Id::No);
    w.file.clear();
    w.premi("MnUtilImportVerPre");
    EXPECT_EQ(w.richieste.size(), 1u);
    EXPECT_EQ(w.ferri->numFerri, 4);
}

}  // namespace
