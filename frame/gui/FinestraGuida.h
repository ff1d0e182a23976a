#pragma once

#include <QWidget>
#include <string>

class QTextBrowser;

// The help window: a text browser on the pages of the help folder. Links
// between pages stay in the window; web addresses go to the desktop.
class FinestraGuida : public QWidget {
  public:
    explicit FinestraGuida(QWidget* owner);

    // Shows the page (an HTML file, or "file#section" scrolled to the
    // section's anchor) and brings the window up; false, with the
    // window left as it was, when the page cannot be read.
    bool mostra(const std::string& pagina);

    QTextBrowser* Browser = nullptr;
};
