#include "reports/gui/TDlgEditorRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/TestoNumerico.h"
#include "foundations/UtilFile.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/ControlloCampi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"
#include "platform/gui/Applicazione.h"
#include "platform/gui/BarraStato.h"
#include "platform/gui/Percorsi.h"
#include "reports/RegoleEditor.h"
#include "reports/gui/AvanzamentoStampa.h"
#include "reports/gui/DocumentoQt.h"
#include "reports/gui/StampaDocumento.h"
#include "reports/gui/TestoEditor.h"
#include "reports/gui/TfrmPreview.h"
#include "foundations/gui/DialogoStampa.h"

namespace {

constexpr int kContestoAiuto = 134;
constexpr int kChiaveModifica = 10035;
constexpr int kChiaveDimensioneFont = 31716;  // the size box's name
constexpr int kChiaveImpossibileStampare = 10333;
constexpr int kChiaveStile = 10075;
constexpr int kChiaveSalva = 10083;
constexpr int kChiaveApri = 10084;
constexpr int kChiaveInserimentoImmagine = 10086;
constexpr int kChiaveErroreCaricamento = 10082;
constexpr int kChiaveFormatoNonSupportato = 10093;
constexpr int kChiaveMetafile = 30005;

// The commands: tag, caption key (0: the text given), menu (0 File, 1 document
// type, 2 Edit, 3 help), shortcut, on the tool bar.
struct Comando {
    int tag;
    int chiave;
    const char* testo;
    int menu;
    QKeySequence scorciatoia;
    bool inBarra;
};

const std::vector<Comando>& comandi() {
    static const std::vector<Comando> c = {
        {1001, 10007, nullptr, 0, QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {1002, 10009, nullptr, 0, QKeySequence(QKeySequence::Open), true},
        {1004, 10011, nullptr, 0, QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {1005, 10013, nullptr, 0, QKeySequence(QKeySequence::SaveAs), false},
        {1006, 10015, nullptr, 0, {}, false},
        {1007, 10017, nullptr, 0, {}, false},
        {1008, 10019, nullptr, 0, QKeySequence(QKeySequence::Print), true},
        {1009, 10021, nullptr, 0, {}, true},
        {1010, 10023, nullptr, 0, QKeySequence(QKeySequence::Close), true},
        {1017, 10031, nullptr, 1, {}, true},
        {1018, 10033, nullptr, 1, {}, true},
        {1020, 10037, nullptr, 2, QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {1021, 10039, nullptr, 2, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false},
        {1022, 10041, nullptr, 2, {}, false},
        {1023, 10043, nullptr, 2, QKeySequence(Qt::CTRL | Qt::Key_X), false},
        {1024, 10047, nullptr, 2, QKeySequence(Qt::CTRL | Qt::Key_C), false},
        {1025, 10049, nullptr, 2, QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {1028, 10045, nullptr, 2, {}, false},
        {1026, 10051, nullptr, 2, {}, false},
        {1040, 0, "&?", 3, {}, false},
    };
    return c;
}

// The text of a key that may be missing from the table (hints): empty then.
QString testoSeEsiste(int chiave) {
    return qs(caricaStringa(chiave));
}

QString filtroQt(const std::vector<std::pair<const char*, const char*>>& voci) {
    QStringList l;
    for (const auto& [descrizione, modelli] : voci) l << QString("%1 (%2)").arg(descrizione, QString(modelli).replace(';', ' '));
    return l.join(";;");
}

}  // namespace

TDlgEditorRtf::TDlgEditorRtf(QWidget* owner) : QDialog(owner), stampante(QPrinter::HighResolution) {
    // Not kept above other windows: the message boxes belong to the main
    // window and must never fall behind the editor.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    auto* barra = new QToolBar(this);
    layout->addWidget(barra);
    rve = new TestoEditor(&documento, this);
    rve->setAcceptRichText(true);
    rve->setTabChangesFocus(false);
    layout->addWidget(rve, 1);
    barraStato = new BarraStato(this);
    layout->addWidget(barraStato);
    creaComandi(menu, barra);
    collegaAiuto(this, nullptr, [this] {
        if (aiuto) aiuto(kContestoAiuto);
    });

    seguiDocumento();
    connect(rve, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat&) { rveCurTextStyleChanged(); });
    connect(rve, &QTextEdit::cursorPositionChanged, this, [this] {
        rveCurTextStyleChanged();
        rveCurParaStyleChanged();
    });

    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const DimensioneFinestra d = dimensioneFinestraEditor(schermo.width(), schermo.height());
    resize(d.larghezza, d.altezza);
    // Start: a new document.
    nuovoDocumento();
}

TDlgEditorRtf::~TDlgEditorRtf() = default;

void TDlgEditorRtf::creaComandi(QMenuBar* menu, QToolBar* barra) {
    QMenu* menus[4] = {menu->addMenu(qs(testoMessaggio(10005))), menu->addMenu(qs(testoMessaggio(10025))),
                       menu->addMenu(qs(testoMessaggio(10035))), nullptr};
    for (const Comando& c : comandi()) {
        const QString testo = c.chiave ? qs(testoMessaggio(c.chiave)) : QString(c.testo);
        QAction* a = nullptr;
        if (c.menu == 3) {
            a = menu->addAction(testo);
        } else {
            a = menus[c.menu]->addAction(testo);
        }
        a->setData(c.tag);
        if (c.chiave) {
            const QString suggerimento = testoSeEsiste(c.chiave + 1);
            a->setToolTip(suggerimento.section('|', 0, 0));
            a->setStatusTip(suggerimento.section('|', -1));
        }
        if (!c.scorciatoia.isEmpty()) a->setShortcut(c.scorciatoia);
        connect(a, &QAction::triggered, this, [this, tag = c.tag] { eseguiComando(tag); });
        if (c.inBarra) barra->addAction(a);
        azioni[c.tag] = a;
    }
    barra->addSeparator();
    cmbFont = new QComboBox(barra);
    cmbFont->addItems(QFontDatabase::families());
    barra->addWidget(cmbFont);
    cmbFontSize = new QComboBox(barra);
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) cmbFontSize->addItem(QString::number(s));
    barra->addWidget(cmbFontSize);
    // A numeric field like those of the dialogs; no label names it on the
    // tool bar, its tip does.
    cmbFontSize->setToolTip(qs(testoMessaggio(kChiaveDimensioneFont)));
    impostaSuggerimento(cmbFontSize->lineEdit(),
                        suggerimentoIntervallo(0, kDimensioneFontMinima, kDimensioneFontMassima));
    impostaIntervalloCampo(cmbFontSize->lineEdit(), kDimensioneFontMinima, kDimensioneFontMassima);
    impostaCampoIntero(cmbFontSize->lineEdit());
    connect(cmbFont, &QComboBox::activated, this, [this](int) { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this](int) { dimensioneDigitata(); });
    connect(cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this, [this] { dimensioneDigitata(); });
    connect(cmbFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { dimensioneDigitata(); });

    auto stileBtn = [&](const char* testo, int tag) {
        QAction* a = barra->addAction(testo);
        a->setCheckable(true);
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, tag](bool premuto) { FontStyleButtonClick(tag, premuto); });
        return a;
    };
    btnBold = stileBtn("G", ConversioneTesto::Grassetto);
    btnItalic = stileBtn("C", ConversioneTesto::Corsivo);
    btnUnderline = stileBtn("S", ConversioneTesto::Sottolineato);
    barra->addSeparator();
    gruppoAllineamento = new QActionGroup(this);
    gruppoAllineamento->setExclusive(true);
    auto allBtn = [&](const char* testo, Allineamento a) {
        QAction* x = barra->addAction(testo);
        x->setCheckable(true);
        gruppoAllineamento->addAction(x);
        connect(x, &QAction::triggered, this, [this, a] { btnApplyPara(a); });
        return x;
    };
    btnLeft = allBtn("Sx", Allineamento::Sinistra);
    btnCenter = allBtn("Ce", Allineamento::Centro);
    btnRight = allBtn("Dx", Allineamento::Destra);
    btnJustify = allBtn("Gi", Allineamento::Giustificato);
    btnLeft->setChecked(true);
}

QAction* TDlgEditorRtf::azione(int tag) const {
    const auto it = azioni.find(tag);
    return it == azioni.end() ? nullptr : it->second;
}

void TDlgEditorRtf::mostraEditor(bool modale) {
    // A report asked from a viewer opens above the viewer and takes input
    // beside it; back with its first owner when the viewer closes.
    portaDavanti(this);
    // A window about to be shown takes its document when it shows, sized
    // (showEvent): laid out at the editor's own width once, not first at the
    // size of a hidden window and again when it appears.
    if (isVisible() && !modale)
        mostra();
    else
        mostraAllaComparsa = true;
    azione(kTagRelazione)->setEnabled(haScrittore());
    azione(kTagDistinta)->setEnabled(haScrittore());
    if (modale) {
        if (isVisible()) hide();  // shown beside the window before: now modal
        exec();
        if (!isVisible()) liberaDocumento();
    } else {
        show();
        raise();
        activateWindow();
    }
}

void TDlgEditorRtf::eseguiComando(int tag) {
    switch (tag) {
        case 1001:
            nuovo();
            break;
        case 1002:
            apri();
            break;
        case 1004:
            salva();
            break;
        case 1005:
            salvaConNome();
            break;
        case 1006:
            mitClearClick();
            break;
        case 1007:
            mitImpPrintClick();
            break;
        case 1008:
            mitPrintClick();
            break;
        case 1009:
            mitPrintPreviewClick();
            break;
        case 1010:
            close();
            break;
        case kTagRelazione:
        case kTagDistinta:
            cambiaFile(tag);
            break;
        case 1020:
            rve->undo();
            break;
        case 1021:
            rve->redo();
            break;
        case 1022:
            mitInsDisegnoClick();
            break;
        case 1023:
            static_cast<TestoEditor*>(rve)->taglia();
            break;
        case 1024:
            static_cast<TestoEditor*>(rve)->copia();
            break;
        case 1025:
            static_cast<TestoEditor*>(rve)->incollaComando();
            break;
        case 1028:
            static_cast<TestoEditor*>(rve)->cancellaSelezione();
            break;
        case 1026:
            rve->selectAll();
            rve->setFocus();
            rve->viewport()->update();
            break;
        case 1040:
            if (aiuto) aiuto(kContestoAiuto);
            break;
        default:
            break;
    }
}

// --- EditorRtfBase hooks ---

bool TDlgEditorRtf::modificato() const {
    return rve->document()->isModified();
}

void TDlgEditorRtf::impostaModificato(bool m) {
    rve->document()->setModified(m);
}

void TDlgEditorRtf::seguiDocumento() {
    connect(rve->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!caricando && rve->document()->isModified())
            pannelloStato(togliAcceleratore(testoMessaggio(kChiaveModifica)));
    });
}

void TDlgEditorRtf::cambiaDocumentoQt(const DocumentoRtf& d) {
    // Filled apart from the edit control and then handed to it: its layout
    // meets the whole document at once; filled in place, every change went
    // through the control and its layout, and the document was laid out
    // over and over as it grew (seconds for the report of thousands of
    // combinations).
    QTextDocument* vecchio = rve->document();
    // The control deletes the document it made itself when it takes
    // another; ours go here.
    const bool nostro = vecchio->parent() == rve;
    auto* nuovo = new QTextDocument(rve);
    nuovo->setDefaultFont(vecchio->defaultFont());
    nuovo->setDefaultTextOption(vecchio->defaultTextOption());
    nuovo->setDocumentMargin(vecchio->documentMargin());
    nuovo->setIndentWidth(vecchio->indentWidth());
    nuovo->setUseDesignMetrics(vecchio->useDesignMetrics());
    caricando = true;
    // The tables' columns fitted to their words at the page the control
    // shows with its scroll bar up, the narrower one.
    const int barra =
        rve->verticalScrollBar()->isVisible() ? 0 : rve->verticalScrollBar()->sizeHint().width();
    documentoInQt(d, *nuovo, true, rve->viewport()->width() - barra - 2 * nuovo->documentMargin());
    rve->setDocument(nuovo);
    // The whole document laid out before the first frame, at the width the
    // control shows it (its scroll bar already up or not): the scroll bar
    // then spans the whole report, and the end or any place of it is shown
    // at once. Left to itself the layout goes on a step at a time from the
    // event loop, each step holding the window for up to a second, and the
    // first key that goes far (Ctrl+End) waited for all of it.
    nuovo->documentLayout()->documentSize();
    caricando = false;
    if (nostro) delete vecchio;
    seguiDocumento();
}

void TDlgEditorRtf::mostraDocumento() {
    cambiaDocumentoQt(documento);
    rve->moveCursor(QTextCursor::Start);
    aggiornaIndicatori();
}

void TDlgEditorRtf::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!mostraAllaComparsa) return;
    mostraAllaComparsa = false;
    mostra();
}

void TDlgEditorRtf::liberaDocumento() {
    documento.pulisci();
    cambiaDocumentoQt(documento);
    impostaModificato(false);
    restituisciMemoriaLibera();
}

int TDlgEditorRtf::prendiDocumento() {
    return documentoDaQt(*rve->document(), documento);
}

bool TDlgEditorRtf::sceltaApri(std::string& percorso, int& filtro) {
    const QStringList filtri = {"RTF (*.rtf)", "Text (*.txt)", "ANSI (*.txt)", "Unicode (*.txt)"};
    QString scelto;
    const QString file = QFileDialog::getOpenFileName(this, qs(testoMessaggio(kChiaveApri)), qsPercorso(cartellaDialoghi),
                                                      filtri.join(";;"), &scelto);
    if (file.isEmpty()) return false;
    percorso = cpPercorso(file);
    filtro = int(filtri.indexOf(scelto)) + 1;
    if (filtro < 1) filtro = 1;
    return true;
}

bool TDlgEditorRtf::sceltaSalva(std::string& percorso, int& filtro) {
    const QStringList filtri = {"RTF (*.rtf)", "Text (*.txt)", "Unicode (*.txt)", "HTML - CSS (*.htm *.html)",
                                "HTML - (*.htm *.html)"};
    QFileDialog d(this, qs(testoMessaggio(kChiaveSalva)), qsPercorso(cartellaDialoghi), filtri.join(";;"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix("rtf");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    percorso = cpPercorso(d.selectedFiles().first());
    filtro = int(filtri.indexOf(d.selectedNameFilter())) + 1;
    if (filtro < 1) filtro = 1;
    return true;
}

void TDlgEditorRtf::impostaTitolo(const std::string& titolo) {
    setWindowTitle(qs(titolo));
}

void TDlgEditorRtf::pannelloStato(const std::string& testo) {
    barraStato->impostaTesto(0, qs(testo));
}

void TDlgEditorRtf::attesa(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TDlgEditorRtf::focusEditor() {
    rve->setFocus();
}

void TDlgEditorRtf::reject() {
    if (chiediSalvataggio()) QDialog::reject();
}

// --- pictures ---

bool TDlgEditorRtf::sceltaImmagine(std::string& percorso) {
    const QString filtro = filtroQt({{"Graphics", "*.bmp;*.wmf;*.emf;*.ico;*.jpg"}, {"All", "*"}});
    const QString file =
        QFileDialog::getOpenFileName(this, qs(testoMessaggio(kChiaveInserimentoImmagine)), qsPercorso(cartellaDialoghi), filtro);
    if (file.isEmpty()) return false;
    percorso = cpPercorso(file);
    return true;
}

void TDlgEditorRtf::mitInsDisegnoClick() {
    std::string percorso;
    if (sceltaImmagine(percorso)) inserisciImmagine(percorso);
}

bool TDlgEditorRtf::inserisciImmagine(const std::string& percorso) {
    const std::string estensione = estensioneFile(percorso);
    const TipoImmagine tipo = tipoImmagineDaEstensione(percorso);
    if (tipo == TipoImmagine::NonSupportato) {
        errore(kChiaveFormatoNonSupportato, testoDaPercorso(estensione).c_str());
        return false;
    }
    if (tipo == TipoImmagine::Metafile) {  // no metafile renderer on this platform
        errore(kChiaveMetafile, testoDaPercorso(estensione).c_str());
        return false;
    }
    QFile f(qsPercorso(percorso));
    ImmagineRtf imm;
    if (!f.open(QIODevice::ReadOnly) || !immagineDaFile(f.readAll(), tipo == TipoImmagine::Jpeg, imm)) {
        errore(kChiaveErroreCaricamento);
        return false;
    }
    QTextImageFormat formato = immagineInQt(*rve->document(), imm);
    formato.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    rve->textCursor().insertImage(formato);
    return true;
}

// --- printing ---

bool TDlgEditorRtf::dialogoStampa() {
    impostaStampante(stampante);
    DialogoStampa d(&stampante, this);
    return d.exec() == QDialog::Accepted;
}

void TDlgEditorRtf::dialogoImpostaStampante() {
    QPageSetupDialog d(&stampante, this);
    d.exec();
}

void TDlgEditorRtf::mitPrintClick() {
    if (!dialogoStampa()) return;
    int stampate = 0;
    {
        AvanzamentoStampa avanzamento(this);
        const auto copia =
            DocumentoImpaginato::inDisparte(preparaCopiaPerStampa(*rve->document(), documento), stampante, avanzamento);
        if (copia != nullptr)
            stampate = copia->stampa(
                stampante, [&](int fatte, int pagine) { return avanzamento.stampate(fatte, pagine); }, true);
    }
    restituisciMemoriaLibera();
    if (stampate < 0 && stampate != kStampaFermata) errore(kChiaveImpossibileStampare);
}

void TDlgEditorRtf::mitImpPrintClick() {
    dialogoImpostaStampante();
}

void TDlgEditorRtf::mostraAnteprima(TfrmPreview& anteprima) {
    anteprima.exec();
}

void TDlgEditorRtf::mitPrintPreviewClick() {
    impostaStampante(stampante);
    anteprimaImpaginata();
    // The pages painted for the preview and the copy laid out (tens of
    // megabytes for a long report) are gone: the heap goes back.
    restituisciMemoriaLibera();
}

// The preview paints its pages on a printer of its own, set up as the
// editor's: a printer keeps the pages of its last preview until the next
// one (tens of megabytes for a long report), and this one goes with it.
void TDlgEditorRtf::anteprimaImpaginata() {
    QPrinter perAnteprima(QPrinter::HighResolution);
    if (stampante.outputFormat() == QPrinter::PdfFormat) {
        perAnteprima.setOutputFormat(QPrinter::PdfFormat);
    } else {
        perAnteprima.setPrinterName(stampante.printerName());
    }
    perAnteprima.setResolution(stampante.resolution());
    perAnteprima.setPageLayout(stampante.pageLayout());
    impostaStampante(perAnteprima);
    std::unique_ptr<DocumentoImpaginato> copia;
    std::unique_ptr<TfrmPreview> anteprima;
    {
        // Laid out once: the count of its pages and the preview's painting.
        AvanzamentoStampa avanzamento(this);
        copia = DocumentoImpaginato::inDisparte(preparaCopiaPerStampa(*rve->document(), documento), perAnteprima,
                                                avanzamento);
        if (copia == nullptr || copia->pagine() < 1) return;
        anteprima = std::make_unique<TfrmPreview>(this, &perAnteprima, *copia);
        if (!anteprima->primaPagina(&avanzamento)) return;
    }
    mostraAnteprima(*anteprima);
}

void TDlgEditorRtf::mitClearClick() {
    documento.pulisci();
    mostraDocumento();
}

// --- formatting ---

int TDlgEditorRtf::stileCorrente() const {
    return stileMostrato(documento, rve->currentCharFormat());
}

// Each selected run takes the style that the control makes of its own style;
// without a selection, the text typed next.
void TDlgEditorRtf::applicaStileTesto(int codice, bool acceso) {
    QTextCursor c = rve->textCursor();
    if (!c.hasSelection()) {
        const int n = convertiStileTesto(documento.stiliTesto, stileCorrente(), codice, acceso, nomeFont, dimFont);
        rve->setCurrentCharFormat(formatoStile(documento, n));
        rveCurTextStyleChanged();
        return;
    }
    const int inizio = c.selectionStart(), fine = c.selectionEnd();
    struct Tratto {
        int da, a, stile;
    };
    std::vector<Tratto> tratti;
    QTextDocument* d = rve->document();
    for (QTextBlock b = d->findBlock(inizio); b.isValid() && b.position() <= fine; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int da = std::max(inizio, fr.position()), a = std::min(fine, fr.position() + fr.length());
            if (da >= a || fr.charFormat().isImageFormat()) continue;
            tratti.push_back({da, a, stileDiFormato(documento, fr.charFormat())});
        }
    }
    c.beginEditBlock();
    for (const Tratto& t : tratti) {
        const int n = convertiStileTesto(documento.stiliTesto, t.stile, codice, acceso, nomeFont, dimFont);
        QTextCursor k(d);
        k.setPosition(t.da);
        k.setPosition(t.a, QTextCursor::KeepAnchor);
        k.setCharFormat(formatoStile(documento, n));
    }
    c.endEditBlock();
    rveCurTextStyleChanged();
}

void TDlgEditorRtf::FontStyleButtonClick(int tag, bool premuto) {
    applicaStileTesto(tag, premuto);
}

void TDlgEditorRtf::cmbFontClick() {
    if (aggiornando) return;
    nomeFont = cp(cmbFont->currentText());
    applicaStileTesto(ConversioneTesto::Font, true);
    if (isVisible()) rve->setFocus();
}

void TDlgEditorRtf::dimensioneDigitata() {
    if (dimensioneControllata) return;
    // Checked now, before a click that left the box moves the caret and
    // shows the size there; the signals of the same key or of the message
    // box taking the focus are answered until control is back in the loop.
    dimensioneControllata = true;
    cmbFontSizeClick();
    QTimer::singleShot(0, this, [this] { dimensioneControllata = false; });
}

void TDlgEditorRtf::cmbFontSizeClick() {
    if (aggiornando || cmbFontSize->currentText().isEmpty()) return;
    if (!controllaCampoNumerico(cmbFontSize->lineEdit(), testoMessaggio(kChiaveDimensioneFont))) return;
    dimFont = dimensioneFontDaTesto(cp(cmbFontSize->currentText()));
    const int n = stileCorrente();
    if (n >= 0 && n < int(documento.stiliTesto.size()) && dimFont == documento.stiliTesto[std::size_t(n)].dimensione)
        return;  // leaving the box unchanged changes nothing
    applicaStileTesto(ConversioneTesto::Dimensione, true);
}

void TDlgEditorRtf::btnApplyPara(Allineamento allineamento) {
    QTextCursor c = rve->textCursor();
    QTextDocument* d = rve->document();
    const int inizio = c.selectionStart(), fine = c.selectionEnd();
    c.beginEditBlock();
    for (QTextBlock b = d->findBlock(inizio); b.isValid() && b.position() <= fine; b = b.next()) {
        const int n = convertiStileParagrafo(documento.stiliParagrafo, paragrafoDiFormato(documento, b.blockFormat()),
                                             allineamento);
        QTextCursor k(b);
        QTextBlockFormat f = formatoParagrafo(documento, n);
        k.mergeBlockFormat(f);
        QTextBlockFormat g = k.blockFormat();
        g.clearProperty(ProprietaDocumento::Segnaposto);
        k.setBlockFormat(g);
    }
    c.endEditBlock();
}

void TDlgEditorRtf::aggiornaIndicatori() {
    rveCurTextStyleChanged();
    rveCurParaStyleChanged();
}

void TDlgEditorRtf::rveCurTextStyleChanged() {
    aggiornando = 1;
    const int n = stileCorrente();
    barraStato->impostaTesto(1, qs(testoMessaggio(kChiaveStile)) + QString::number(n));
    if (n >= 0 && n < int(documento.stiliTesto.size())) {
        const StileTesto& s = documento.stiliTesto[std::size_t(n)];
        const QString font = qs(s.font);
        if (cmbFont->findText(font) < 0) cmbFont->addItem(font);
        cmbFont->setCurrentIndex(cmbFont->findText(font));
        cmbFontSize->setCurrentText(QString::number(s.dimensione));
        btnBold->setChecked(s.stile & StileCarattere::Grassetto);
        btnItalic->setChecked(s.stile & StileCarattere::Corsivo);
        btnUnderline->setChecked(s.stile & StileCarattere::Sottolineato);
    }
    aggiornando = 0;
}

void TDlgEditorRtf::rveCurParaStyleChanged() {
    switch (allineamentoDaQt(rve->textCursor().blockFormat().alignment())) {
        case Allineamento::Centro:
            btnCenter->setChecked(true);
            break;
        case Allineamento::Destra:
            btnRight->setChecked(true);
            break;
        case Allineamento::Giustificato:
            btnJustify->setChecked(true);
            break;
        default:
            btnLeft->setChecked(true);
            break;
    }
}
