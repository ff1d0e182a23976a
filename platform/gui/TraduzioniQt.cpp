#include "platform/gui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// "qt_it" gathers the Italian catalogues of the Qt modules; "qtbase_it" alone
// holds the texts of the widgets when the gathering file is missing.
const char* const kCataloghi[] = {"qt_it", "qtbase_it"};
}  // namespace

QTranslator* installaTraduzioniQt() {
    return installaTraduzioniQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* installaTraduzioniQt(const QString& cartella) {
    auto* app = QCoreApplication::instance();
    if (!app) return nullptr;
    // The names of months and days, the units of file sizes ("byte") and the
    // kinds of files that Qt's file dialog shows follow the default locale,
    // not the translations: Italian, whatever the system's locale is.
    // Qt's number conversions used by the program do not follow it.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    for (const char* nome : kCataloghi) {
        auto* t = new QTranslator(app);
        if (t->load(QString::fromLatin1(nome), cartella) && QCoreApplication::installTranslator(t)) return t;
        delete t;
    }
    return nullptr;
}
