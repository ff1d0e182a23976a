#pragma once

// The real Save dialog of the main window, driven as a user does: the name
// typed in its field, in the folder given, and accepted.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/frame/gui/FinestraProva.h"
#include "tests/support/gui/CopioneModale.h"

// The main window with the real Save dialog.
class FinestraSalvaVera : public FinestraProva {
  public:
    bool dialogoSalva(const RichiestaFile& r, std::string& scelto) override {
        return TQuarvo2::dialogoSalva(r, scelto);
    }
};

// Types the text on the widget key by key, accented letters included (the
// key of a Latin-1 letter is its capital's code); a character no key types
// (a tab) goes in as pasted.
inline void digita(QWidget* w, const QString& testo) {
    for (const QChar c : testo) {
        if (!c.isPrint()) {
            if (auto* campo = qobject_cast<QLineEdit*>(w)) campo->insert(QString(c));
            continue;
        }
        const auto tasto = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, tasto, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, tasto, QString(c), Qt::NoModifier);
    }
}

// The names in a folder, as the file system holds them.
inline std::vector<std::string> nomiIn(const std::string& cartella) {
    std::vector<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

constexpr int kMsLetturaCartella = 150;
// The looks at the typed name before Return: so many in a row unchanged,
// so far apart, at most so many in all.
constexpr int kVolteStabile = 3;
constexpr int kMsTraLeVolte = 50;
constexpr int kVolteMassime = 60;

// The command that asks a name; each time the real Save dialog comes up,
// the next name is typed in it, in the folder given, and accepted; once the
// names are over the dialog is cancelled. How many times the dialog came up.
inline std::size_t salvaConNomi(FinestraSalvaVera& w, const char* comando, const std::string& cartella,
                                const std::vector<QString>& nomi) {
    std::size_t volte = 0;
    QObject contesto;  // the looks end with this call
    std::function<void()> attendi;
    attendi = [&] {
        alComparire(
            &contesto,
            []() -> QWidget* {
                auto* d = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
                return d != nullptr && d->isVisible() ? d : nullptr;
            },
            [&](QWidget* f) {
                auto* d = static_cast<QFileDialog*>(f);
                if (volte++ == nomi.size()) {
                    d->reject();
                    return;
                }
                d->setDirectory(QString::fromUtf8(cartella.c_str()));
                auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (campo == nullptr) {
                    ADD_FAILURE() << "no file name field";
                    d->reject();
                    return;
                }
                // The dialog selects the file it was given once its folder is
                // read: what is typed goes in after that.
                QTest::qWait(kMsLetturaCartella);
                campo->setFocus();
                campo->clear();
                digita(campo, nomi[volte - 1]);
                // The dialog may complete a name that begins an existing
                // file's ("Trave" to "Trave.qvo") while the keys come, as
                // fast as a test types them: the field holds the name typed.
                if (campo->text() != nomi[volte - 1]) campo->setText(nomi[volte - 1]);
                // On a loaded machine the folder may be read only now, and its
                // selection replace the name: the name typed stays put for a
                // few looks in a row before Return.
                for (int stabile = 0, volta = 0; stabile < kVolteStabile && volta < kVolteMassime; ++volta) {
                    QTest::qWait(kMsTraLeVolte);
                    stabile = campo->text() == nomi[volte - 1] ? stabile + 1 : 0;
                    if (stabile == 0) campo->setText(nomi[volte - 1]);
                }
                EXPECT_EQ(campo->text(), nomi[volte - 1]);
                // A user types with the keyboard in the field, and the dialog
                // then drops the row it selected when its folder was read
                // (the job in use, on Save As). Test programs run side by
                // side on one display, where only one window has the
                // keyboard: where the field has not got it, the row is
                // dropped here as the dialog drops it for a typing user, or
                // Return would accept that row instead of the name typed.
                if (!campo->hasFocus())
                    if (auto* vista = d->findChild<QAbstractItemView*>(QStringLiteral("listView"))) {
                        vista->selectionModel()->clearSelection();
                        campo->setText(nomi[volte - 1]);
                    }
                // Return goes to the dialog, not to the list of names like it.
                if (campo->completer() && campo->completer()->popup()) campo->completer()->popup()->hide();
                QTest::keyClick(campo, Qt::Key_Return);
                attendi();  // the dialog may come back
            });
    };
    attendi();
    w.premi(comando);
    return volte;
}

// The command, then one name typed and accepted.
inline void salvaCome(FinestraSalvaVera& w, const char* comando, const std::string& cartella, const QString& nome) {
    EXPECT_EQ(salvaConNomi(w, comando, cartella, {nome}), 1u);
}
