#include "platform/gui/GrigliaStringhe.h"

#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>
#include <set>

#include "foundations/Messaggi.h"

namespace {

constexpr int kRuoloMarcatura = Qt::UserRole + 1;  // the text as written, with its markup
constexpr int kRuoloValore = Qt::UserRole + 2;     // the number the text was written from
constexpr int kRuoloTestoValore = Qt::UserRole + 3;
// "Incolla non eseguito: ..." with the columns copied and those from the chosen one.
constexpr int kChiaveIncollaNonEntra = 32542;

// The cells of a copied text: rows on lines (a last empty line left out),
// cells parted by tabs.
std::vector<QStringList> blocco(const QString& testo) {
    QStringList righe = testo.split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.back().trimmed().isEmpty()) righe.removeLast();
    std::vector<QStringList> b;
    for (QString r : righe) {
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        b.push_back(r.split(QLatin1Char('\t')));
    }
    return b;
}

// Shift+Space: the rows of the selection, whole.
bool selezioneRiga(const QKeyEvent& e) {
    return e.key() == Qt::Key_Space && e.modifiers() == Qt::ShiftModifier;
}

// Enter or Return, on the main keys or the keypad.
bool conferma(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Del with no modifier: the selected cells are emptied.
bool svuotamento(const QKeyEvent& e) {
    return e.key() == Qt::Key_Delete && e.modifiers() == Qt::NoModifier;
}

// An edited cell's paste of several cells goes to the grid, which spreads
// them; one value is pasted into the cell being edited as usual.
class DelegatoIncolla : public QStyledItemDelegate {
  public:
    explicit DelegatoIncolla(GrigliaStringhe* griglia) : QStyledItemDelegate(griglia), griglia(griglia) {}

  protected:
    bool eventFilter(QObject* editor, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
            const QString testo = QGuiApplication::clipboard()->text();
            if (GrigliaStringhe::piuCelle(testo)) {
                griglia->incolla(testo);
                return true;
            }
        }
        // The row is selected from the cell being typed as from the grid.
        if (e->type() == QEvent::KeyPress && selezioneRiga(*static_cast<QKeyEvent*>(e))) {
            griglia->selezionaRigheIntere();
            return true;
        }
        // A move out of the cell: what was typed stays there and the grid
        // takes the key, as if no cell had been opened.
        if (e->type() == QEvent::KeyPress && griglia->lasciaLaCella(*static_cast<QKeyEvent*>(e))) {
            griglia->confermaModifica();
            QCoreApplication::sendEvent(griglia, e);
            return true;
        }
        // Enter confirms the cell at once: the keys typed right after it go
        // to the grid, not into the cell still open (Qt closes it later).
        if (e->type() == QEvent::KeyPress && conferma(*static_cast<QKeyEvent*>(e))) {
            griglia->confermaModifica();
            return true;
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }

  private:
    GrigliaStringhe* griglia;
};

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
    // A cell opens for editing when typed into (what is typed replaces its
    // text), with F2 or with a double click; a click or a move only makes it
    // current, so that the arrows go from cell to cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setItemDelegate(new DelegatoIncolla(this));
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

bool GrigliaStringhe::piuCelle(const QString& testo) {
    return blocco(testo).size() > 1 || testo.contains(QLatin1Char('\t'));
}

bool GrigliaStringhe::incolla(const QString& testo) {
    const std::vector<QStringList> b = blocco(testo);
    if (b.empty()) return true;
    int larghezza = 0;
    for (const QStringList& r : b) larghezza = std::max(larghezza, static_cast<int>(r.size()));
    // Whole rows land on their own columns, their numbers (column 0) left.
    const bool righeIntere = larghezza == static_cast<int>(colonneMostrateDa(0).size());
    // The cells go to the shown columns only: a hidden one would keep a value nobody sees.
    const std::vector<int> colonne = colonneMostrateDa(righeIntere ? 0 : std::max(currentColumn(), 1));
    if (larghezza > static_cast<int>(colonne.size())) {
        errore(kChiaveIncollaNonEntra, larghezza, static_cast<int>(colonne.size()));
        return false;
    }
    const int primaRiga = std::max(currentRow(), 0) + 1;
    // The cell being edited takes the pasted value, not what it held.
    if (QWidget* editor = indexWidget(currentIndex()); editor && state() == QAbstractItemView::EditingState)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    const int ultima = primaRiga + static_cast<int>(b.size()) - 1;
    if (ultima >= numRighe()) impostaNumRighe(ultima + 1);
    for (std::size_t i = 0; i < b.size(); ++i)
        for (int k = 0; k < static_cast<int>(b[i].size()); ++k) {
            const int colonna = colonne[static_cast<std::size_t>(k)];
            if (colonna == 0) continue;
            impostaCella(colonna, primaRiga + static_cast<int>(i), b[i][k].trimmed());
        }
    return true;
}

std::vector<int> GrigliaStringhe::colonneMostrateDa(int colonna) const {
    std::vector<int> colonne;
    for (int c = std::max(colonna, 0); c < columnCount(); ++c)
        if (!isColumnHidden(c)) colonne.push_back(c);
    return colonne;
}

int GrigliaStringhe::ultimaColonnaVisibile() const {
    int c = columnCount() - 1;
    while (c > primaColonnaValori() && isColumnHidden(c)) --c;
    return c;
}

void GrigliaStringhe::selezionaRigheIntere() {
    // What is being typed in a cell stays there.
    confermaModifica();
    std::set<int> righe;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) righe.insert(i.row());
    if (currentIndex().isValid()) righe.insert(currentIndex().row());
    QItemSelection scelta;
    for (int r : righe) {
        // One range for each run of shown columns: a hidden column is no value of the row.
        int inizio = -1;
        for (int c = primaColonnaValori(); c <= columnCount(); ++c) {
            const bool mostrata = c < columnCount() && !isColumnHidden(c);
            if (mostrata && inizio < 0) inizio = c;
            if (!mostrata && inizio >= 0) {
                scelta.select(model()->index(r, inizio), model()->index(r, c - 1));
                inizio = -1;
            }
        }
    }
    selectionModel()->select(scelta, QItemSelectionModel::ClearAndSelect);
}

QModelIndex GrigliaStringhe::moveCursor(CursorAction azione, Qt::KeyboardModifiers tasti) {
    const QModelIndex i = QTableWidget::moveCursor(azione, tasti);
    if (!colonnaNumeri || !i.isValid() || i.column() >= primaColonnaValori()) return i;
    // Backwards from a row's first value the previous row's last one follows
    // (the last row's from the first), as Tab goes forward past the numbers.
    if (azione == MovePrevious) {
        const int riga = i.row() > 0 ? i.row() - 1 : rowCount() - 1;
        return model()->index(riga, ultimaColonnaVisibile());
    }
    return model()->index(i.row(), primaColonnaValori());
}

bool GrigliaStringhe::edit(const QModelIndex& indice, EditTrigger causa, QEvent* evento) {
    const bool battuto = causa == AnyKeyPressed && evento != nullptr && evento->type() == QEvent::KeyPress;
    // The key that opens the cell comes after the text is gone: it starts the new value.
    if (!QTableWidget::edit(indice, causa, battuto ? nullptr : evento)) return false;
    auto* testo = qobject_cast<QLineEdit*>(indexWidget(indice));
    if (!testo) return true;
    scriveNuovo = battuto;
    if (battuto) {
        testo->clear();
        QCoreApplication::sendEvent(testo, evento);
    } else {
        // F2 or a double click: the text stays, the caret after it.
        testo->deselect();
        testo->end(false);
    }
    return true;
}

void GrigliaStringhe::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint suggerimento) {
    if (suggerimento != QAbstractItemDelegate::EditNextItem &&
        suggerimento != QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, suggerimento);
        return;
    }
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex i = moveCursor(
        suggerimento == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

bool GrigliaStringhe::lasciaLaCella(const QKeyEvent& e) const {
    switch (e.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return scriveNuovo;
        default:
            return false;
    }
}

void GrigliaStringhe::svuotaSelezione() {
    if (editTriggers() == NoEditTriggers || state() == EditingState) return;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.column() >= primaColonnaValori() && (i.flags() & Qt::ItemIsEditable))
            svuotaCella(i.column(), i.row() + 1);
}

void GrigliaStringhe::keyboardSearch(const QString& testo) {
    // A number typed on a row's number is no search for a row.
    if (colonnaNumeri) return;
    QTableWidget::keyboardSearch(testo);
}

void GrigliaStringhe::keyPressEvent(QKeyEvent* e) {
    if (selezioneRiga(*e)) {
        selezionaRigheIntere();
        e->accept();
        return;
    }
    if (svuotamento(*e) && editTriggers() != NoEditTriggers) {
        svuotaSelezione();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(testoSelezione());
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        incolla(QGuiApplication::clipboard()->text());
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}
