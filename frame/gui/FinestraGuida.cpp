#include "frame/gui/FinestraGuida.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "foundations/TabellaStringhe.h"
#include "frame/PagineGuida.h"

namespace {

constexpr int kChiaveTitolo = 20213;
constexpr int kLarghezza = 640;
constexpr int kAltezza = 560;

}  // namespace

FinestraGuida::FinestraGuida(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("FinestraGuida");
    setWindowTitle(QString::fromStdString(testoGuida(caricaStringa(kChiaveTitolo))));
    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    Browser->setOpenExternalLinks(true);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString titolo = Browser->documentTitle();
        if (!titolo.isEmpty()) setWindowTitle(titolo);
    });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Browser);
    resize(kLarghezza, kAltezza);
}

bool FinestraGuida::mostra(const std::string& pagina) {
    const QString file = QString::fromStdString(pagina);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return false;
    f.close();
    Browser->setSource(QUrl::fromLocalFile(file));
    if (Browser->document()->isEmpty()) return false;
    show();
    raise();
    activateWindow();
    return true;
}
