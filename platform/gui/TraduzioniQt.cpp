#include "platform/gui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {
// "qt_it" gathers the Italian catalogues of the Qt modules; "qtbase_it" alone
// holds the texts of the widgets when the gathering file is missing.
const char* const kCataloghi[] = {"qt_it", "qtbase_it"};
// Texts of Qt's file dialog that Qt's Italian catalogues leave in English
// (they moved to a context the catalogues do not have yet).
struct TestoAggiunto {
    const char* contesto;
    const char* testo;
    const char* italiano;
};
const TestoAggiunto kTestiAggiunti[] = {
    {"QAbstractFileIconProvider", "Folder", "Cartella"},
    {"QAbstractFileIconProvider", "Drive", "Unità"},
    {"QAbstractFileIconProvider", "File", "File"},
    {"QAbstractFileIconProvider", "Unknown", "Sconosciuto"},
    {"QAbstractFileIconProvider", "Shortcut", "Collegamento"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "%1 File", "File %1"},
};

class TraduzioniAggiunte : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        if (!contesto || !testo) return {};
        for (const auto& t : kTestiAggiunti)
            if (std::strcmp(t.contesto, contesto) == 0 && std::strcmp(t.testo, testo) == 0)
                return QString::fromUtf8(t.italiano);
        return {};
    }
};

}  // namespace

LocaleQtItaliano::LocaleQtItaliano() {
    if (const char* v = std::getenv("LC_ALL")) precedente = v;
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    attivo = true;
}

LocaleQtItaliano::~LocaleQtItaliano() {
    ripristina();
}

void LocaleQtItaliano::ripristina() {
    if (!attivo) return;
    attivo = false;
    if (QCoreApplication::instance()) (void)QLocale::system();  // read while the variable holds
    if (precedente)
        ::setenv("LC_ALL", precedente->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "");
}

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
        if (t->load(QString::fromLatin1(nome), cartella) && QCoreApplication::installTranslator(t)) {
            // Looked at before the catalogues (the last installed comes first);
            // it goes with them.
            QCoreApplication::installTranslator(new TraduzioniAggiunte(t));
            return t;
        }
        delete t;
    }
    return nullptr;
}
