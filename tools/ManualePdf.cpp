// Build-time tool: prints the help pages as the PDF manual that the Help
// menu opens. Usage: quarvo_manuale <output.pdf>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>
#include <cstdio>

#include "frame/PagineGuida.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <manuale.pdf>\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QTextDocument documento;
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
