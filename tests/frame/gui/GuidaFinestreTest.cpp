// The help pages against the windows they describe: every window the main
// window's commands open is opened as a user opens it, asked for its help (F1,
// else its "?" button) to learn its context, and every control its page names
// must be one the window shows; the menus' pages name their menus' items.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/PagineGuida.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "model/gui/TDlgElabSez.h"
#include "model/gui/TDlgInputDatiSez.h"
#include "model/gui/TDlgInputFerri.h"
#include "frame/SorgentiGuida.h"
#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/TestEnv.h"

namespace {

// A text as the user reads it: accelerator marks out, spaces collapsed, the
// closing colon and spaces dropped.
std::string comeSiLegge(const QString& t) {
    std::string r;
    const std::string s = t.toStdString();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') {
                r += '&';
                ++i;
            }
            continue;
        }
        const char c = (s[i] == '\n' || s[i] == '\t') ? ' ' : s[i];
        if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
        r += c;
    }
    while (!r.empty() && (r.back() == ' ' || r.back() == ':' || r.back() == ';')) r.pop_back();
    return r;
}

void aggiungi(std::set<std::string>& testi, const QString& t) {
    const std::string s = comeSiLegge(t);
    if (!s.empty()) testi.insert(s);
}

// A control the user can see: neither it nor a widget around it is hidden by
// the window, except the pages of a tab widget, which show when their tab is
// chosen.
bool allaVista(QWidget* c, QWidget* finestra) {
    for (QWidget* w = c; w != nullptr && w != finestra; w = w->parentWidget()) {
        const bool pagina = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr &&
                            qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) != nullptr;
        if (w->isHidden() && !pagina) return false;
    }
    return true;
}

// Every text a window shows: labels, buttons, group titles, tabs, list items,
// column headings and its menus' items.
std::set<std::string> testiFinestra(QWidget* w) {
    std::set<std::string> testi;
    aggiungi(testi, w->windowTitle());
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!allaVista(c, w) && !qobject_cast<QMenu*>(c)) continue;
        if (auto* l = qobject_cast<QLabel*>(c)) aggiungi(testi, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(c)) aggiungi(testi, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(c)) aggiungi(testi, g->title());
        if (auto* t = qobject_cast<QTabBar*>(c))
            for (int i = 0; i < t->count(); ++i) aggiungi(testi, t->tabText(i));
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) aggiungi(testi, cb->itemText(i));
        if (auto* tw = qobject_cast<QTableWidget*>(c))
            for (int i = 0; i < tw->columnCount(); ++i)
                if (tw->horizontalHeaderItem(i) != nullptr) aggiungi(testi, tw->horizontalHeaderItem(i)->text());
        if (auto* m = qobject_cast<QMenu*>(c)) {
            aggiungi(testi, m->title());
            for (QAction* a : m->actions()) aggiungi(testi, a->text());
        }
    }
    for (QAction* a : w->findChildren<QAction*>()) aggiungi(testi, a->text());
    return testi;
}

// A control named by a page is shown when a text of the window is its name,
// or begins with it (a caption that goes on with a value of the job's code).
bool mostrato(const std::set<std::string>& testi, const std::string& nome) {
    const std::string n = comeSiLegge(QString::fromStdString(nome));
    for (const std::string& t : testi)
        if (t == n || (n.size() >= 3 && t.rfind(n, 0) == 0)) return true;
    return false;
}

// The main window with every data and settings window real.
class FinestraGuideProva : public FinestraProva {
  public:
    // Started as a user's first start leaves it (the settings asked in
    // succession answered as they come), then with its windows real.
    void avviaConFinestreVere() {
        avvia();
        sezioneVera = barreVere = impostazioniVere = opzioniDisegnoVere = vere = true;
    }
    int apriEditore(EditoreDati quale) override {
        if (!vere) return FinestraProva::apriEditore(quale);
        registro.push_back(std::string("editore:") + nomeEditore(quale));
        return TQuarvo2::apriEditore(quale);
    }
    bool vere = false;
};

// The window the command opened, once it is on the screen.
QWidget* finestraNuova(const std::set<QWidget*>& prima) {
    if (QWidget* m = QApplication::activeModalWidget(); m != nullptr && !prima.count(m)) return m;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !prima.count(w) && !qobject_cast<QMenu*>(w)) return w;
    return nullptr;
}

int ultimoAiuto(const std::vector<std::string>& registro, std::size_t da) {
    for (std::size_t i = registro.size(); i > da; --i)
        if (registro[i - 1].rfind("aiuto:", 0) == 0) return std::atoi(registro[i - 1].c_str() + 6);
    return -1;
}

// A window opened on the way: its help context and its texts.
struct FinestraAperta {
    int contesto = -1;
    std::set<std::string> testi;
};

QAbstractButton* pulsante(QWidget* f, const std::string& testo) {
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (comeSiLegge(b->text()) == testo && b->isVisible()) return b;
    return nullptr;
}

// Runs `apri` (a command, or a click in a window already open), and of the
// window it opens takes the texts and the help context (F1, else its "?"),
// then, along `percorso`, clicks the button of that name in it and does the
// same with the window that opens; then closes it. One entry per window.
void esplora(FinestraGuideProva& w, const std::function<void()>& apri, std::vector<std::string> percorso,
             const std::function<void(QWidget*)>& prepara, std::vector<FinestraAperta>& aperte) {
    std::set<QWidget*> prima;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) prima.insert(t);
    bool fatto = false;
    auto guarda = [&] {
        QWidget* f = finestraNuova(prima);
        if (f == nullptr || fatto) return false;
        fatto = true;
        if (prepara) prepara(f);
        FinestraAperta aperta;
        aperta.testi = testiFinestra(f);
        const std::size_t da = w.registro.size();
        QTest::keyClick(f, Qt::Key_F1);
        if (ultimoAiuto(w.registro, da) < 0)
            if (QAbstractButton* b = pulsante(f, "?")) b->click();
        aperta.contesto = ultimoAiuto(w.registro, da);
        aperte.push_back(aperta);
        if (!percorso.empty()) {
            QAbstractButton* b = pulsante(f, percorso.front());
            EXPECT_NE(b, nullptr) << percorso.front();
            if (b != nullptr)
                esplora(w, [b] { b->click(); }, {percorso.begin() + 1, percorso.end()}, nullptr, aperte);
        }
        if (auto* d = qobject_cast<QDialog*>(f))
            d->reject();
        else
            f->close();
        return true;
    };
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (guarda()) timer.stop();
    });
    timer.start();
    apri();
    for (int i = 0; i < 150 && !fatto; ++i) QTest::qWait(20);
    timer.stop();
    EXPECT_TRUE(fatto) << "no window opened";
}

// The line of a page that names a control.
std::string rigaDi(const std::string& md, const std::string& nome) {
    const std::size_t a = md.find("- **" + nome + "**");
    if (a == std::string::npos) return {};
    const std::size_t b = md.find('\n', a);
    return md.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Every bold text of a page, as it reads.
std::vector<std::string> grassetti(const std::string& md) {
    std::vector<std::string> v;
    for (std::size_t a = md.find("**"); a != std::string::npos;) {
        const std::size_t b = md.find("**", a + 2);
        if (b == std::string::npos) break;
        v.push_back(comeSiLegge(QString::fromStdString(md.substr(a + 2, b - a - 2))));
        a = md.find("**", b + 2);
    }
    return v;
}

void controllaPagina(int contesto, const std::set<std::string>& testi) {
    SCOPED_TRACE(contesto);
    const std::string md = sorgentePaginaGuida(contesto);
    ASSERT_FALSE(md.empty()) << "no page for a window the program opens";
    for (const std::string& nome : controlliNominati(md)) EXPECT_TRUE(mostrato(testi, nome)) << nome;
}

}  // namespace

// The windows of the Data and Options menus, opened by their commands.
TEST(GuidaFinestre, EveryNamedControlIsInTheWindowItsCommandOpens) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Cancel;
    FinestraGuideProva w;
    w.cartellaProgramma = t.percorso();
    EditoriCondivisi editori(&w);
    w.avviaConFinestreVere();
    // Each command, the help context of the windows it opens and the buttons
    // clicked on the way to the windows opened from the first.
    struct Strada {
        const char* comando;
        int contesto;
        std::vector<std::string> percorso;
        std::function<void(QWidget*)> prepara;
    };
    auto tipoGenerica = [](QWidget* f) {
        if (auto* c = f->findChild<QComboBox*>()) c->setCurrentIndex(c->findText(QStringLiteral("Generica")));
    };
    const Strada strade[] = {
        {"MnDatiOpziCalc", 138, {}, nullptr},
        {"MnDatiMaterial", 122, {"Archivio Materiali", "Modifica"}, nullptr},
        {"MnDatiForma", 109, {}, tipoGenerica},
        {"MnDatiArma", 101, {}, nullptr},
        {"MnDatiFerri", 132, {}, nullptr},
        {"MnDatiSoll", 104, {"Importa da file"}, nullptr},
        {"MnDatiPrezzi", 103, {"Unità monetaria"}, nullptr},
        {"MnDatiRuotaSez", 120, {}, nullptr},
        {"MnOpziConf", 128, {}, nullptr},
        {"MnOpziCad", 129, {}, nullptr},
        {"MnOpziGrid", 116, {}, nullptr},
        {"MnParamVisib", 157, {}, nullptr},
        {"MnOpziRel", 136, {}, nullptr}};
    for (const Strada& s : strade) {
        SCOPED_TRACE(s.comando);
        std::vector<FinestraAperta> aperte;
        esplora(w, [&] { w.premi(s.comando); }, s.percorso, s.prepara, aperte);
        ASSERT_FALSE(aperte.empty());
        EXPECT_EQ(aperte.front().contesto, s.contesto) << "F1 and \"?\" of the window";
        // The windows met on the way, by the page their help opens.
        std::map<int, std::set<std::string>> perPagina;
        for (const FinestraAperta& f : aperte)
            perPagina[f.contesto < 0 ? s.contesto : f.contesto].insert(f.testi.begin(), f.testi.end());
        if (s.contesto == 122) {
            // The window of a material's values, which the archive opens once
            // the window of its name is confirmed, and that window, as the
            // archive creates them for the job's code.
            Materiale materiale(nullptr);
            TDlgMatCaSlTa_NTC2008 valori(nullptr, true, kNormaNTC2018, &materiale);
            TDlgNomeDescElem nome(nullptr, true, "C25/30_B450C", &materiale);
            for (QWidget* f : {static_cast<QWidget*>(&valori), static_cast<QWidget*>(&nome)}) {
                const std::set<std::string> testi = testiFinestra(f);
                perPagina[122].insert(testi.begin(), testi.end());
            }
        }
        for (const auto& [contesto, testi] : perPagina) controllaPagina(contesto, testi);
    }
}

// A menu's page names that menu's items.
TEST(GuidaFinestre, MenuPagesNameTheirMenusItems) {
    TestCartella t;
    RisponditoreTest r;
    FinestraGuideProva w;
    w.cartellaProgramma = t.percorso();
    w.avviaConFinestreVere();
    const std::pair<const char*, int> menu[] = {{"MnFile", 126}, {"MnDati", 102}, {"MnCalc", 105}, {"MnRisul", 106},
                                                {"MnUtil", 115}, {"MnOpzi", 127}, {"MnHelp", 107}};
    for (const auto& [nome, contesto] : menu) {
        auto* m = w.findChild<QMenu*>(nome);
        ASSERT_NE(m, nullptr) << nome;
        // The items the menu shows; an item it hides until something is set
        // is named only with the condition that shows it ("quando").
        std::set<std::string> testi;
        aggiungi(testi, m->title());
        for (QAction* a : m->actions())
            if (a->isVisible()) aggiungi(testi, a->text());
        for (QMenu* sotto : m->findChildren<QMenu*>())
            for (QAction* a : sotto->actions())
                if (a->isVisible()) aggiungi(testi, a->text());
        SCOPED_TRACE(contesto);
        const std::string md = sorgentePaginaGuida(contesto);
        for (const std::string& nome : controlliNominati(md)) {
            if (mostrato(testi, nome)) continue;
            const std::string riga = rigaDi(md, nome);
            EXPECT_NE(riga.find("quando"), std::string::npos)
                << "the menu does not show \"" << nome << "\" and the page does not say when it does";
        }
    }
}

// The page of a dialog names the controls it shows and every choice it
// offers: the tool bars of "Personalizza...", the buttons of the calculation
// chosen in succession, the fields of the folder chooser.
TEST(GuidaFinestre, DialogPagesNameEveryChoiceTheDialogOffers) {
    TestCartella t;
    RisponditoreTest r;
    r.rispostaPredefinita = Id::Cancel;
    FinestraGuideProva w;
    w.cartellaProgramma = t.percorso();
    w.avviaConFinestreVere();
    struct Dialogo {
        const char* nome;
        int contesto;
        std::function<void()> apri;
        // The menu whose items the same page names.
        const char* menu;
    };
    const Dialogo dialoghi[] = {
        {"tool bars", 159, [&w] { w.premi("MnTBPersonalizza"); }, "MnToolBars"},
        {"calculation menu", 118, [&w] { w.apriEditore(Quarvo2Base::EditoreDati::MenuCalcoli); }, nullptr},
        {"folder chooser", 117,
         [&w, &t] {
             std::string scelta;
             w.dialogoCartella(10478, t.percorso(), scelta);
         },
         nullptr},
    };
    for (const Dialogo& d : dialoghi) {
        SCOPED_TRACE(d.nome);
        // The choices: check boxes and push buttons (OK, Cancel and the help
        // button aside when the dialog's button box shows them in Qt's words),
        // and the captions of its lists and fields.
        std::set<std::string> scelte;
        std::vector<FinestraAperta> aperte;
        esplora(
            w, d.apri, {},
            [&scelte](QWidget* f) {
                for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
                    if (b->isVisible() && qobject_cast<QDialogButtonBox*>(b->parentWidget()) == nullptr)
                        aggiungi(scelte, b->text());
                for (QLabel* l : f->findChildren<QLabel*>())
                    if (l->isVisible() && l->text().trimmed().endsWith(u':')) aggiungi(scelte, l->text());
            },
            aperte);
        ASSERT_EQ(aperte.size(), 1u);
        EXPECT_EQ(aperte[0].contesto, d.contesto) << "F1 and \"?\" of the dialog";
        std::set<std::string> testi = aperte[0].testi;
        if (d.menu != nullptr) {
            auto* m = w.findChild<QMenu*>(d.menu);
            ASSERT_NE(m, nullptr) << d.menu;
            for (QAction* a : m->actions())
                if (a->isVisible()) aggiungi(testi, a->text());
        }
        controllaPagina(d.contesto, testi);
        const std::string md = sorgentePaginaGuida(d.contesto);
        const std::vector<std::string> nominati = grassetti(md);
        for (const std::string& s : scelte)
            EXPECT_NE(std::find(nominati.begin(), nominati.end(), s), nominati.end())
                << "the page does not name \"" << s << "\"";
    }
}
