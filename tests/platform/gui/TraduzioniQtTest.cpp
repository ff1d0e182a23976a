/*
 * Checks that the Italian Qt translations installed by installaTraduzioniQt reach the message-box
 * buttons, the file dialog's buttons, columns and file types, and the month names. Each test wraps
 * the returned translator in Traduzioni, so it is removed and the default locale reset when the
 * test ends. Message boxes are answered from inside their own loop by a step queued with nelModale
 * before the box opens. LocaleQtItaliano is checked for putting LC_ALL back as it found it,
 * whether the variable was set or unset.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDate>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QTest>
#include <QTreeView>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "foundations/Dialoghi.h"
#include "foundations/gui/BoxMessaggi.h"
#include "platform/gui/TraduzioniQt.h"
#include "tests/support/TestEnv.h"
#include "tests/support/gui/NelCiclo.h"

namespace {

// Removes the translator at the end of the test, so that the other tests see
// Qt's texts as they were.
struct Traduzioni {
    // Null when no translations were found; the destructor then only resets the locale.
    QTranslator* t;
    explicit Traduzioni(QTranslator* tr) : t(tr) {}
    ~Traduzioni() {
        // Runs even for a null translator, because installing the translations may already have
        // changed the default locale.
        QLocale::setDefault(QLocale::system());
        if (!t) return;
        QCoreApplication::removeTranslator(t);
        delete t;
    }
};

// Drops the accelerator markers, so "&No" compares as "No".
QString senzaAcceleratore(QString s) {
    return s.remove(QLatin1Char('&'));
}

// The buttons of the question that the box about to open shows; answers Cancel.
QStringList pulsantiDellaDomanda(unsigned flags) {
    QStringList testi;
    nelModale([&testi] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) testi << senzaAcceleratore(b->text());
        if (QAbstractButton* annulla = box->button(QMessageBox::Cancel))
            annulla->click();
        else
            box->button(QMessageBox::No)->click();
    });
    BoxMessaggi box;
    RichiestaBox r;
    r.titolo = "Quarvo";
    r.testo = "Dati modificati. Vuoi salvare le modifiche?";
    r.flags = flags | Mb::IconQuestion;
    box.box(r);
    // Sorted, so the order in which the box lays out its buttons does not matter, e.g. Annulla,
    // No, Sì.
    testi.sort();
    return testi;
}

QString pulsanteAccetta(QFileDialog::AcceptMode modo) {
    QFileDialog dlg(nullptr, QStringLiteral("Salva con nome"));
    // Only Qt's own dialog has a QDialogButtonBox child to inspect; with no such child the
    // function returns an empty string.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(modo);
    auto* pulsanti = dlg.findChild<QDialogButtonBox*>();
    if (!pulsanti) return {};
    QAbstractButton* b =
        pulsanti->button(modo == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    return b ? senzaAcceleratore(b->text()) : QString();
}

// Regression: the buttons of every question and the file dialogs spoke
// English in the Italian program.
TEST(TraduzioniQt, QuestionsAndFileDialogsSpeakItalian) {
    // installaTraduzioniQt returns null when it finds no translations, and the assertion then ends
    // the test at once.
    Traduzioni t(installaTraduzioniQt());
    ASSERT_NE(t.t, nullptr) << "Qt's Italian translations are missing: scripts/install-deps.sh installs them";
    EXPECT_EQ(pulsantiDellaDomanda(Mb::YesNoCancel),
              (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QString::fromUtf8("Sì")}));
    EXPECT_EQ(pulsantiDellaDomanda(Mb::YesNo), (QStringList{QStringLiteral("No"), QString::fromUtf8("Sì")}));
    EXPECT_EQ(pulsanteAccetta(QFileDialog::AcceptSave), QStringLiteral("Salva"));
    EXPECT_EQ(pulsanteAccetta(QFileDialog::AcceptOpen), QStringLiteral("Apri"));
}

// The texts of the program's own file dialog (Qt's): column headers, the kind
// of a folder and of a text file, and the names of the months.
TEST(TraduzioniQt, FileDialogListsInItalian) {
    Traduzioni t(installaTraduzioniQt());
    ASSERT_NE(t.t, nullptr) << "Qt's Italian translations are missing: scripts/install-deps.sh installs them";
    TestCartella c;
    std::filesystem::create_directories(c.file("Lavori"));
    // A 500-byte text file, so the folder holds exactly two entries.
    std::ofstream(c.file("note.txt")) << std::string(500, 'x');
    QFileDialog dlg(nullptr, QStringLiteral("Apri"), QString::fromStdString(c.percorso()));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setViewMode(QFileDialog::Detail);
    dlg.show();
    auto* vista = dlg.findChild<QTreeView*>();
    ASSERT_NE(vista, nullptr);
    auto* modello = qobject_cast<QFileSystemModel*>(vista->model());
    ASSERT_NE(modello, nullptr);
    const QModelIndex radice = modello->index(QString::fromStdString(c.percorso()));
    // QFileSystemModel fills its rows in the background, so the test waits up to five seconds for
    // both entries before reading them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modello->rowCount(radice) == 2; }, 5000));
    QStringList intestazioni;
    for (int k = 0; k < 4; ++k) intestazioni << modello->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni.join('|'), QString::fromUtf8("Nome|Dimensione|Tipo|Data di modifica"));
    const QModelIndex cartella = modello->index(QString::fromStdString(c.file("Lavori")));
    const QModelIndex testo = modello->index(QString::fromStdString(c.file("note.txt")));
    EXPECT_EQ(modello->data(cartella.siblingAtColumn(2)).toString(), QStringLiteral("Cartella"));
    const QString tipo = modello->data(testo.siblingAtColumn(2)).toString();
    // The type of the text file must come out translated, with no English word left in it.
    EXPECT_FALSE(tipo.contains(QStringLiteral("document"))) << tipo.toStdString();
    EXPECT_TRUE(tipo.contains(QStringLiteral("testo"), Qt::CaseInsensitive)) << tipo.toStdString();
    // Installing the translations also set the default locale to Italian, which the dates use
    // here.
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("dicembre"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QStringLiteral("d MMMM yyyy")),
              QStringLiteral("13 dicembre 2026"));
    dlg.reject();
}

// The environment that the program hands to other programs stays the user's.
TEST(TraduzioniQt, ItalianSystemLocaleLeavesTheEnvironmentAsItWas) {
    // Copied into a string, because the setenv calls below may invalidate the pointer getenv
    // returned.
    const char* iniziale = std::getenv("LC_ALL");
    const std::string valoreIniziale = iniziale ? iniziale : "";
    // Checks both a set LC_ALL and an unset one.
    for (const char* prima : {"en_US.UTF-8", static_cast<const char*>(nullptr)}) {
        if (prima)
            ::setenv("LC_ALL", prima, 1);
        else
            ::unsetenv("LC_ALL");
        {
            // LC_ALL reads it_IT.UTF-8 while the object lives, until ripristina puts the earlier
            // value back.
            LocaleQtItaliano l;
            EXPECT_STREQ(std::getenv("LC_ALL"), "it_IT.UTF-8");
            l.ripristina();
            if (prima)
                EXPECT_STREQ(std::getenv("LC_ALL"), prima);
            else
                EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
        }
        // The destructor, after ripristina, leaves LC_ALL as ripristina restored it.
        if (prima)
            EXPECT_STREQ(std::getenv("LC_ALL"), prima);
        else
            EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
    }
    if (iniziale)
        ::setenv("LC_ALL", valoreIniziale.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    // Applies the restored environment to the C library's locale, then sets LC_NUMERIC to "C" so
    // numbers are formatted and parsed with a '.' decimal point.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

// Without the translations the program goes on with Qt's English texts.
TEST(TraduzioniQt, MissingTranslationsLeaveTheEnglishTexts) {
    TestCartella cartella;
    // The empty test folder is given as the place to load translations from, so nothing is found
    // and the translator is null.
    Traduzioni t(installaTraduzioniQt(QString::fromStdString(cartella.percorso())));
    EXPECT_EQ(t.t, nullptr);
    // Without a translator the buttons keep Qt's English texts.
    EXPECT_EQ(pulsantiDellaDomanda(Mb::YesNo), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
}

}  // namespace
