#include "platform/gui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    for (const char* nome : kCataloghi) {
        auto* t = new QTranslator(app);
        if (t->load(QString::fromLatin1(nome), cartella) && QCoreApplication::installTranslator(t)) return t;
        delete t;
    }
    return nullptr;
}
