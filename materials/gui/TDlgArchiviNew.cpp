/*
 * Shows an archive's elements in a grid beside buttons for the archive commands, and runs those
 * commands through ComandiArchivio, which acts on the archive and this dialog. After most commands
 * the grid is rebuilt from archivio->riempiGriglia, so the grid always shows the archive as it now
 * is. Given an import path, the same class serves as the import window: it shows Select and
 * Cancel, hides import, export and rename, and finestraImportazione runs it over a temporary
 * archive and returns the names chosen. The window is placed on its first show and its position is
 * saved on destruction only if it was placed. Grid rows are counted from 1 in the grid's
 * numbering, with row 0 as the heading.
 */
#include "materials/gui/TDlgArchiviNew.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundations/Cp1252.h"
#include "foundations/Messaggi.h"
#include "foundations/PosizioneFinestre.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/Testo.h"
#include "materials/GestElemArcBaseNew.h"
#include "materials/GrigliaArchivio.h"
#include "model/gui/DialoghiInput.h"
#include "platform/gui/GrigliaStringhe.h"

namespace {

// Keys of the string table for captions, messages and titles.
constexpr int kChiaveModifica = 11349;
constexpr int kChiaveDuplica = 11350;
constexpr int kChiaveRinomina = 11351;
constexpr int kChiaveImporta = 11352;
constexpr int kChiaveEsporta = 11353;
constexpr int kChiaveSalvaPredef = 11354;
constexpr int kChiaveApriArch = 11355;
constexpr int kChiaveSalvaArch = 11356;
constexpr int kChiaveAnnullaModifiche = 11357;
constexpr int kChiaveElimina = 11358;
constexpr int kChiaveChiudi = 11359;
constexpr int kChiaveAnnulla = 11360;
constexpr int kChiaveIstruzioni = 11362;
constexpr int kChiaveFiltro = 11365;
constexpr int kChiaveTitoloImportazione = 11366;
constexpr int kChiaveIstruzioniImportazione = 11367;
constexpr int kChiaveSelezImporta = 11368;
constexpr int kChiaveInputNome = 10456;
constexpr int kChiaveInserisciNome = 10457;
// The grid keeps at least one column, even for an empty archive.
constexpr int kColonneMinime = 1;
constexpr int kCaratteriEditNome = 30;
constexpr int kMargineEditNome = 50;
constexpr int kPuntiPerPollice = 72;
constexpr int kSpazioRigaGriglia = 9;
constexpr int kSpazioIntestazione = 25;
constexpr int kLarghezzaColonnaH = 4;
constexpr int kLarghezzaNomeH = 12;
// Modal results given to done(); Select in the import window gives the same result as Close.
constexpr int kRisultatoChiudi = 1;
constexpr int kRisultatoAnnulla = 2;
constexpr int kRisultatoIndietro = 4;

// Caption from the string table as a QString.
QString testo(int chiave) {
    return qs(caricaStringa(chiave));
}

// The font height in pixels as the grid sizes its rows from it.
int altezzaCarattere(const QWidget* w) {
    // Uses the point size when set, otherwise converts the pixel size to points, then converts
    // points to pixels; 9 pt at 96 dpi gives 9*96/72 = 12, and a 16 px font at 96 dpi gives 12 pt
    // and then 16 px again.
    const QFont f = w->font();
    const int punti = f.pointSize() > 0 ? f.pointSize() : f.pixelSize() * kPuntiPerPollice / w->logicalDpiY();
    return std::abs(punti * w->logicalDpiY() / kPuntiPerPollice);
}

// A heading as shown: the text of its markup with line breaks, letters in the
// Symbol font as the Greek letters they stand for, in the markup's red.
QString testoIntestazione(const QString& marcatura) {
    // Matches FONT elements that carry a face and plain text, or Br tags; text outside those
    // elements is dropped, and group 1 is empty only for Br.
    static const QRegularExpression segmento(QStringLiteral("<FONT face=\"(\\w+)\"[^>]*>([^<]*)</FONT>|<Br>"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Letters are mapped by position between these two strings; a letter not in the first string
    // is kept as it is.
    static const QString latino = QStringLiteral("abgdenmprst");
    static const QString greco = QStringLiteral("\u03b1\u03b2\u03b3\u03b4\u03b5\u03bd\u03bc\u03c0\u03c1\u03c3\u03c4");
    QString t;
    for (auto it = segmento.globalMatch(marcatura); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty()) {
            t += QLatin1Char('\n');
            continue;
        }
        QString parte = m.captured(2);
        if (m.captured(1).compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            for (QChar& c : parte)
                if (const auto i = latino.indexOf(c); i >= 0) c = greco[i];
        t += parte;
    }
    // Trimming drops the line breaks of a leading or trailing Br.
    return t.trimmed();
}

}  // namespace

// An empty import path opens the plain archive window; a non-empty one opens the import window.
TDlgArchiviNew::TDlgArchiviNew(GestElemArcBaseNew* archivio, int nascondiPulsantiArchivio,
                               const std::string& percorsoImportazione)
    : QDialog(nullptr), archivio(archivio) {
    const bool importazione = !percorsoImportazione.empty();
    // The grid shows text only and allows several rows to be selected at once.
    AdvStringGrid1 = new GrigliaStringhe(kColonneMinime, this);
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ButtonNew = new QPushButton(qs(archivio->didascaliaNuovo), this);
    ButtonMod = new QPushButton(testo(kChiaveModifica), this);
    ButtonDuplica = new QPushButton(testo(kChiaveDuplica), this);
    ButtonModNome = new QPushButton(testo(kChiaveRinomina), this);
    ButtonImp = new QPushButton(testo(kChiaveImporta), this);
    ButtonEsp = new QPushButton(testo(kChiaveEsporta), this);
    ButtonElim = new QPushButton(testo(kChiaveElimina), this);
    SpeedButtonUp = new QToolButton(this);
    SpeedButtonUp->setArrowType(Qt::UpArrow);
    SpeedButtonDown = new QToolButton(this);
    SpeedButtonDown->setArrowType(Qt::DownArrow);
    Panel1 = new QWidget(this);
    ButtonSalvaPredef = new QPushButton(testo(kChiaveSalvaPredef), Panel1);
    ButtonApriArch = new QPushButton(testo(kChiaveApriArch), Panel1);
    ButtonSalvaArch = new QPushButton(testo(kChiaveSalvaArch), Panel1);
    ButtonAnnullaModifiche = new QPushButton(testo(kChiaveAnnullaModifiche), Panel1);
    ButtonChiudi = new QPushButton(testo(kChiaveChiudi), this);
    ButtonCancel = new QPushButton(testo(kChiaveAnnulla), this);
    ButtonSelez = new QPushButton(testo(kChiaveSelezImporta), this);
    ButtonIndietro = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsanti(nullptr, nullptr, ButtonHelp);
    Label1 = new QLabel(testo(importazione ? kChiaveIstruzioniImportazione : kChiaveIstruzioni), this);
    barraStato = new QStatusBar(this);
    barraStato->setSizeGripEnabled(true);

    // The import window's title carries the import file's path.
    setWindowTitle(importazione ? qs(leggiMessaggio(kChiaveTitoloImportazione,
                                                    testoDaPercorso(percorsoImportazione).c_str()))
                                : qs(archivio->titolo));
    ButtonSelez->setVisible(importazione);
    ButtonCancel->setVisible(importazione);
    ButtonChiudi->setVisible(!importazione);
    // Indietro starts hidden; its handler ends the dialog with kRisultatoIndietro.
    ButtonIndietro->hide();
    // Enter closes the window (or imports), never starts a command.
    for (QPushButton* p : {ButtonNew, ButtonMod, ButtonDuplica, ButtonModNome, ButtonImp, ButtonEsp, ButtonElim,
                           ButtonSalvaPredef, ButtonApriArch, ButtonSalvaArch, ButtonAnnullaModifiche, ButtonHelp})
        p->setAutoDefault(false);
    (importazione ? ButtonSelez : ButtonChiudi)->setDefault(true);
    // Importing from the import window itself is not offered, and neither are export and rename.
    if (importazione) {
        ButtonImp->hide();
        ButtonEsp->hide();
        ButtonModNome->hide();
    }
    // The archive file buttons are disabled as well as hidden, and their panel is hidden with
    // them.
    if (nascondiPulsantiArchivio) {
        for (QPushButton* p : {ButtonSalvaPredef, ButtonApriArch, ButtonSalvaArch, ButtonAnnullaModifiche}) {
            p->hide();
            p->setEnabled(false);
        }
        Panel1->hide();
    }

    auto* colonna = new QVBoxLayout;
    for (QPushButton* p : {ButtonNew, ButtonMod, ButtonDuplica, ButtonModNome, ButtonImp, ButtonEsp, ButtonElim})
        colonna->addWidget(p);
    auto* frecce = new QHBoxLayout;
    frecce->addStretch();
    frecce->addWidget(SpeedButtonUp);
    frecce->addWidget(SpeedButtonDown);
    frecce->addStretch();
    colonna->addLayout(frecce);
    colonna->addStretch();
    auto* alto = new QHBoxLayout;
    alto->addWidget(AdvStringGrid1, 1);
    alto->addSpacing(7);
    alto->addLayout(colonna);
    auto* pannello = new QHBoxLayout(Panel1);
    for (QPushButton* p : {ButtonSalvaPredef, ButtonApriArch, ButtonSalvaArch, ButtonAnnullaModifiche})
        pannello->addWidget(p);
    auto* basso = new QHBoxLayout;
    basso->addWidget(Label1, 1);
    for (QPushButton* p : {ButtonSelez, ButtonIndietro, ButtonCancel, ButtonChiudi, ButtonHelp}) basso->addWidget(p);
    auto* l = new QVBoxLayout(this);
    l->addLayout(alto, 1);
    l->addSpacing(3);
    l->addWidget(Panel1, 0, Qt::AlignHCenter);
    l->addSpacing(7);
    l->addLayout(basso);
    l->addWidget(barraStato);

    connect(ButtonNew, &QPushButton::clicked, this, [this] { esegui(&ComandiArchivio::nuovo); });
    connect(ButtonMod, &QPushButton::clicked, this, [this] { esegui(&ComandiArchivio::modifica); });
    connect(AdvStringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { esegui(&ComandiArchivio::modifica); });
    connect(ButtonDuplica, &QPushButton::clicked, this, [this] { esegui(&ComandiArchivio::duplica); });
    connect(ButtonModNome, &QPushButton::clicked, this, [this] { esegui(&ComandiArchivio::rinomina); });
    // Delete, export, import, open and undo rebuild the grid only when the command returns true.
    connect(ButtonElim, &QPushButton::clicked, this, [this] {
        if (comandi->elimina(nomiSelezionati())) riempiGriglia();
    });
    connect(ButtonEsp, &QPushButton::clicked, this, [this] {
        if (comandi->esporta(nomiSelezionati())) riempiGriglia();
    });
    connect(ButtonImp, &QPushButton::clicked, this, [this] {
        if (comandi->importa()) riempiGriglia();
    });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { sposta(true); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { sposta(false); });
    connect(ButtonApriArch, &QPushButton::clicked, this, [this] {
        if (comandi->apriArchivio()) riempiGriglia();
    });
    // Saving leaves the grid as it is.
    connect(ButtonSalvaArch, &QPushButton::clicked, this, [this] { comandi->salvaConNome(); });
    connect(ButtonSalvaPredef, &QPushButton::clicked, this, [this] { comandi->salvaPredefinito(); });
    connect(ButtonAnnullaModifiche, &QPushButton::clicked, this, [this] {
        if (comandi->annullaModifiche()) riempiGriglia();
    });
    connect(ButtonChiudi, &QPushButton::clicked, this, [this] { done(kRisultatoChiudi); });
    connect(ButtonSelez, &QPushButton::clicked, this, [this] { done(kRisultatoChiudi); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
    connect(ButtonIndietro, &QPushButton::clicked, this, [this] { done(kRisultatoIndietro); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { aiuto(); });

    // Created after the buttons are connected; no click arrives before the constructor returns, so
    // the handlers always find comandi set.
    comandi = std::make_unique<ComandiArchivio>(*archivio, *this, importazione);
    riempiGriglia();
}

// The position is saved only if the window was placed, that is, only after it was shown.
TDlgArchiviNew::~TDlgArchiviNew() {
    if (posizioneLetta)
        salvaPosizioneFinestra(this, archivio->chiaveFinestra);
}

// Placement happens once; the grid is rebuilt on every show.
void TDlgArchiviNew::showEvent(QShowEvent* e) {
    if (!posizioneLetta) {
        collocaFinestra(this, archivio->chiaveFinestra);
        posizioneLetta = true;
    }
    QDialog::showEvent(e);
    riempiGriglia();
}

// F1 opens help; every other key goes to QDialog.
void TDlgArchiviNew::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        aiuto();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDlgArchiviNew::aiuto() {
    // Help opens only when the archive has an owner.
    if (archivio->proprietario) archivio->proprietario->aiutoContesto(archivio->contestoAiuto);
}

// Rebuilds the grid from the archive: column count, header items, rows and sizes from the font
// height, cells, headings, widths, and finally the current row.
void TDlgArchiviNew::riempiGriglia() {
    GrigliaArchivio g;
    archivio->riempiGriglia(g);
    const int h = altezzaCarattere(this);
    AdvStringGrid1->clearSelection();
    AdvStringGrid1->setColumnCount(std::max(g.colonne, kColonneMinime));
    // Every column gets a header item so the heading loop below can set its text.
    for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
        if (!AdvStringGrid1->horizontalHeaderItem(c))
            AdvStringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem);
    AdvStringGrid1->clearContents();
    AdvStringGrid1->impostaNumRighe(g.righe);
    AdvStringGrid1->impostaAltezzaRiga(h + kSpazioRigaGriglia);
    AdvStringGrid1->horizontalHeader()->setMinimumHeight(h + kSpazioIntestazione);
    AdvStringGrid1->impostaLarghezzaColonna(kLarghezzaColonnaH * h);
    for (int r = 0; r < g.righe; ++r)
        for (int c = 0; c < g.colonne; ++c) AdvStringGrid1->impostaCella(c, r, qs(g.cella(c, r)));
    for (int c = 0; c < g.colonne; ++c) {
        QTableWidgetItem* h = AdvStringGrid1->horizontalHeaderItem(c);
        // Headings come from the markup in row 0; a column whose markup yields no text keeps its
        // header as it was.
        const QString t = testoIntestazione(qs(g.cella(c, 0)));
        if (!h || t.isEmpty()) continue;
        h->setText(t);
        h->setForeground(QBrush(Qt::red));
    }
    for (int c = 0; c < g.colonne; ++c) {
        AdvStringGrid1->resizeColumnToContents(c);
        // The first two columns are at least twelve font heights wide.
        if (c <= 1) AdvStringGrid1->setColumnWidth(c, std::max(AdvStringGrid1->columnWidth(c), kLarghezzaNomeH * h));
    }
    // The row the grid frames is the row the commands work on.
    if (AdvStringGrid1->rowCount() > 0) {
        // Keeps the current row when it still exists; with no current row (-1) or one past the
        // end, the clamp picks the first or the last row.
        const int riga = std::clamp(AdvStringGrid1->currentRow(), 0, AdvStringGrid1->rowCount() - 1);
        AdvStringGrid1->setCurrentCell(riga, 0);
        AdvStringGrid1->selectRow(riga);
    }
}

std::string TDlgArchiviNew::nomeRiga(int riga) const {
    // Column 0 holds the element's name.
    return cp(AdvStringGrid1->cella(0, riga));
}

int TDlgArchiviNew::primaRigaSelezionata() const {
    const std::vector<int> righe = AdvStringGrid1->righeSelezionate(0);
    // Returns -1 when nothing is selected.
    return righe.empty() ? -1 : righe.front();
}

std::vector<std::string> TDlgArchiviNew::nomiSelezionati() const {
    std::vector<std::string> nomi;
    for (int r : AdvStringGrid1->righeSelezionate(0)) {
        const std::string n = nomeRiga(r);
        // Rows with an empty name are left out.
        if (!n.empty()) nomi.push_back(n);
    }
    return nomi;
}

void TDlgArchiviNew::selezionaNomi(const std::vector<std::string>& nomi) {
    AdvStringGrid1->clearSelection();
    // Grid row r is table row r-1; every row whose name is in the list is selected, and names that
    // match no row are ignored.
    for (int r = 1; r < AdvStringGrid1->numRighe(); ++r)
        if (std::find(nomi.begin(), nomi.end(), nomeRiga(r)) != nomi.end())
            for (int c = 0; c < AdvStringGrid1->columnCount(); ++c)
                if (QTableWidgetItem* e = AdvStringGrid1->item(r - 1, c)) e->setSelected(true);
}

// Passes the first selected row's name, or an empty name when nothing or only row 0 is selected,
// then rebuilds the grid whatever the command returns.
void TDlgArchiviNew::esegui(bool (ComandiArchivio::*comando)(const std::string&)) {
    const int riga = primaRigaSelezionata();
    const std::string nome = riga > 0 ? nomeRiga(riga) : std::string();
    (comandi.get()->*comando)(nome);
    riempiGriglia();
}

void TDlgArchiviNew::sposta(bool su) {
    // currentRow is a table row; adding 1 gives the grid row the command works on.
    const int riga = AdvStringGrid1->currentRow() + 1;
    const int nuova = comandi->sposta(riga, su);
    riempiGriglia();
    // A result below 1 leaves the current row where riempiGriglia put it.
    if (nuova >= 1) AdvStringGrid1->setCurrentCell(nuova - 1, 0);
}

// Edits nome in place and returns true only on OK; on cancel nome is left unchanged.
bool TDlgArchiviNew::inputNome(std::string& nome) {
    TDlgInputNome d(this);
    d.setWindowTitle(testo(kChiaveInputNome));
    d.Label1->setText(testo(kChiaveInserisciNome));
    d.Edit1->setMaxLength(static_cast<int>(kMaxNomeElemento));
    d.Edit1->setText(qs(nome));
    const QFontMetrics fm(d.Edit1->font());
    // The edit is about 30 average characters wide but never wider than the dialog minus 50
    // pixels; 7 px characters give 210 px, which a 200 px dialog cuts to 150.
    d.Edit1->setMinimumWidth(std::min(kCaratteriEditNome * fm.averageCharWidth(), width() - kMargineEditNome));
    if (d.exec() != kRisultatoChiudi) return false;
    nome = cp(d.Edit1->text());
    return true;
}

bool TDlgArchiviNew::scegliFile(Scelta scelta, int chiaveTitolo, std::string& percorso) {
    ServiziProgramma* p = archivio->proprietario;
    // Without an owner no file dialog is shown and false is returned.
    if (!p) return false;
    std::string filtro = leggiMessaggio(kChiaveFiltro, archivio->nomeSingolare.c_str(),
                                        archivio->estensione.c_str(), archivio->estensione.c_str());
    // Keeps the text before the first " ("; when there is none, find gives npos and the whole text
    // is kept.
    filtro = filtro.substr(0, filtro.find(" ("));
    const RichiestaFile r{caricaStringa(chiaveTitolo), filtro, "." + archivio->estensione,
                          p->cartellaDellaLibreria(), ""};
    return scelta == Scelta::Salva ? p->dialogoSalva(r, percorso) : p->dialogoApri(r, percorso);
}

int TDlgArchiviNew::finestraImportazione(GestElemArcBaseNew& temporaneo, const std::string& percorso,
                                         std::vector<std::string>& selezionati) {
    // The import window always shows the archive file buttons, since nascondiPulsantiArchivio is 0
    // here.
    TDlgArchiviNew d(&temporaneo, 0, percorso);
    const int r = d.exec();
    // The selection is returned only when the window is closed with Select; otherwise selezionati
    // is left as it was.
    if (r == kRisultatoChiudi) selezionati = d.nomiSelezionati();
    return r;
}
