// Every numeric field of every dialog refuses, on OK, text that is not a
// number and a number outside the field's range: the box names the field and
// says why, the focus goes back into the field and the dialog stays open. The
// same dialog with every field as it was shown then closes without a box, so
// the refusal was the field's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundations/Cp1252.h"
#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/LimitiSezione.h"
#include "foundations/Normativa.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/TDlgSelectPos2DNew.h"
#include "foundations/gui/TDlgSelectPunto.h"
#include "foundations/gui/TdlgPianIns2D.h"
#include "foundations/gui/Testo.h"
#include "frame/ControlliCalcolo.h"
#include "frame/Quarvo2Base.h"
#include "frame/gui/TDlgConfQvoDrv.h"
#include "frame/gui/TDlgDatiCad.h"
#include "frame/gui/TDlgDatiCreazLavoro.h"
#include "frame/gui/TDlgOpziStamRel.h"
#include "frame/gui/TDlgParamVisib.h"
#include "frame/gui/TDlgRotOrig.h"
#include "materials/DatiMate2.h"
#include "materials/GestMateriali.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgDatiMateriali.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "model/ContestoEditore.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiPrez.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/gui/DialoghiFerriQt.h"
#include "model/gui/DialoghiInput.h"
#include "model/gui/TDlgDatiArma.h"
#include "model/gui/TDlgDatiOpzioni.h"
#include "model/gui/TDlgDatiPrez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "tests/foundations/TelaProva.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/Ripristina.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/AttivaFinestra.h"
#include "viewers/ImpostazioniDominio.h"
#include "viewers/gui/TDlgParamVisibDom.h"

namespace {

constexpr const char* kPrimaRiga = "Nella casella  ''";
constexpr const char* kCaratteri = "possono essere inseriti solo i seguenti caratteri";
constexpr const char* kIntervallo = "il valore deve essere compreso nell'intervallo";
constexpr const char* kNonNumero = "non è un numero";
constexpr const char* kNonZero = "il valore non può essere zero";
constexpr const char* kNonIntero = "il valore deve essere un numero intero";

// The job whose records the dialogs edit.
struct Lavoro {
    Lavoro() {
        preparaLavoroTrave(q, t.percorso());
        r.boxes.clear();
    }
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base q;
};

// One dialog: how it is built and shown (the dialog is the window in front),
// and whether OK closes it once every field holds what it showed.
struct Dialogo {
    const char* nome;
    std::function<QWidget*(Lavoro&, std::vector<std::unique_ptr<QObject>>&)> apri;
    bool chiudeConOk = true;
};

QPushButton* pulsanteOk(QWidget* d) {
    for (QPushButton* p : d->findChildren<QPushButton*>())
        if (p->text() == "OK" && !p->isHidden()) return p;
    // A dialog whose OK carries another caption ("OK / Avanti"): its default button.
    for (QPushButton* p : d->findChildren<QPushButton*>())
        if (p->isDefault() && !p->isHidden()) return p;
    return nullptr;
}

// The numeric fields the user sees: shown (on any page) and enabled.
std::vector<QLineEdit*> campiMostrati(QWidget* d) {
    std::vector<QLineEdit*> campi;
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        bool nascosto = false;
        for (const QWidget* w = e; w && w != d; w = w->parentWidget())
            nascosto =
                nascosto || (w->isHidden() &&
                             std::string(w->parentWidget()->metaObject()->className()) != "QStackedWidget");
        if (campoNumerico(e) && e->isEnabled() && !e->isReadOnly() && !nascosto) campi.push_back(e);
    }
    return campi;
}

std::string etichettaDi(QWidget* d, QLineEdit* e) {
    for (QLabel* l : d->findChildren<QLabel*>())
        // A prefix such as "8)" numbers the field; its caption names it.
        if (l->buddy() == e && !l->objectName().startsWith(QStringLiteral("Prefisso"))) {
            std::string t = l->text().toStdString();
            const auto a = t.find('&');
            if (a != std::string::npos) t.erase(a, 1);
            return t;
        }
    return {};
}

struct Caso {
    std::string testo;
    const char* motivo;
};

// The faults a field must refuse, from its range.
std::vector<Caso> casiDi(const IntervalloCampo& i) {
    std::vector<Caso> casi{{"abc", kCaratteri},    {"1,5", kCaratteri},  {"nan", kCaratteri},
                           {"inf", kCaratteri},    {"-inf", kCaratteri}, {"12 ", kCaratteri},
                           {"1e999", kIntervallo}, {"1-2", kNonNumero},  {"1e", kNonNumero},
                           {"--3", kNonNumero}};
    if (i.minimo >= 0.0) casi.push_back({"-1", kIntervallo});
    if (i.minimo > 0.0) casi.push_back({"0", kIntervallo});
    if (i.zeroEscluso) casi.push_back({"0", kNonZero});
    casi.push_back(
        {formattaC("%.6g", i.massimo > 0 ? i.massimo * 10.0 + 1.0 : i.massimo + 1.0), kIntervallo});
    if (i.intero && i.minimo + 0.5 < i.massimo)
        casi.push_back({formattaC("%.1f", i.minimo + 0.5), kNonIntero});
    return casi;
}

void provaDialogo(const Dialogo& dlg) {
    SCOPED_TRACE(dlg.nome);
    Lavoro l;
    std::vector<std::unique_ptr<QObject>> tenuti;
    QWidget* d = dlg.apri(l, tenuti);
    ASSERT_NE(d, nullptr);
    d->show();
    QApplication::processEvents();
    QPushButton* ok = pulsanteOk(d);
    ASSERT_NE(ok, nullptr);
    const std::vector<QLineEdit*> campi = campiMostrati(d);
    ASSERT_FALSE(campi.empty());
    for (QLineEdit* e : campi) {
        // The label that names the field: its buddy, or the one the dialog gave its check.
        const std::string nome = etichettaDi(d, e);
        SCOPED_TRACE("field '" + nome + "'");
        IntervalloCampo intervallo;
        ASSERT_TRUE(intervalloCampo(e, intervallo));
        const QString mostrato = e->text();
        for (const Caso& c : casiDi(intervallo)) {
            // What the field cannot take in by typing is not tried.
            if (static_cast<int>(c.testo.size()) > e->maxLength()) continue;
            SCOPED_TRACE("typed '" + c.testo + "'");
            l.r.boxes.clear();
            e->setText(QString::fromStdString(c.testo));
            e->setModified(true);
            ok->click();
            QApplication::processEvents();
            ASSERT_EQ(l.r.boxes.size(), 1u);
            const std::string testo = utf8DaCp1252(l.r.boxes[0].testo);
            if (!nome.empty())
                EXPECT_EQ(testo.rfind(kPrimaRiga + nome + "'',\n", 0), 0u) << testo;
            else
                EXPECT_EQ(testo.rfind(kPrimaRiga, 0), 0u) << testo;
            EXPECT_EQ(testo.find(std::string(kPrimaRiga) + "'',"), std::string::npos)
                << "a field named by no label";
            EXPECT_NE(testo.find(c.motivo), std::string::npos) << testo;
            EXPECT_TRUE(d->isVisible()) << "the dialog closed on a refused field";
            EXPECT_EQ(d->focusWidget(), e) << "the focus is not back in the field";
            EXPECT_EQ(e->text(), QString::fromStdString(c.testo)) << "the typed text was changed";
        }
        e->setText(mostrato);
    }
    if (!dlg.chiudeConOk) return;
    l.r.boxes.clear();
    ok->click();
    QApplication::processEvents();
    for (const auto& b : l.r.boxes)
        EXPECT_NE(utf8DaCp1252(b.testo).rfind(kPrimaRiga, 0), 0u) << "a field refused on an unchanged OK";
    EXPECT_FALSE(d->isVisible());
}

template <typename T, typename... A>
T* tieni(std::vector<std::unique_ptr<QObject>>& tenuti, A&&... a) {
    auto p = std::make_unique<T>(std::forward<A>(a)...);
    T* grezzo = p.get();
    tenuti.push_back(std::move(p));
    return grezzo;
}

// The section editor showing the panel of one shape type.
Dialogo editoreSezione(int tipo) {
    static std::vector<std::string> nomi;
    nomi.push_back("section editor, type " + std::to_string(tipo));
    return {nomi.back().c_str(),
            [tipo](Lavoro& l, std::vector<std::unique_ptr<QObject>>& tenuti) -> QWidget* {
                auto* d = tieni<TDlgInputDatiSez>(tenuti, nullptr);
                DlgInputDatiSez = d;
                l.q.formaSez->tipoForma = tipo;
                impostaTipoForma(*l.q.formaSez, tipo);
                d->imposta(ContestoEditore{}, l.q.formaSez.get());
                return d;
            },
            tipo != TipoForma::Generica};
}

// The bar tools' dialog of a diameter and one number (a cover, a count).
Dialogo diametroENumero(const char* nome, int chiaveNumero, double minimo, double massimo, int decimali) {
    return {nome, [=](Lavoro& l, std::vector<std::unique_ptr<QObject>>& tenuti) -> QWidget* {
                DialoghiFerri::DiamEdit v;
                v.modo = 1;
                v.titolo = nome;
                v.chiaveEtichettaNumero = chiaveNumero;
                v.diametro = 16.0;
                v.numero = 3.0;
                v.minimo = minimo;
                v.massimo = massimo;
                v.lunghezza = 5;
                v.decimali = decimali;
                return tieni<TDlgDiamEdit>(tenuti, nullptr, &l.q, v);
            }};
}

std::vector<Dialogo> dialoghi() {
    std::vector<Dialogo> v{
        {"prices",
         [](Lavoro& l, auto& t) -> QWidget* { return tieni<TDlgDatiPrez>(t, nullptr, l.q.datiPrez.get()); }},
        {"calculation options",
         [](Lavoro& l, auto& t) -> QWidget* {
             return tieni<TDlgDatiOpzioni>(t, nullptr, l.q.datiOpzioni.get());
         }},
        {"reinforcement rules",
         [](Lavoro& l, auto& t) -> QWidget* { return tieni<TDlgDatiArma>(t, nullptr, l.q.datiArma.get()); }},
        {"drawing options",
         [](Lavoro& l, auto& t) -> QWidget* {
             auto* d = tieni<TDlgDatiCad>(t, nullptr, l.q.datiCad.get());
             d->caricaDati();
             return d;
         }},
        {"print layout",
         [](Lavoro& l, auto& t) -> QWidget* {
             auto* d = tieni<TDlgRotOrig>(t, nullptr, l.q.datiCad.get());
             d->RadioButtonCoo->setChecked(true);
             return d;
         }},
        {"display settings",
         [](Lavoro& l, auto& t) -> QWidget* {
             auto* d = tieni<TDlgParamVisib>(t, nullptr, &l.q);
             d->caricaDati();
             return d;
         }},
        {"general settings",
         [](Lavoro& l, auto& t) -> QWidget* {
             l.q.numBackup = 10;
             auto* d = tieni<TDlgConfQvoDrv>(t, nullptr, &l.q);
             d->caricaDati();
             return d;
         }},
        {"grid and snap",
         [](Lavoro&, auto& t) -> QWidget* {
             static TelaProva tela;
             static FDC fdc(nullptr, &tela, -20, 20, 20, -20);
             auto* d = tieni<TdlgPianIns2D>(t);
             d->carica(fdc, 1);
             return d;
         }},
        {"rotation",
         [](Lavoro&, auto& t) -> QWidget* {
             auto* d = tieni<TDlgInsReal2>(t, nullptr, 0);
             d->LabelEd->setText("Angolo:");
             d->campo.inizializza(d->EditReal, d->LabelEd, 0.0, -360.0, 360.0, 8, 4);
             return d;
         }},
        {"bar on a circle",
         [](Lavoro& l, auto& t) -> QWidget* {
             DialoghiFerri::InsFerCirconf v;
             v.raggio = 10.0;
             v.diametro = 16.0;
             v.numero = 6.0;
             return tieni<TDlgInsFerCirconf>(t, nullptr, &l.q, v);
         }},
        {"bars along a side",
         [](Lavoro& l, auto& t) -> QWidget* {
             DialoghiFerri::InsFerLato v;
             v.numLati = 4;
             v.lato = 1;
             v.copriferro = 4.0;
             v.diametro1 = 16.0;
             v.numero1 = 2;
             v.diametro2 = 12.0;
             v.numero2 = 1;
             v.distanzaMinima = 2.0;
             v.fascia = 5.0;
             return tieni<TDlgInsFerLato>(t, nullptr, &l.q, v);
         }},
        {"material",
         [](Lavoro& l, auto& t) -> QWidget* {
             auto* m = dynamic_cast<Materiale*>(l.q.materiali->cercaPerNome("C25/30_B450C"));
             if (!m) return nullptr;
             return tieni<TDlgMatCaSlTa_NTC2008>(t, nullptr, false, 3, m);
         }},
        {"material for the general codes",
         [](Lavoro& l, auto& t) -> QWidget* {
             auto* m = dynamic_cast<Materiale*>(l.q.materiali->cercaPerNome("C25/30_B450C"));
             if (!m) return nullptr;
             return tieni<TDlgMatCaSlTa_TU>(t, nullptr, false, kNormaDM96, m);
         }},
        diametroENumero("bar diameter and cover", 21077, 0.0, 50.0, 2),
        diametroENumero("bars along a line", 21088, -100.0, 100.0, 0),
        {"spread bars",
         [](Lavoro& l, auto& t) -> QWidget* {
             return tieni<TDlgInsFerrDiff>(t, nullptr, &l.q, DialoghiFerri::InsFerrDiff{4.0, 10.0, 16.0, {}});
         }},
        {"reorder the bars of a side",
         [](Lavoro& l, auto& t) -> QWidget* {
             return tieni<TDlgOrdFerLato>(t, nullptr, &l.q,
                                          DialoghiFerri::OrdFerLato{4, 1, 4.0, 2.0, 5.0, 0, {}});
         }},
        {"domain display settings",
         [](Lavoro& l, auto& t) -> QWidget* {
             static ImpostazioniDominio impostazioni;
             return tieni<TDlgParamVisibDom>(t, &impostazioni, nullptr, &l.q, "kg");
         },
         true},
        {"point prompt",
         [](Lavoro&, auto& t) -> QWidget* {
             auto* d = tieni<TDlgSelectPos2DNew>(t, nullptr);
             d->modo = 1;
             d->mostra(TestiPosizione2D{"Punto", "", "", "", "", "X (cm):", "Y (cm):"}, 1.0, 2.0);
             return d;
         },
         false},
        {"node prompt",
         [](Lavoro&, auto& t) -> QWidget* {
             auto* d = tieni<TDlgSelectPunto>(t, nullptr);
             d->mostra(TestiSelezionaPunto{"Nodo", "", "", "Nodo:"}, 1, 1, 10);
             return d;
         },
         false},
    };
    for (int tipo = TipoForma::Generica; tipo <= TipoForma::TRovescia; ++tipo)
        v.push_back(editoreSezione(tipo));
    return v;
}

TEST(CampiNumerici, EveryNumericFieldOfEveryDialogRefusesWhatIsNotANumberInItsRange) {
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, DlgInputDatiSez);
    for (const Dialogo& d : dialoghi()) provaDialogo(d);
}

// A dimension the section editor takes is one the calculation takes: its
// largest value is the calculation's bound, and one beyond it is refused by
// the editor before it could reach the job.
TEST(CampiNumerici, TheSectionEditorTakesTheDimensionsTheCalculationTakes) {
    Lavoro l;
    TDlgInputDatiSez d(nullptr);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &d);
    l.q.formaSez->tipoForma = TipoForma::Rettangolare;
    impostaTipoForma(*l.q.formaSez, TipoForma::Rettangolare);
    d.imposta(ContestoEditore{}, l.q.formaSez.get());
    d.show();
    QApplication::processEvents();
    l.q.ferri->numFerri = 0;

    d.Edit[0]->setText(QString::fromStdString(formattaC("%.0f", kLimiteLunghezza)));
    d.Edit[1]->setText("60");
    d.ButtonOk->click();
    EXPECT_TRUE(l.r.boxes.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_DOUBLE_EQ(l.q.formaSez->base, kLimiteLunghezza);
    EXPECT_TRUE(controllaContornoELimiti(l.q)) << "the calculation refuses what the editor took";

    FormaSez prima(l.q.formaSez->proprietario, "", "sez");
    prima.copia(*l.q.formaSez);
    d.imposta(ContestoEditore{}, l.q.formaSez.get());
    d.show();
    QApplication::processEvents();
    d.Edit[0]->setText(QString::fromStdString(formattaC("%.2f", kLimiteLunghezza + 0.01)));
    emit d.Edit[0]->editingFinished();
    d.ButtonOk->click();
    ASSERT_EQ(l.r.boxes.size(), 1u);
    EXPECT_NE(utf8DaCp1252(l.r.boxes[0].testo).find(kIntervallo), std::string::npos);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(l.q.formaSez->uguale(prima)) << "a refused dimension reached the outline";
    d.ButtonCancel->click();
}

// Values each within its field's range whose outline the calculation would
// refuse (a vertex beyond its bound of the coordinates) are refused by the
// section editor, typed as a user types them and confirmed with OK: the range
// message names the field typed last that carries the excess (or the first
// length that does), with the largest value the other fields leave it, and the
// focus is back in that field; the outline is unchanged. Typing that largest
// value is accepted and the calculation takes the outline; one step more is
// refused. Shapes whose every value in range fits are accepted at the bounds.
TEST(CampiNumerici, TheSectionEditorRefusesAnOutlineTheCalculationWouldRefuse) {
    using std::numbers::pi;
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, const char*>> digitati;  // field and text, in the order typed
        int campo;                                          // the field refused; -1: accepted
        double massimo;  // its largest value, worked out by hand (0: not worked out)
    };
    const double L = kLimiteLunghezza;
    const std::vector<Caso> casi = {
        // The circumradius of a regular polygon of n sides L is R = L / (2 sin(pi/n)). Its vertices lie
        // at -90 - (2i + 1) 180/n degrees: with 98 sides one lies on the x axis (R <= 10000 cm, L <= 20000
        // sin(pi/98)); with 100 none does, the nearest are 180/100 degrees off both axes (R cos(pi/100) <=
        // 10000 cm, L <= 20000 tan(pi/100)).
        {"polygon of 100 sides",
         TipoForma::Poligonale,
         {{0, "100"}, {1, "1000"}},
         1,
         2 * L * std::tan(pi / 100)},
        {"polygon, the side count typed last",
         TipoForma::Poligonale,
         {{1, "700"}, {0, "100"}},
         1,
         2 * L * std::tan(pi / 100)},
        {"hollow polygon of 98 sides",
         TipoForma::PoligonaleCava,
         {{0, "98"}, {1, "800"}, {2, "10"}},
         1,
         2 * L * std::sin(pi / 98)},
        {"polygon given by its circumradius", TipoForma::Poligonale, {{0, "100"}, {1, "-10000"}}, -1, 0},
        // The inverted tee is not centred: its left edge is at -(left flange + base / 2).
        {"inverted tee, left flange", TipoForma::TRovescia, {{0, "10000"}, {4, "10000"}}, 4, L - 5000},
        {"inverted tee, right flange", TipoForma::TRovescia, {{0, "10000"}, {5, "9000"}}, 5, L - 5000},
        // Two flanges 100 m long and 100 m thick at 45 degrees.
        {"V", TipoForma::SezV, {{0, "10000"}, {1, "10000"}}, 1, 0},
        // A thin leg 100 m high on a heavy one: within the bound unrotated, beyond it turned.
        {"L turned",
         TipoForma::SezL,
         {{0, "0.02"}, {1, "10000"}, {2, "10000"}, {3, "100"}, {4, "-30"}},
         1,
         0},
        // A heavy web 20 m wide: the flanges' tips 103 m from the centroid.
        {"C turned", TipoForma::SezC, {{0, "2000"}, {1, "10000"}, {2, "10000"}, {3, "1"}, {4, "29"}}, 0, 0},
        {"I turned",
         TipoForma::SezI,
         {{0, "1"}, {1, "10000"}, {2, "10000"}, {3, "0.01"}, {4, "10000"}, {5, "100"}, {6, "30"}},
         1,
         0},
        {"rectangle at the bounds turned",
         TipoForma::Rettangolare,
         {{0, "10000"}, {1, "10000"}, {2, "45"}},
         -1,
         0},
        {"hollow rectangle at the bounds",
         TipoForma::RettangolareCava,
         {{0, "10000"}, {1, "10000"}, {2, "10"}, {3, "10"}, {4, "45"}},
         -1,
         0},
        {"circle of radius 10000", TipoForma::Circolare, {{0, "10000"}}, -1, 0},
        {"ring of radius 10000", TipoForma::CircolareCava, {{0, "10000"}, {1, "100"}}, -1, 0},
        {"trapezoid at the bounds turned",
         TipoForma::Trapezoidale,
         {{0, "0.01"}, {1, "10000"}, {2, "10000"}, {3, "45"}},
         -1,
         0},
        {"tee at the bounds turned",
         TipoForma::SezT,
         {{0, "9999"}, {1, "10000"}, {2, "1"}, {3, "10000"}, {4, "45"}},
         -1,
         0},
    };
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, DlgInputDatiSez);
    // As shown, whichever window is active, and made the active window as
    // the user's is: the same verdicts.
    for (const bool attiva : {false, true}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + (attiva ? ", the editor active" : ""));
            Lavoro l;
            l.q.ferri->numFerri = 0;
            TDlgInputDatiSez d(nullptr);
            DlgInputDatiSez = &d;
            l.q.formaSez->tipoForma = c.tipo;
            impostaTipoForma(*l.q.formaSez, c.tipo);
            d.imposta(ContestoEditore{}, l.q.formaSez.get());
            d.show();
            if (attiva) { ASSERT_TRUE(attivaFinestra(d)); }
            QApplication::processEvents();
            const auto digita = [&d](int k, const QString& testo) {
                d.Edit[k]->setFocus();
                d.Edit[k]->selectAll();
                QTest::keyClicks(d.Edit[k], testo);
            };
            for (const auto& [k, testo] : c.digitati) digita(k, testo);
            // The outline as the editor holds it when OK is pressed: a field left
            // while the editor is the active window is taken at once when its
            // outline is within the bound (the editor draws what is typed), and
            // only while it is active, which on the shared display depends on
            // the other tests' windows. What OK refuses must not reach it.
            FormaSez prima(nullptr, "", "");
            prima.copia(*l.q.formaSez);
            l.r.boxes.clear();
            QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
            QApplication::processEvents();
            if (c.campo < 0) {
                EXPECT_TRUE(l.r.boxes.empty()) << utf8DaCp1252(l.r.boxes.front().testo);
                EXPECT_FALSE(d.isVisible());
                EXPECT_TRUE(controllaContornoELimiti(l.q)) << "the calculation refuses what the editor took";
                continue;
            }
            ASSERT_EQ(l.r.boxes.size(), 1u);
            const std::string testo = utf8DaCp1252(l.r.boxes[0].testo);
            const std::string nome = etichettaDi(&d, d.Edit[c.campo]);
            EXPECT_EQ(testo.rfind(kPrimaRiga + nome + "'',\n", 0), 0u) << testo;
            EXPECT_NE(testo.find(kIntervallo), std::string::npos) << testo;
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), d.Edit[c.campo]) << "the focus is not back in the field";
            EXPECT_TRUE(l.q.formaSez->uguale(prima)) << "the refused outline reached the job";
            // The range shown: " (min ÷ max)", the largest value with the field's decimals.
            const auto diviso = testo.rfind("\u00f7 ");
            ASSERT_NE(diviso, std::string::npos) << testo;
            const std::string testoMassimo = testo.substr(diviso + 3, testo.rfind(')') - diviso - 3);
            const double massimo = std::stod(testoMassimo);
            if (c.massimo > 0) {
                EXPECT_NEAR(massimo, c.massimo, 0.0011) << testo;
            }
            // One thousandth more is refused again; the largest value is taken, and so by the calculation.
            l.r.boxes.clear();
            digita(c.campo, QString::fromStdString(formattaC("%.3f", massimo + 0.001)));
            QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
            EXPECT_EQ(l.r.boxes.size(), 1u);
            EXPECT_TRUE(d.isVisible());
            l.r.boxes.clear();
            digita(c.campo, QString::fromStdString(testoMassimo));
            QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
            EXPECT_TRUE(l.r.boxes.empty()) << utf8DaCp1252(l.r.boxes.front().testo);
            EXPECT_FALSE(d.isVisible());
            EXPECT_TRUE(controllaContornoELimiti(l.q)) << "the calculation refuses what the editor took";
        }
    }
}

// Bars on a circle whose centre and radius, each within its range, reach
// beyond the calculation's bound of the coordinates are refused at the
// radius, with the largest radius the centre leaves and the focus there.
TEST(CampiNumerici, BarsOnACircleBeyondTheBoundAreRefusedAtTheRadius) {
    Lavoro l;
    DialoghiFerri::InsFerCirconf v;
    v.raggio = 10.0;
    v.diametro = 16.0;
    v.numero = 6.0;
    TDlgInsFerCirconf d(nullptr, &l.q, v);
    d.show();
    QApplication::processEvents();
    const auto digita = [&d](QLineEdit* e, const char* testo) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
    };
    digita(d.EditXC, "-6000");
    digita(d.EditYC, "2500");
    digita(d.EditRaggioCirc, "4000.01");
    QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
    ASSERT_EQ(l.r.boxes.size(), 1u);
    const std::string testo = utf8DaCp1252(l.r.boxes[0].testo);
    EXPECT_EQ(testo.rfind(kPrimaRiga + etichettaDi(&d, d.EditRaggioCirc) + "'',\n", 0), 0u) << testo;
    // 10000 cm less the centre's larger coordinate.
    EXPECT_NE(testo.find("(1.00 \u00f7 4000.00)"), std::string::npos) << testo;
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.EditRaggioCirc);
    l.r.boxes.clear();
    digita(d.EditRaggioCirc, "4000");
    QTest::mouseClick(d.ButtonOk, Qt::LeftButton);
    EXPECT_TRUE(l.r.boxes.empty());
    EXPECT_FALSE(d.isVisible());
}

// Typing a value out of range and leaving the field does not regenerate the
// outline ("-30" is not taken as 30); a valid value does.
TEST(CampiNumerici, TheSectionEditorRegeneratesOnlyFromValuesItWouldTake) {
    Lavoro l;
    TDlgInputDatiSez d(nullptr);
    const Ripristina<TDlgInputDatiSez*> condivisa(DlgInputDatiSez, &d);
    l.q.formaSez->tipoForma = TipoForma::Rettangolare;
    impostaTipoForma(*l.q.formaSez, TipoForma::Rettangolare);
    d.imposta(ContestoEditore{}, l.q.formaSez.get());
    d.show();
    QApplication::processEvents();
    const double base = l.q.formaSez->base;
    for (const char* testo : {"-30", "abc", "0", "1000000"}) {
        SCOPED_TRACE(testo);
        d.Edit[0]->setText(testo);
        d.Edit[0]->setModified(true);
        emit d.Edit[0]->editingFinished();
        EXPECT_DOUBLE_EQ(l.q.formaSez->base, base);
        EXPECT_TRUE(l.r.boxes.empty()) << "no box while typing";
    }
    d.Edit[0]->setText("45");
    d.Edit[0]->setModified(true);
    emit d.Edit[0]->editingFinished();
    EXPECT_DOUBLE_EQ(l.q.formaSez->base, 45.0);
    d.ButtonCancel->click();
}

}  // namespace

namespace {

// A free text that code page 1252 cannot hold is refused on OK, naming the
// field and the characters by their codes, with the focus back in the field;
// the same text with letters the code page holds is taken.
struct TestoLibero {
    const char* nome;
    std::function<QDialog*(Lavoro&, std::vector<std::unique_ptr<QObject>>&)> apri;
    std::function<QWidget*(QDialog&)> campo;  // the field typed into
    std::function<void(QWidget*, const QString&)> scrivi;
    std::function<std::string(Lavoro&)> tenuto;  // what the job keeps after OK
    const char* etichetta;
};

void scriviLinea(QWidget* w, const QString& t) {
    static_cast<QLineEdit*>(w)->setText(t);
}

std::vector<TestoLibero> testiLiberi() {
    return {
        {"author", [](Lavoro& l, auto& t) -> QDialog* { return tieni<TDlgDatiCreazLavoro>(t, nullptr, l.q); },
         [](QDialog& d) -> QWidget* { return static_cast<TDlgDatiCreazLavoro&>(d).EditAutore; }, scriviLinea,
         nullptr, "Autore/i:"},
        {"notes", [](Lavoro& l, auto& t) -> QDialog* { return tieni<TDlgDatiCreazLavoro>(t, nullptr, l.q); },
         [](QDialog& d) -> QWidget* { return static_cast<TDlgDatiCreazLavoro&>(d).Memo1; },
         [](QWidget* w, const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); }, nullptr,
         "Note:"},
        {"material description",
         [](Lavoro& l, auto& t) -> QDialog* {
             ElemBase2* m = l.q.materiali->cercaPerNome("C25/30_B450C");
             return tieni<TDlgNomeDescElem>(t, nullptr, false, std::string("C25/30_B450C"), m);
         },
         [](QDialog& d) -> QWidget* { return static_cast<TDlgNomeDescElem&>(d).EditDescr; }, scriviLinea,
         [](Lavoro& l) { return l.q.materiali->cercaPerNome("C25/30_B450C")->descrizione; }, nullptr},
        {"report heading",
         [](Lavoro& l, auto& t) -> QDialog* {
             auto* d = tieni<TDlgOpziStamRel>(t, nullptr, &l.q);
             d->caricaDati();
             return d;
         },
         [](QDialog& d) -> QWidget* { return static_cast<TDlgOpziStamRel&>(d).EditRig[1]; }, scriviLinea,
         [](Lavoro& l) { return l.q.intestazione[1]; }, nullptr},
        {"material name",
         [](Lavoro& l, auto& t) -> QDialog* {
             // The job's material is one of the archive: one of the name the
             // code page holds (a name the archive lacks is refused on its own).
             auto* m = l.q.materiali->getNewPoint();
             m->nome = cp(QString::fromUtf8("Sezione \u00e0\u00e8 \u20ac"));
             l.q.materiali->inserisci(m);
             return tieni<TDlgDatiMateriali>(t, nullptr, l.q.datiMate.get());
         },
         [](QDialog& d) -> QWidget* { return static_cast<TDlgDatiMateriali&>(d).ComboBoxMatPli; },
         [](QWidget* w, const QString& t) { static_cast<QComboBox*>(w)->setEditText(t); },
         [](Lavoro& l) { return l.q.datiMate->nomeMateriale; }, nullptr},
    };
}

TEST(TestiLiberi, TextTheCodePageCannotHoldIsRefusedNamingItsCharacters) {
    const QString greco = QString::fromUtf8("Sezione \u03b1\u03b2 \u2264 \u03b1");
    const QString latino = QString::fromUtf8("Sezione \u00e0\u00e8 \u20ac");
    for (const TestoLibero& c : testiLiberi()) {
        SCOPED_TRACE(c.nome);
        Lavoro l;
        std::vector<std::unique_ptr<QObject>> tenuti;
        QDialog* d = c.apri(l, tenuti);
        ASSERT_NE(d, nullptr);
        d->show();
        QApplication::processEvents();
        QWidget* campo = c.campo(*d);
        QPushButton* ok = pulsanteOk(d);
        ASSERT_NE(ok, nullptr);
        c.scrivi(campo, greco);
        ok->click();
        QApplication::processEvents();
        ASSERT_EQ(l.r.boxes.size(), 1u);
        const std::string testo = utf8DaCp1252(l.r.boxes[0].testo);
        EXPECT_NE(testo.find("U+03B1 U+03B2 U+2264"), std::string::npos) << testo;
        EXPECT_EQ(testo.find("U+03B1 U+03B2 U+2264 U+03B1"), std::string::npos) << "a character named twice";
        if (c.etichetta) { EXPECT_NE(testo.find(c.etichetta), std::string::npos) << testo; }
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), campo);
        if (c.tenuto) { EXPECT_EQ(c.tenuto(l).find('?'), std::string::npos) << "a '?' reached the job"; }
        l.r.boxes.clear();
        c.scrivi(campo, latino);
        ok->click();
        QApplication::processEvents();
        EXPECT_TRUE(l.r.boxes.empty());
        EXPECT_FALSE(d->isVisible());
        if (c.tenuto) { EXPECT_EQ(utf8DaCp1252(c.tenuto(l)), latino.toStdString()); }
    }
}

// The currency symbol, typed in its own small dialog from the prices.
TEST(TestiLiberi, ACurrencyTheCodePageCannotHoldIsAskedAgain) {
    Lavoro l;
    l.q.fileConfig = l.t.file("Dati_cfg.qv2");
    const std::string prima = valuta;
    TDlgDatiPrez prezzi(nullptr, l.q.datiPrez.get());
    int risposte = 0;
    std::function<void()> rispondi = [&] {
        auto* d = dynamic_cast<TDlgInputUM*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(5, rispondi);
            return;
        }
        d->Edit1->setText(risposte == 0 ? QString::fromUtf8("\u20b9") : QString::fromUtf8("\u00a3"));
        ++risposte;
        if (risposte == 1) QTimer::singleShot(5, rispondi);
        d->ButtonOk->click();
    };
    QTimer::singleShot(5, rispondi);
    prezzi.Button1->click();
    EXPECT_EQ(risposte, 2);
    ASSERT_EQ(l.r.boxes.size(), 1u);
    EXPECT_NE(utf8DaCp1252(l.r.boxes[0].testo).find("U+20B9"), std::string::npos);
    EXPECT_EQ(valuta, "\xA3");
    valuta = prima;
}

}  // namespace
