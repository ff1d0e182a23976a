#include "platform/gui/GrigliaStringhe.h"

#include <QBrush>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

constexpr int kRuoloMarcatura = Qt::UserRole + 1;  // the text as written, with its markup
constexpr int kRuoloValore = Qt::UserRole + 2;     // the number the text was written from
constexpr int kRuoloTestoValore = Qt::UserRole + 3;

// Colour names of the markup.
QColor coloreMarcatura(const QString& testo) {
    static const QRegularExpression colore(QStringLiteral("color=\"(cl\\w+)\""));
    const auto m = colore.match(testo);
    if (!m.hasMatch()) return {};
    const QString nome = m.captured(1);
    if (nome == QLatin1String("clGreen")) return QColor(0, 128, 0);
    if (nome == QLatin1String("clBlue")) return QColor(0, 0, 255);
    if (nome == QLatin1String("clNavy")) return QColor(0, 0, 128);
    if (nome == QLatin1String("clPurple")) return QColor(128, 0, 128);
    if (nome == QLatin1String("clOlive")) return QColor(128, 128, 0);
    if (nome == QLatin1String("clRed")) return QColor(255, 0, 0);
    return {};
}

Qt::Alignment allineamentoMarcatura(const QString& testo) {
    if (testo.contains(QLatin1String("align=\"center\""))) return Qt::AlignCenter;
    if (testo.contains(QLatin1String("align=\"right\""))) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void scriviElemento(QTableWidgetItem* e, const QString& testo) {
    e->setData(kRuoloValore, QVariant());
    e->setData(kRuoloTestoValore, QVariant());
    if (testo.contains(QLatin1Char('<'))) {
        e->setData(kRuoloMarcatura, testo);
        e->setText(GrigliaStringhe::senzaMarcatura(testo));
        const QColor c = coloreMarcatura(testo);
        if (c.isValid()) e->setForeground(QBrush(c));
        e->setTextAlignment(allineamentoMarcatura(testo));
    } else {
        e->setData(kRuoloMarcatura, QVariant());
        e->setText(testo);
    }
}

QString leggiElemento(const QTableWidgetItem* e) {
    if (!e) return {};
    const QVariant m = e->data(kRuoloMarcatura);
    if (m.isValid() && e->text() == GrigliaStringhe::senzaMarcatura(m.toString())) return m.toString();
    return e->text();
}

}  // namespace

GrigliaStringhe::GrigliaStringhe(int colonne, QWidget* genitore) : QTableWidget(0, colonne, genitore) {
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    for (int c = 0; c < colonne; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int riga, int colonna) { emit cellaCliccata(colonna, riga + 1); });
}

QString GrigliaStringhe::senzaMarcatura(const QString& testo) {
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    QString s = testo;
    return s.remove(marca).trimmed();
}

void GrigliaStringhe::impostaNumRighe(int righe) {
    setRowCount(righe > 1 ? righe - 1 : 0);
}

QTableWidgetItem* GrigliaStringhe::elemento(int colonna, int riga) {
    if (colonna < 0 || colonna >= columnCount() || riga < 0 || riga >= numRighe()) return nullptr;
    if (riga == 0) return horizontalHeaderItem(colonna);
    QTableWidgetItem* e = item(riga - 1, colonna);
    if (!e) {
        e = new QTableWidgetItem;
        if (colonna == 0) e->setFlags(e->flags() & ~Qt::ItemIsEditable);
        setItem(riga - 1, colonna, e);
    }
    return e;
}

QString GrigliaStringhe::cella(int colonna, int riga) const {
    if (colonna < 0 || colonna >= columnCount() || riga < 0 || riga >= numRighe()) return {};
    return leggiElemento(riga == 0 ? horizontalHeaderItem(colonna) : item(riga - 1, colonna));
}

void GrigliaStringhe::impostaCella(int colonna, int riga, const QString& testo) {
    if (QTableWidgetItem* e = elemento(colonna, riga)) scriviElemento(e, testo);
}

void GrigliaStringhe::impostaCellaValore(int colonna, int riga, const QString& testo, double valore) {
    QTableWidgetItem* e = elemento(colonna, riga);
    if (!e) return;
    scriviElemento(e, testo);
    e->setData(kRuoloValore, valore);
    e->setData(kRuoloTestoValore, testo);
}

bool GrigliaStringhe::valoreCella(int colonna, int riga, double& valore) const {
    if (riga < 1 || riga >= numRighe()) return false;
    const QTableWidgetItem* e = item(riga - 1, colonna);
    if (!e || !e->data(kRuoloValore).isValid() || e->text() != e->data(kRuoloTestoValore).toString())
        return false;
    valore = e->data(kRuoloValore).toDouble();
    return true;
}

void GrigliaStringhe::svuotaCella(int colonna, int riga) {
    if (riga >= 1 && riga < numRighe()) delete takeItem(riga - 1, colonna);
}

std::vector<int> GrigliaStringhe::righeSelezionate(int primaColonna) const {
    std::set<int> righe;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.column() >= primaColonna) righe.insert(i.row() + 1);
    return {righe.begin(), righe.end()};
}

void GrigliaStringhe::confermaModifica() {
    QWidget* editor = indexWidget(currentIndex());
    if (!editor || state() != QAbstractItemView::EditingState) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GrigliaStringhe::eliminaRiga(int riga) {
    if (riga >= 1 && riga < numRighe()) removeRow(riga - 1);
}

void GrigliaStringhe::impostaAltezzaRiga(int altezza) {
    verticalHeader()->setDefaultSectionSize(altezza);
}

void GrigliaStringhe::impostaLarghezzaColonna(int larghezza) {
    horizontalHeader()->setDefaultSectionSize(larghezza);
}

void GrigliaStringhe::adattaLarghezzaColonna(int colonna, int primaRiga) {
    if (colonna < 0 || colonna >= columnCount()) return;
    int larghezza = 0;
    for (int r = std::max(primaRiga, 0); r < numRighe(); ++r) {
        const QFontMetrics m = r == 0 ? horizontalHeader()->fontMetrics() : fontMetrics();
        larghezza = std::max(larghezza, m.horizontalAdvance(senzaMarcatura(cella(colonna, r))));
    }
    // A narrow column is as narrow as its text asks.
    if (larghezza + kMargineColonna < horizontalHeader()->minimumSectionSize())
        horizontalHeader()->setMinimumSectionSize(larghezza + kMargineColonna);
    setColumnWidth(colonna, larghezza + kMargineColonna);
}

QString GrigliaStringhe::testoSelezione() const {
    const QModelIndexList scelte = selectionModel()->selectedIndexes();
    if (scelte.isEmpty()) return {};
    int r0 = scelte.front().row(), r1 = r0, c0 = scelte.front().column(), c1 = c0;
    for (const QModelIndex& i : scelte) {
        r0 = std::min(r0, i.row());
        r1 = std::max(r1, i.row());
        c0 = std::min(c0, i.column());
        c1 = std::max(c1, i.column());
    }
    QStringList righe;
    for (int r = r0; r <= r1; ++r) {
        QStringList celle;
        for (int c = c0; c <= c1; ++c) {
            const QTableWidgetItem* e = item(r, c);
            celle << (e && e->isSelected() ? senzaMarcatura(e->text()) : QString());
        }
        righe << celle.join(QLatin1Char('\t'));
    }
    return righe.join(QLatin1Char('\n'));
}

void GrigliaStringhe::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(testoSelezione());
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}
