// Build-time tool: prints the help's chapters and pages as the PDF manual
// that the Help menu opens, with the pictures of the windows the chapters
// show, taken from the program's own windows as a new job opens them.
// Usage: quarvo_manuale <output.pdf>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "frame/PagineGuida.h"
#include "frame/ProgGenBase.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/gui/TDlgDatiArma.h"
#include "model/gui/TDlgDatiOpzioni.h"
#include "model/gui/TDlgSollec2.h"

namespace {

// The windows a chapter shows ("finestra:<context>" in its sources), as a
// new job opens them.
std::map<int, QImage> immaginiFinestre(ProgGenBase& prog) {
    DatiOpzioni opzioni(&prog);
    DatiArma arma(&prog);
    DatiSoll slu(&prog, 1, 1), rare(&prog, 0, 0), freq(&prog, 0, 0), qPerm(&prog, 0, 0);
    const std::pair<int, std::function<std::unique_ptr<QWidget>()>> finestre[] = {
        {138, [&] { return std::make_unique<TDlgDatiOpzioni>(nullptr, &opzioni); }},
        {101, [&] { return std::make_unique<TDlgDatiArma>(nullptr, &arma); }},
        {104, [&] { return std::make_unique<TDlgSollec2>(nullptr, opzioni, &slu, &rare, &freq, &qPerm, 0); }},
    };
    std::map<int, QImage> immagini;
    for (const auto& [contesto, crea] : finestre) {
        const std::unique_ptr<QWidget> w = crea();
        w->adjustSize();
        immagini[contesto] = w->grab().toImage();
    }
    return immagini;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <manuale.pdf>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    // The windows read their defaults from a program folder of their own.
    QTemporaryDir cartella;
    ProgGenBase prog;
    prog.cartellaProgramma = QDir(cartella.path()).absolutePath().toStdString() + "/";
    QTextDocument documento;
    for (const auto& [contesto, immagine] : immaginiFinestre(prog)) {
        if (immagine.isNull()) {
            std::fprintf(stderr, "nessuna immagine della finestra %d\n", contesto);
            return 1;
        }
        documento.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("finestra:%1").arg(contesto)),
                              immagine);
    }
    // Preformatted lines (the formulas of the worked example) wrap at the
    // margin like the text around them instead of running past it.
    documento.setDefaultStyleSheet(QStringLiteral("pre { white-space: pre-wrap; }"));
    documento.setHtml(QString::fromStdString(htmlManualeGuida()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(QString::fromStdString(titoloManualeGuida()));
    pdf.setCreator(QStringLiteral("Quarvo"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    documento.print(&pdf);
    if (documento.pageCount() < 1) {
        std::fprintf(stderr, "manuale vuoto\n");
        return 1;
    }
    return 0;
}
