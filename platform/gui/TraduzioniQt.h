#pragma once

#include <QString>

#include <optional>
#include <string>

class QTranslator;

// Qt reads the system's locale once, when the application object is made, and
// its file dialog writes sizes ("500 bytes") in it. Made before the
// application object, this makes that locale Italian whatever the user's
// environment says; ripristina(), once the object is made, puts the
// environment (which other programs started later inherit) and the C
// library's locale back as the user has them.
class LocaleQtItaliano {
  public:
    LocaleQtItaliano();
    ~LocaleQtItaliano();
    void ripristina();

  private:
    std::optional<std::string> precedente;
    bool attivo = false;
};

// Qt's own texts (the buttons of the message boxes, the file dialogs) in
// Italian, from the translations installed with Qt; Qt's default locale
// Italian (names of months, units of sizes, kinds of files). Returns the translator
// installed in the application (owned by it), or null when the translations
// are missing: the program then goes on with Qt's English texts.
QTranslator* installaTraduzioniQt();
// The same from another folder.
QTranslator* installaTraduzioniQt(const QString& cartella);
