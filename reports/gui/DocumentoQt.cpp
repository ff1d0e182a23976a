#include "reports/gui/DocumentoQt.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "foundations/gui/Testo.h"
#include "reports/LettoreRtf.h"

namespace {

namespace P = ProprietaDocumento;

// Table attributes that the shown table cannot express, kept on its format.
constexpr int kTabStileBordo = 0x100000 + 10;
constexpr int kTabStileBordoCelle = 0x100000 + 11;
constexpr int kTabColoreBordoCelle = 0x100000 + 12;
constexpr int kTabSpessoreBordoCelle = 0x100000 + 13;
constexpr int kTabLarghezza = 0x100000 + 14;
constexpr int kTabSfondo = 0x100000 + 15;
constexpr int kTabColoreBordo = 0x100000 + 16;
constexpr int kTabSpessoreBordo = 0x100000 + 17;
constexpr int kTabParagrafo = 0x100000 + 18;
constexpr int kTabMargine = 0x100000 + 19;
constexpr int kTabSpaziaturaBordo = 0x100000 + 20;
constexpr int kTabSpaziaturaCelle = 0x100000 + 21;
constexpr int kTabSeguito = 0x100000 + 22;  // bool: the rows go on from the table before
constexpr int kTabParoleIntere = 0x100000 + 23;  // bool: its cells' words never broken (the editor's)
constexpr int kCellaSfondo = 0x100000 + 30;
constexpr int kCellaLarghezza = 0x100000 + 31;
constexpr const char* kFontVisibile = "Times New Roman";
// A long table is shown as pieces of about this many rows, one under the
// other, that read back as one table: Qt lays a table out whole and finds a
// cell's row and column by searching all the cells of its table, so the
// tables of thousands of rows of a report took seconds; in pieces each
// search is over the cells of one piece.
constexpr int kRighePezzo = 64;
constexpr double kPuntiPredefiniti = 12.0;

// Whether a table of the document is drawn as the editor shows it: in
// pieces, with each cell's own border, or its cells' words never broken
// (see VersoQt::pezzo); the printer gets the whole table with collapsed
// borders, its lines broken as before.
bool tabellaMostrata(const QTextFrame* f) {
    const auto* t = qobject_cast<const QTextTable*>(f);
    if (t == nullptr) return false;
    const QTextTableFormat formato = t->format();
    return formato.boolProperty(kTabSeguito) || formato.boolProperty(kTabParoleIntere) ||
           (formato.border() > 0 && !formato.borderCollapse());
}

bool fontSimbolo(const std::string& f) {
    std::string m = f;
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return m == "symbol";
}

bool stileSimbolo(const DocumentoRtf& d, int stile) {
    return stile >= 0 && stile < int(d.stiliTesto.size()) && fontSimbolo(d.stiliTesto[std::size_t(stile)].font);
}

QColor coloreQt(Colore c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Colore coloreDa(const QColor& c) {
    return Colore(c.red()) | (Colore(c.green()) << 8) | (Colore(c.blue()) << 16);
}

Qt::Alignment allineamentoQt(Allineamento a) {
    switch (a) {
        case Allineamento::Centro:
            return Qt::AlignHCenter;
        case Allineamento::Destra:
            return Qt::AlignRight;
        case Allineamento::Giustificato:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace

Allineamento allineamentoDaQt(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return Allineamento::Centro;
    if (a & Qt::AlignRight) return Allineamento::Destra;
    if (a & Qt::AlignJustify) return Allineamento::Giustificato;
    return Allineamento::Sinistra;
}

namespace {

// The text of a run as shown: Greek letters for the Symbol font, line breaks
// as line separators.
QString testoMostrato(const std::string& testo, bool simbolo) {
    QString s;
    s.reserve(int(testo.size()));
    for (unsigned char c : testo) {
        if (c == '\n')
            s += QChar(QChar::LineSeparator);
        else
            s += QChar(char16_t(codicePuntoDocumento(c, simbolo)));
    }
    return s;
}

QTextBlockFormat segnaposto() {
    QTextBlockFormat f;
    f.setProperty(P::Segnaposto, true);
    f.setProperty(P::Paragrafo, 0);
    return f;
}

QTextImageFormat formatoImmagine(QTextDocument& qt, const ImmagineRtf& imm) {
    static int numero = 0;
    const QString nome = QStringLiteral("documento-img-%1").arg(++numero);
    const QByteArray dati(reinterpret_cast<const char*>(imm.png.data()), qsizetype(imm.png.size()));
    qt.addResource(QTextDocument::ImageResource, QUrl(nome), QImage::fromData(dati));
    QTextImageFormat f;
    f.setName(nome);
    f.setWidth(imm.larghezza);
    f.setHeight(imm.altezza);
    f.setProperty(P::ImmagineDati, dati);
    f.setProperty(P::ImmagineJpeg, imm.jpeg);
    return f;
}

class VersoQt {
  public:
    VersoQt(const DocumentoRtf& d, QTextDocument& q, bool inParti, qreal pagina)
        : doc(d), qt(q), c(&q), inParti(inParti), pagina(pagina) {
        // The formats of the sheet's styles, each made once: a report of
        // thousands of rows has hundreds of thousands of runs in a handful
        // of styles, and a format made anew is compared whole with those
        // the document holds before it is taken.
        for (int k = 0; k < int(doc.stiliTesto.size()); ++k) {
            stili.push_back(formatoStile(doc, k));
            simboli.push_back(stileSimbolo(doc, k));
        }
        for (int k = 0; k < int(doc.stiliParagrafo.size()); ++k) paragrafi.push_back(formatoParagrafo(doc, k));
    }

    void scrivi() {
        // Emptied inside the edit block, so the block is one change from an
        // empty document to the whole: a layout attached to the document
        // (an editor's) then lays out from the top as far as it needs and the
        // rest a step at a time, instead of the whole document at once.
        c = QTextCursor(&qt);
        c.beginEditBlock();
        qt.clear();
        c.setBlockFormat(vuoto);
        c.setBlockCharFormat(stile(0));
        fresco = true;
        for (const auto& p : doc.elencoParagrafi()) {
            switch (p.tipo) {
                case ParagrafoDoc::Tipo::Testo:
                    nuovoBlocco(p.paragrafo);
                    run(c, p.testi);
                    break;
                case ParagrafoDoc::Tipo::Immagine:
                    nuovoBlocco(p.paragrafo);
                    c.insertImage(formatoImmagine(qt, *p.immagine));
                    break;
                case ParagrafoDoc::Tipo::Tabella:
                    tabella(*p.tabella);
                    break;
            }
        }
        c.endEditBlock();
        qt.clearUndoRedoStacks();
    }

  private:
    void nuovoBlocco(int n) {
        if (fresco)
            c.setBlockFormat(paragrafo(n));
        else
            c.insertBlock(paragrafo(n), stile(0));
        fresco = false;
    }

    void run(QTextCursor& k, const std::vector<RunTesto>& testi) {
        for (const auto& r : testi) k.insertText(testoMostrato(r.testo, simbolo(r.stile)), stile(r.stile));
    }

    // The table in pieces of rows, cut only where no merged cell goes on
    // below. A piece after the first is drawn over the closing border of
    // the one before, so the pieces show as one table; that holds for
    // borders of up to one pixel (wider ones are drawn across the edge and
    // the table stays whole).
    // Shown, a table of thin borders also draws each cell's own border, over
    // its neighbour's (cells spaced by minus the border): the same lines of
    // one pixel as collapsed borders, which look up the neighbours of every
    // cell at every layout and made the layout of a long report two and a
    // half times as long.
    void tabella(const TabellaRtf& t) {
        if (t.numRighe() == 0 || t.numColonne() == 0) return;
        const int bordo = t.stileBordo == StileBordo::Nessuno ? 0 : t.spessoreBordo;
        if (bordo > 1 || !inParti) {
            pezzo(t, 0, t.numRighe(), bordo, false, larghezzeColonne(t));
            return;
        }
        const QList<QTextLength> colonne = adattaAlleParole(t, larghezzeColonne(t), bordo);
        // unite[r]: a merged cell goes on across the top of row r.
        std::vector<bool> unite(std::size_t(t.numRighe()) + 1, false);
        for (int r = 0; r < t.numRighe(); ++r)
            for (int k = 0; k < t.numColonne(); ++k) {
                const CellaRtf& x = t.cella(r, k);
                if (x.coperta) continue;
                for (int n = 1; n < x.righeUnite && r + n < t.numRighe(); ++n)
                    unite[std::size_t(r + n)] = true;
            }
        for (int da = 0; da < t.numRighe();) {
            int a = std::min(t.numRighe(), da + kRighePezzo);
            while (a < t.numRighe() && unite[std::size_t(a)]) ++a;
            pezzo(t, da, a, bordo, true, colonne);
            da = a;
        }
    }

    // Rows [da, a) of the table, with borders of `bordo` pixels; `mostrata`:
    // as the editor shows it, each cell with its own border, a piece after
    // the first going up by the border onto the one before. `colonne`: the
    // widths of the columns, the same for every piece of a table.
    void pezzo(const TabellaRtf& t, int da, int a, int bordo, bool mostrata,
               const QList<QTextLength>& colonne) {
        if (!fresco) c.insertBlock(vuoto, stile(0));
        QTextTableFormat f;
        f.setCellSpacing(mostrata ? -bordo : 0);
        f.setCellPadding(t.margineCelle);
        f.setBorderCollapse(!mostrata);
        f.setBorder(bordo);
        f.setBorderBrush(coloreQt(t.coloreBordo));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setAlignment(t.paragrafo == 1 ? Qt::AlignHCenter : t.paragrafo == 2 ? Qt::AlignRight : Qt::AlignLeft);
        if (t.larghezzaMigliore < 0)
            f.setWidth(QTextLength(QTextLength::PercentageLength, std::min(-t.larghezzaMigliore, 100)));
        else if (t.larghezzaMigliore == 0)
            f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        else
            f.setWidth(QTextLength(QTextLength::FixedLength, t.larghezzaMigliore));
        if (t.sfondo) {
            f.setBackground(coloreQt(*t.sfondo));
            f.setProperty(kTabSfondo, int(*t.sfondo));
        }
        f.setProperty(kTabStileBordo, int(t.stileBordo));
        f.setProperty(kTabStileBordoCelle, int(t.stileBordoCelle));
        f.setProperty(kTabColoreBordo, int(t.coloreBordo));
        f.setProperty(kTabColoreBordoCelle, int(t.coloreBordoCelle));
        f.setProperty(kTabSpessoreBordo, t.spessoreBordo);
        f.setProperty(kTabSpessoreBordoCelle, t.spessoreBordoCelle);
        f.setProperty(kTabLarghezza, t.larghezzaMigliore);
        f.setProperty(kTabParagrafo, t.paragrafo);
        f.setProperty(kTabMargine, t.margineCelle);
        f.setProperty(kTabSpaziaturaBordo, t.spaziaturaBordo);
        f.setProperty(kTabSpaziaturaCelle, t.spaziaturaCelle);
        f.setColumnWidthConstraints(colonne);
        if (inParti) f.setProperty(kTabParoleIntere, true);
        if (da > 0) {
            f.setProperty(kTabSeguito, true);
            f.setTopMargin(-bordo);
        }
        QTextTable* q = c.insertTable(a - da, t.numColonne(), f);
        // Merges first: the merged cells are then filled once.
        for (int r = da; r < a; ++r)
            for (int k = 0; k < t.numColonne(); ++k) {
                const CellaRtf& x = t.cella(r, k);
                if (!x.coperta && (x.righeUnite > 1 || x.colonneUnite > 1))
                    q->mergeCells(r - da, k, x.righeUnite, x.colonneUnite);
            }
        // The cells taken once, before any is filled: a cell keeps its place
        // in the document as text goes into the others, while looking one up
        // by row and column after a change rebuilds the table's grid (the
        // whole table for every cell).
        const auto indice = [&t, da](int r, int k) {
            return std::size_t(r - da) * std::size_t(t.numColonne()) + std::size_t(k);
        };
        std::vector<QTextTableCell> celle(indice(a, 0));
        for (int r = da; r < a; ++r)
            for (int k = 0; k < t.numColonne(); ++k)
                if (!t.cella(r, k).coperta) celle[indice(r, k)] = q->cellAt(r - da, k);
        for (int r = da; r < a; ++r)
            for (int k = 0; k < t.numColonne(); ++k) {
                const CellaRtf& x = t.cella(r, k);
                if (x.coperta) continue;
                QTextTableCell cella = celle[indice(r, k)];
                QTextCursor k2 = cella.firstCursorPosition();
                if (x.paragrafi.empty()) {
                    k2.setBlockFormat(vuoto);
                    k2.setBlockCharFormat(stile(0));
                }
                for (std::size_t i = 0; i < x.paragrafi.size(); ++i) {
                    const QTextBlockFormat& fp = paragrafoCella(x.paragrafi[i]);
                    if (i == 0)
                        k2.setBlockFormat(fp);
                    else
                        k2.insertBlock(fp, stile(0));
                    run(k2, x.paragrafi[i].testi);
                }
                // The cell's own format after its text: Qt keeps it as the
                // character format of the cell's first block, which the
                // style of an empty cell above replaces (the cell then lost
                // its background, shown and saved). A cell with text and
                // nothing of its own keeps the format the table gave it:
                // the layout copies a cell's format many times over.
                if (!x.sfondo && x.larghezzaMigliore == 0 && !x.paragrafi.empty()) continue;
                QTextTableCellFormat fc = cella.format().toTableCellFormat();
                if (x.sfondo) {
                    fc.setBackground(coloreQt(*x.sfondo));
                    fc.setProperty(kCellaSfondo, int(*x.sfondo));
                }
                fc.setProperty(kCellaLarghezza, x.larghezzaMigliore);
                cella.setFormat(fc);
            }
        // The block after the table, by position: moving the cursor there
        // (movePosition) would ask the layout for the block and lay out the
        // whole document so far at every table.
        c.setPosition(q->lastCursorPosition().block().next().position());
        c.setBlockFormat(vuoto);
        c.setBlockCharFormat(stile(0));
        fresco = true;
    }

    // Column widths in percent of the table, as the RTF writer places them.
    QList<QTextLength> larghezzeColonne(const TabellaRtf& t) const {
        const int n = t.numColonne();
        std::vector<double> pesi(std::size_t(n), 0);
        double somma = 0;
        int noti = 0;
        for (int k = 0; k < n; ++k)
            for (int r = 0; r < t.numRighe(); ++r) {
                const CellaRtf& x = t.cella(r, k);
                if (!x.coperta && x.colonneUnite == 1 && x.larghezzaMigliore < 0) {
                    pesi[std::size_t(k)] = -x.larghezzaMigliore;
                    somma += pesi[std::size_t(k)];
                    ++noti;
                    break;
                }
            }
        const double parte = noti > 0 ? somma / noti : 1.0;
        for (double& p : pesi)
            if (p == 0) p = parte, somma += parte;
        QList<QTextLength> l;
        for (double p : pesi) l.append(QTextLength(QTextLength::PercentageLength, 100.0 * p / somma));
        return l;
    }

    // The widths in percent of a table shown in pieces, widened where a
    // column is narrower than the widest word of its cells (of the whole
    // table) at the page width `pagina`, the room taken from the other
    // columns in proportion to their widths. Each piece is laid out apart
    // and Qt widens a column to its own cells' widest word, taking the room
    // from its neighbours piece by piece, or else breaks a word anywhere
    // ("1." above "1684" in a column of 5 % with the scroll bar up): fitted
    // here to the whole table, every piece has the same columns, and no
    // word wider than its column at this width or wider. Unchanged when
    // every word fits, or when the words cannot all fit.
    QList<QTextLength> adattaAlleParole(const TabellaRtf& t, QList<QTextLength> colonne, int bordo) {
        const int n = t.numColonne();
        if (pagina <= 0 || n != int(colonne.size())) return colonne;
        // The room of the columns as Qt shares it: the table's width less
        // its borders, each cell's two, the spacing of minus the border.
        const qreal tabella = t.larghezzaMigliore < 0 ? pagina * std::min(-t.larghezzaMigliore, 100) / 100.0
                              : t.larghezzaMigliore == 0 ? pagina
                                                         : qreal(t.larghezzaMigliore);
        const qreal spazio = tabella - 2 * bordo - n * 2 * bordo + (n + 1) * bordo;
        std::vector<qreal> minime(static_cast<std::size_t>(n), 0);
        for (int r = 0; r < t.numRighe(); ++r)
            for (int k = 0; k < n; ++k) {
                const CellaRtf& x = t.cella(r, k);
                if (x.coperta || x.colonneUnite > 1) continue;
                minime[std::size_t(k)] = std::max(minime[std::size_t(k)], parolaPiuLarga(x));
            }
        // A pixel for Qt's rounding of the glyphs' places, and the padding.
        for (qreal& m : minime)
            if (m > 0) m += 1 + 2 * t.margineCelle;
        std::vector<qreal> quote(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) quote[std::size_t(k)] = colonne[k].rawValue();
        std::vector<bool> allargata(std::size_t(n), false);
        std::vector<qreal> larghe(std::size_t(n), 0);
        for (bool ancora = true; ancora;) {
            ancora = false;
            qreal resto = spazio, parti = 0;
            for (int k = 0; k < n; ++k) {
                if (allargata[std::size_t(k)])
                    resto -= minime[std::size_t(k)];
                else
                    parti += quote[std::size_t(k)];
            }
            if (parti <= 0 || resto <= 0) return colonne;
            for (int k = 0; k < n; ++k) {
                if (allargata[std::size_t(k)]) continue;
                larghe[std::size_t(k)] = resto * quote[std::size_t(k)] / parti;
                if (larghe[std::size_t(k)] < minime[std::size_t(k)])
                    allargata[std::size_t(k)] = ancora = true;
            }
        }
        if (std::none_of(allargata.begin(), allargata.end(), [](bool b) { return b; })) return colonne;
        QList<QTextLength> l;
        for (int k = 0; k < n; ++k) {
            const qreal w = allargata[std::size_t(k)] ? minime[std::size_t(k)] : larghe[std::size_t(k)];
            l.append(QTextLength(QTextLength::PercentageLength, 100.0 * w / spazio));
        }
        return l;
    }

    // The width of the widest word of a cell as shown, in its runs' fonts.
    qreal parolaPiuLarga(const CellaRtf& x) {
        qreal massima = 0;
        for (const auto& p : x.paragrafi) {
            qreal parola = 0;
            for (const auto& r : p.testi) {
                const std::vector<qreal>& avanzi = avanziStile(r.stile);
                for (unsigned char ch : r.testo) {
                    if (ch == ' ' || ch == '\n' || ch == '\t') {
                        massima = std::max(massima, parola);
                        parola = 0;
                    } else {
                        parola += avanzi[ch];
                    }
                }
            }
            massima = std::max(massima, parola);
        }
        return massima;
    }

    // The advance of each byte of a text style as shown, measured once.
    const std::vector<qreal>& avanziStile(int n) {
        const std::size_t i = std::size_t(n >= 0 && n < int(stili.size()) ? n + 1 : 0);
        if (avanzi.size() <= i) avanzi.resize(i + 1);
        std::vector<qreal>& a = avanzi[i];
        if (a.empty()) {
            const QFontMetricsF m(stile(n).font());
            const bool s = simbolo(n);
            a.resize(256);
            for (int ch = 0; ch < 256; ++ch)
                a[std::size_t(ch)] = m.horizontalAdvance(QChar(char16_t(codicePuntoDocumento(ch, s))));
        }
        return a;
    }

    // The format of a paragraph of a table's cell. Shown in the editor, a
    // paragraph of one word is never broken: Qt breaks "0.6836" after the
    // point where its column is narrower, and any word anywhere as the
    // editor's last resort; a line that is not broken makes its column as
    // wide as the word. The property is the editor's alone: a paragraph's
    // style is read back from its own property, and the printer gets the
    // tables without it.
    const QTextBlockFormat& paragrafoCella(const ParagrafoTesto& p) {
        if (!inParti) return paragrafo(p.paragrafo);
        for (const auto& r : p.testi)
            if (r.testo.find_first_of(" \t") != std::string::npos) return paragrafo(p.paragrafo);
        const std::size_t i =
            std::size_t(p.paragrafo >= 0 && p.paragrafo < int(paragrafi.size()) ? p.paragrafo + 1 : 0);
        if (interi.size() <= i) interi.resize(i + 1);
        if (!interi[i]) {
            interi[i] = paragrafo(p.paragrafo);
            interi[i]->setNonBreakableLines(true);
        }
        return *interi[i];
    }

    // The format of a style of the sheet (none for a number outside it).
    const QTextCharFormat& stile(int n) const {
        return n >= 0 && n < int(stili.size()) ? stili[std::size_t(n)] : nessuno;
    }
    bool simbolo(int n) const { return n >= 0 && n < int(simboli.size()) && simboli[std::size_t(n)]; }
    const QTextBlockFormat& paragrafo(int n) const {
        return n >= 0 && n < int(paragrafi.size()) ? paragrafi[std::size_t(n)] : nessunParagrafo;
    }

    const DocumentoRtf& doc;
    QTextDocument& qt;
    QTextCursor c;
    bool inParti;
    qreal pagina;                            // the width the tables' columns are fitted to (0: none)
    std::vector<std::vector<qreal>> avanzi;  // by text style + 1 (0: none)
    std::vector<std::optional<QTextBlockFormat>> interi;  // by paragraph style + 1 (0: none)
    bool fresco = true;
    const QTextBlockFormat vuoto = segnaposto();
    const QTextCharFormat nessuno;
    const QTextBlockFormat nessunParagrafo;
    std::vector<QTextCharFormat> stili;
    std::vector<bool> simboli;
    std::vector<QTextBlockFormat> paragrafi;
};

class DaQt {
  public:
    DaQt(const QTextDocument& q, DocumentoRtf& d) : qt(q), doc(d) {}

    int leggi() {
        doc.pulisci();
        cornice(qt.rootFrame());
        return sostituiti;
    }

  private:
    // The pieces of a long table (see VersoQt::tabella) are gathered and
    // read as one table: the block Qt keeps between two pieces is nothing
    // of the document. A piece after text typed between them starts a table.
    void cornice(QTextFrame* f) {
        std::vector<QTextTable*> pezzi;
        for (auto it = f->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* figlia = it.currentFrame()) {
                auto* t = qobject_cast<QTextTable*>(figlia);
                if (t != nullptr && !pezzi.empty() && t->format().boolProperty(kTabSeguito) &&
                    t->columns() == pezzi.front()->columns()) {
                    pezzi.push_back(t);
                    continue;
                }
                tabella(pezzi);
                if (t != nullptr)
                    pezzi.push_back(t);
                else
                    cornice(figlia);
            } else {
                const QTextBlock b = it.currentBlock();
                if (!pezzi.empty() && b.blockFormat().boolProperty(P::Segnaposto) && b.text().isEmpty())
                    continue;
                tabella(pezzi);
                blocco(b);
            }
        }
        tabella(pezzi);
    }

    // The runs of a block; pictures go to the document as paragraphs of their
    // own when inCella is false.
    std::vector<RunTesto> runBlocco(const QTextBlock& b, int paragrafo, bool inCella, bool& conImmagini) {
        std::vector<RunTesto> testi;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                conImmagini = true;
                if (inCella) continue;  // a cell holds text only
                if (!testi.empty()) doc.aggiungiParagrafo(paragrafo, std::move(testi));
                testi.clear();
                ImmagineRtf imm;
                if (immagine(f.toImageFormat(), imm)) doc.aggiungiImmagine("", std::move(imm), paragrafo);
                continue;
            }
            const int stile = stileDiFormato(doc, f);
            const bool simbolo = stileSimbolo(doc, stile);
            const QString s = fr.text();
            for (int i = 0; i < s.size(); ++i) {
                char32_t u = s[i].unicode();
                if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
                    u = QChar::surrogateToUcs4(s[i], s[i + 1]), ++i;
                if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) u = '\n';
                if (u == QChar::Nbsp) u = 0xA0;
                const CarattereDocumento c = carattereDocumento(u, simbolo);
                if (c.sostituito) ++sostituiti;
                int s2 = stile;
                if (c.simbolo != simbolo) s2 = stileGemello(stile, c.simbolo);
                if (!testi.empty() && testi.back().stile == s2)
                    testi.back().testo += char(c.byte);
                else
                    testi.push_back({s2, std::string(1, char(c.byte))});
            }
        }
        return testi;
    }

    void blocco(const QTextBlock& b) {
        const QTextBlockFormat bf = b.blockFormat();
        if (bf.boolProperty(P::Segnaposto) && b.text().isEmpty()) return;
        const int paragrafo = paragrafoDiFormato(doc, bf);
        bool conImmagini = false;
        std::vector<RunTesto> testi = runBlocco(b, paragrafo, false, conImmagini);
        if (conImmagini && testi.empty()) return;
        doc.aggiungiParagrafo(paragrafo, std::move(testi));
    }

    // The style equal to `stile` in or out of the Symbol font.
    int stileGemello(int stile, bool simbolo) {
        StileTesto s = stile >= 0 && stile < int(doc.stiliTesto.size()) ? doc.stiliTesto[std::size_t(stile)] : StileTesto{};
        s.font = simbolo ? "Symbol" : (doc.stiliTesto.empty() || fontSimbolo(doc.stiliTesto[0].font) ? kFontVisibile
                                                                                                    : doc.stiliTesto[0].font);
        return trovaOAggiungiStile(doc.stiliTesto, s);
    }

    bool immagine(const QTextImageFormat& f, ImmagineRtf& imm) {
        const QVariant dati = f.property(P::ImmagineDati);
        if (dati.isValid()) {
            const QByteArray b = dati.toByteArray();
            imm.png.assign(b.begin(), b.end());
            imm.jpeg = f.boolProperty(P::ImmagineJpeg);
            imm.larghezza = int(std::lround(f.width()));
            imm.altezza = int(std::lround(f.height()));
            if (imm.larghezza > 0 && imm.altezza > 0) return true;
            return immagineDaFile(b, imm.jpeg, imm);
        }
        // A picture pasted from elsewhere: the document's own resource.
        const QVariant r = qt.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage im = r.value<QImage>();
        if (im.isNull()) return false;
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!im.save(&buf, "PNG")) return false;
        imm.png.assign(png.begin(), png.end());
        imm.jpeg = false;
        imm.larghezza = f.width() > 0 ? int(std::lround(f.width())) : im.width();
        imm.altezza = f.height() > 0 ? int(std::lround(f.height())) : im.height();
        return true;
    }

    // The table of the pieces gathered, which are then let go.
    void tabella(std::vector<QTextTable*>& pezzi) {
        if (pezzi.empty()) return;
        const QTextTableFormat f = pezzi.front()->format();
        int righe = 0;
        for (const QTextTable* q : pezzi) righe += q->rows();
        auto t = std::make_unique<TabellaRtf>(righe, pezzi.front()->columns());
        auto intero = [&](int prop, int predefinito) {
            return f.hasProperty(prop) ? f.intProperty(prop) : predefinito;
        };
        t->stileBordo = StileBordo(intero(kTabStileBordo, f.border() > 0 ? int(StileBordo::Linea) : int(StileBordo::Nessuno)));
        t->stileBordoCelle = StileBordo(intero(kTabStileBordoCelle, int(t->stileBordo)));
        t->coloreBordo = Colore(intero(kTabColoreBordo, int(coloreDa(f.borderBrush().color()))));
        t->coloreBordoCelle = Colore(intero(kTabColoreBordoCelle, int(t->coloreBordo)));
        t->spessoreBordo = intero(kTabSpessoreBordo, std::max(1, int(std::lround(f.border()))));
        t->spessoreBordoCelle = intero(kTabSpessoreBordoCelle, t->spessoreBordo);
        t->larghezzaMigliore = intero(kTabLarghezza, 0);
        t->paragrafo = intero(kTabParagrafo, f.alignment() & Qt::AlignHCenter ? 1 : f.alignment() & Qt::AlignRight ? 2 : 0);
        t->margineCelle = intero(kTabMargine, int(std::lround(f.cellPadding())));
        t->spaziaturaBordo = intero(kTabSpaziaturaBordo, -1);
        t->spaziaturaCelle = intero(kTabSpaziaturaCelle, -1);
        if (f.hasProperty(kTabSfondo)) t->sfondo = Colore(f.intProperty(kTabSfondo));
        std::vector<Unione> unioni;
        int prima = 0;  // the table's row of the piece's first
        for (QTextTable* q : pezzi) {
            leggiPezzo(*q, prima, *t, unioni);
            prima += q->rows();
        }
        pezzi.clear();
        for (const Unione& u : unioni) t->unisciCelle(u.r, u.c, u.nc, u.nr);
        doc.aggiungiTabella("", std::move(t));
    }

    struct Unione {
        int r, c, nr, nc;
    };

    void leggiPezzo(QTextTable& q, int prima, TabellaRtf& t, std::vector<Unione>& unioni) {
        for (int r = 0; r < q.rows(); ++r)
            for (int k = 0; k < q.columns(); ++k) {
                const QTextTableCell cella = q.cellAt(r, k);
                if (cella.row() != r || cella.column() != k) continue;
                CellaRtf& x = t.cella(prima + r, k);
                const QTextTableCellFormat fc = cella.format().toTableCellFormat();
                if (fc.hasProperty(kCellaSfondo))
                    x.sfondo = Colore(fc.intProperty(kCellaSfondo));
                else if (fc.background().style() != Qt::NoBrush)
                    x.sfondo = coloreDa(fc.background().color());
                if (fc.hasProperty(kCellaLarghezza)) x.larghezzaMigliore = fc.intProperty(kCellaLarghezza);
                for (auto it = cella.begin(); !it.atEnd(); ++it) {
                    const QTextBlock b = it.currentBlock();
                    if (!b.isValid()) continue;  // a table inside a cell is not held
                    const QTextBlockFormat bf = b.blockFormat();
                    if (bf.boolProperty(P::Segnaposto) && b.text().isEmpty()) continue;
                    const int paragrafo = paragrafoDiFormato(doc, bf);
                    bool conImmagini = false;
                    x.paragrafi.push_back({paragrafo, runBlocco(b, paragrafo, true, conImmagini)});
                }
                if (cella.rowSpan() > 1 || cella.columnSpan() > 1)
                    unioni.push_back({prima + r, k, cella.rowSpan(), cella.columnSpan()});
            }
    }

    const QTextDocument& qt;
    DocumentoRtf& doc;
    int sostituiti = 0;
};

}  // namespace

QTextCharFormat formatoStile(const DocumentoRtf& documento, int stile) {
    QTextCharFormat f;
    if (stile < 0 || stile >= int(documento.stiliTesto.size())) return f;
    const StileTesto& s = documento.stiliTesto[std::size_t(stile)];
    // The Greek letters of the Symbol font are shown in a text font.
    f.setFontFamilies({fontSimbolo(s.font) ? QString(kFontVisibile) : qs(s.font)});
    f.setFontPointSize(s.dimensione > 0 ? s.dimensione : kPuntiPredefiniti);
    f.setFontWeight(s.stile & StileCarattere::Grassetto ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.stile & StileCarattere::Corsivo);
    f.setFontUnderline(s.stile & StileCarattere::Sottolineato);
    f.setFontStrikeOut(s.stile & StileCarattere::Barrato);
    f.setForeground(coloreQt(s.colore));
    f.setProperty(P::Stile, stile);
    return f;
}

QTextBlockFormat formatoParagrafo(const DocumentoRtf& documento, int paragrafo) {
    QTextBlockFormat f;
    if (paragrafo < 0 || paragrafo >= int(documento.stiliParagrafo.size())) return f;
    const StileParagrafo& p = documento.stiliParagrafo[std::size_t(paragrafo)];
    f.setAlignment(allineamentoQt(p.allineamento));
    QList<QTextOption::Tab> tab;
    for (const auto& t : p.tabulazioni) {
        QTextOption::Tab x(t.posizione, QTextOption::LeftTab);
        if (t.riempimento) x.delimiter = QChar(t.riempimento);
        tab.append(x);
    }
    f.setTabPositions(tab);
    f.setProperty(P::Paragrafo, paragrafo);
    return f;
}

namespace {

StileTesto stileDa(const QTextCharFormat& f) {
    StileTesto s;
    const QStringList famiglie = f.fontFamilies().toStringList();
    s.font = cp(famiglie.isEmpty() ? f.font().family() : famiglie.first());
    if (s.font.empty()) s.font = kFontVisibile;
    const double punti = f.fontPointSize();
    s.dimensione = punti > 0 ? int(std::lround(punti)) : int(kPuntiPredefiniti);
    if (f.fontWeight() >= QFont::DemiBold) s.stile |= StileCarattere::Grassetto;
    if (f.fontItalic()) s.stile |= StileCarattere::Corsivo;
    if (f.fontUnderline()) s.stile |= StileCarattere::Sottolineato;
    if (f.fontStrikeOut()) s.stile |= StileCarattere::Barrato;
    if (f.foreground().style() != Qt::NoBrush) s.colore = coloreDa(f.foreground().color());
    return s;
}

}  // namespace

int stileDiFormato(DocumentoRtf& documento, const QTextCharFormat& f) {
    if (f.hasProperty(P::Stile)) {
        const int n = f.intProperty(P::Stile);
        if (n >= 0 && n < int(documento.stiliTesto.size())) return n;
    }
    return trovaOAggiungiStile(documento.stiliTesto, stileDa(f));
}

int stileMostrato(const DocumentoRtf& documento, const QTextCharFormat& f) {
    if (f.hasProperty(P::Stile)) {
        const int n = f.intProperty(P::Stile);
        if (n >= 0 && n < int(documento.stiliTesto.size())) return n;
    }
    const StileTesto s = stileDa(f);
    for (std::size_t i = 0; i < documento.stiliTesto.size(); ++i)
        if (documento.stiliTesto[i] == s) return int(i);
    return 0;
}

int paragrafoDiFormato(DocumentoRtf& documento, const QTextBlockFormat& f) {
    const Allineamento a = allineamentoDaQt(f.alignment());
    if (f.hasProperty(P::Paragrafo)) {
        const int n = f.intProperty(P::Paragrafo);
        if (n >= 0 && n < int(documento.stiliParagrafo.size()) &&
            documento.stiliParagrafo[std::size_t(n)].allineamento == a)
            return n;
    }
    StileParagrafo p;
    p.allineamento = a;
    for (const auto& t : f.tabPositions())
        p.tabulazioni.push_back({int(std::lround(t.position)), char(t.delimiter.unicode() < 0x80 ? t.delimiter.unicode() : 0)});
    return trovaOAggiungiParagrafo(documento.stiliParagrafo, p);
}

void documentoInQt(const DocumentoRtf& documento, QTextDocument& qt, bool tabelleInParti,
                   qreal larghezzaPagina) {
    VersoQt(documento, qt, tabelleInParti, larghezzaPagina).scrivi();
}

std::unique_ptr<QTextDocument> copiaPerStampa(const QTextDocument& qt, const DocumentoRtf& foglio) {
    return preparaCopiaPerStampa(qt, foglio)();
}

std::function<std::unique_ptr<QTextDocument>()> preparaCopiaPerStampa(const QTextDocument& qt,
                                                                      const DocumentoRtf& foglio) {
    const QList<QTextFrame*> figlie = qt.rootFrame()->childFrames();
    if (std::none_of(figlie.begin(), figlie.end(), tabellaMostrata)) {
        // Of no thread until the thread that asks for it takes it.
        auto clone = std::make_shared<std::unique_ptr<QTextDocument>>(qt.clone());
        (*clone)->moveToThread(nullptr);
        return [clone] {
            (*clone)->moveToThread(QThread::currentThread());
            return std::move(*clone);
        };
    }
    auto d = std::make_shared<DocumentoRtf>();
    d->stiliTesto = foglio.stiliTesto;
    d->stiliParagrafo = foglio.stiliParagrafo;
    documentoDaQt(qt, *d);
    struct Impostazioni {
        QFont font;
        QTextOption opzione;
        qreal margine, rientro;
        bool disegno;
    };
    const Impostazioni i{qt.defaultFont(), qt.defaultTextOption(), qt.documentMargin(), qt.indentWidth(),
                         qt.useDesignMetrics()};
    return [d, i] {
        auto copia = std::make_unique<QTextDocument>();
        copia->setDefaultFont(i.font);
        copia->setDefaultTextOption(i.opzione);
        copia->setDocumentMargin(i.margine);
        copia->setIndentWidth(i.rientro);
        copia->setUseDesignMetrics(i.disegno);
        documentoInQt(*d, *copia, false);
        return copia;
    };
}

int documentoDaQt(const QTextDocument& qt, DocumentoRtf& documento) {
    return DaQt(qt, documento).leggi();
}

QTextTable* tabellaA(QTextDocument* d, int posizione) {
    if (posizione < 0 || posizione >= d->characterCount()) return nullptr;
    QTextCursor k(d);
    k.setPosition(posizione);
    QTextTable* t = k.currentTable();
    return t != nullptr && t->parentFrame() == d->rootFrame() ? t : nullptr;
}

bool traParti(const QTextBlock& b) {
    if (!b.isValid() || b.length() != 1 || !b.blockFormat().boolProperty(P::Segnaposto)) return false;
    QTextDocument* d = const_cast<QTextDocument*>(b.document());
    if (b.position() == 0 || b.position() + b.length() >= d->characterCount()) return false;
    const QTextTable* dopo = tabellaA(d, b.position() + b.length());
    const QTextTable* prima = tabellaA(d, b.position() - 1);
    return dopo != nullptr && prima != nullptr && dopo->firstPosition() == b.position() + 1 &&
           prima->lastPosition() + 1 == b.position() && dopo->format().boolProperty(kTabSeguito) &&
           dopo->columns() == prima->columns();
}

QTextTable* parteSeguente(const QTextTable* parte) {
    QTextDocument* d = parte->document();
    const QTextBlock b = d->findBlock(parte->lastPosition() + 1);
    return traParti(b) ? tabellaA(d, b.position() + b.length()) : nullptr;
}

QTextTable* partePrecedente(const QTextTable* parte) {
    if (!parte->format().boolProperty(kTabSeguito)) return nullptr;
    QTextDocument* d = parte->document();
    const QTextBlock b = d->findBlock(parte->firstPosition() - 1);
    return traParti(b) ? tabellaA(d, b.position() - 1) : nullptr;
}

QTextImageFormat immagineInQt(QTextDocument& qt, const ImmagineRtf& immagine) {
    return formatoImmagine(qt, immagine);
}

bool immagineDaFile(const QByteArray& dati, bool jpeg, ImmagineRtf& immagine) {
    QImage im = QImage::fromData(dati);
    if (im.isNull()) return false;
    immagine.larghezza = im.width();
    immagine.altezza = im.height();
    immagine.jpeg = jpeg;
    if (jpeg) {
        immagine.png.assign(dati.begin(), dati.end());
        return true;
    }
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!im.save(&buf, "PNG")) return false;
    immagine.png.assign(png.begin(), png.end());
    return true;
}
