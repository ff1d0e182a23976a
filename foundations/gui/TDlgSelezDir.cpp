/*
 * Folder chooser whose state is one absolute Qt path, corrente, starting at the process's current
 * folder. Every move, whether a list entry activated, a drive picked or impostaCartella, changes
 * corrente and then calls aggiorna, which rewrites the path label and both lists. Paths enter and
 * leave as file-system bytes through daPercorso and aPercorso, and cartella returns the cleaned
 * path with a trailing '/'.
 */
#include "foundations/gui/TDlgSelezDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "foundations/Messaggi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveNomeCartella = 10479;
constexpr int kChiaveCartelle = 10480;
constexpr int kChiaveFile = 10481;
constexpr int kChiaveIstruzioni = 10482;
constexpr int kChiaveAnnulla = 10484;
// The entry that moves to the parent; aggiorna lists it only when the folder is not a root.
const QString kSopra = QStringLiteral("..");

QString testo(int chiave) { return qs(testoMessaggio(chiave)); }

// The folders cross as the file system names them (UTF-8 bytes in the core),
// not as the core's Windows-1252 text.
QString daPercorso(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }
std::string aPercorso(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

}  // namespace

TDlgSelezDir::TDlgSelezDir(QWidget* owner) : QDialog(owner), corrente(QDir::currentPath()) {
    setWindowTitle(testo(kChiaveTitolo));
    Label1 = new QLabel(testo(kChiaveCartelle));
    DirectoryListBox1 = new QListWidget;
    Label1->setBuddy(DirectoryListBox1);
    Label2 = new QLabel(testo(kChiaveFile));
    FileListBox1 = new QListWidget;
    Label2->setBuddy(FileListBox1);
    Label3 = new QLabel(testo(kChiaveIstruzioni));
    Label5 = new QLabel(testo(kChiaveNomeCartella));
    Label4 = new QLabel;
    DriveComboBox1 = new QComboBox;
    // One entry per root the system reports: the drive letters on Windows, a single "/" on
    // Unix-like systems.
    for (const QFileInfo& d : QDir::drives()) DriveComboBox1->addItem(d.absolutePath());
    ButtonOk = new QPushButton(QStringLiteral("OK"));
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(testo(kChiaveAnnulla));
    ButtonHelp = new QPushButton;
    // Only the help button takes the shared caption and hint; OK and Cancel keep the texts set
    // here.
    impostaPulsanti(nullptr, nullptr, ButtonHelp);
    // OK only accepts; the caller reads cartella afterwards.
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // itemActivated comes from a double click or Enter, so a single click only selects the entry.
    connect(DirectoryListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* v) { DirectoryListBox1Change(v); });
    // Picking a drive jumps to its root; a root that does not exist leaves the folder unchanged.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this] { impostaCartella(aPercorso(DriveComboBox1->currentText())); });

    // A four-column grid: the folder and file lists take two columns each, and the path,
    // instructions and buttons span all four.
    auto* g = new QGridLayout;
    g->addWidget(Label5, 0, 0);
    g->addWidget(Label4, 0, 1, 1, 3);
    g->addWidget(Label1, 1, 0, 1, 2);
    g->addWidget(Label2, 1, 2, 1, 2);
    g->addWidget(DirectoryListBox1, 2, 0, 1, 2);
    g->addWidget(FileListBox1, 2, 2, 1, 2);
    g->addWidget(DriveComboBox1, 3, 0, 1, 2);
    g->addWidget(Label3, 4, 0, 1, 4);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel, ButtonHelp});
    g->addLayout(pulsanti, 5, 0, 1, 4);
    setLayout(g);
    // Fills the label and lists for the starting folder.
    aggiorna();
}

void TDlgSelezDir::impostaCartella(const std::string& cartella) {
    const QDir d(daPercorso(cartella));
    // A missing folder returns before corrente or the lists change.
    if (!d.exists()) return;
    corrente = d.absolutePath();
    aggiorna();
}

std::string TDlgSelezDir::cartella() const {
    QString c = QDir::cleanPath(corrente);
    // Example: "C:/dati/./x/.." cleans to "C:/dati" and becomes "C:/dati/", while the root "/"
    // stays "/".
    if (!c.endsWith('/')) c += '/';
    return aPercorso(c);
}

void TDlgSelezDir::DirectoryListBox1Change(QListWidgetItem* voce) {
    if (!voce) return;
    QDir d(corrente);
    // ".." goes up with cdUp, any other entry with cd; when the move fails, nothing changes and
    // nothing is refreshed.
    if (voce->text() == kSopra ? d.cdUp() : d.cd(voce->text())) {
        corrente = d.absolutePath();
        aggiorna();
    }
}

void TDlgSelezDir::aggiorna() {
    const QDir d(corrente);
    Label4->setText(QDir::toNativeSeparators(corrente));
    DirectoryListBox1->clear();
    if (!d.isRoot()) DirectoryListBox1->addItem(kSopra);
    // "." and ".." are excluded here because the parent entry is added by hand above; names sort
    // ignoring case.
    DirectoryListBox1->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    FileListBox1->clear();
    // Plain files only; without QDir::Hidden in the filter, hidden files are not listed.
    FileListBox1->addItems(d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}
