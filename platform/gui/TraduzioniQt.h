#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (the buttons of the message boxes, the file dialogs) in
// Italian, from the translations installed with Qt; Qt's default locale
// Italian (names of months, units of sizes, kinds of files). Returns the translator
// installed in the application (owned by it), or null when the translations
// are missing: the program then goes on with Qt's English texts.
QTranslator* installaTraduzioniQt();
// The same from another folder.
QTranslator* installaTraduzioniQt(const QString& cartella);
