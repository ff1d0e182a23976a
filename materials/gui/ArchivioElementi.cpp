#include "materials/gui/ArchivioElementi.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundations/TabellaStringhe.h"
#include "materials/GestElemArcBaseNew.h"
#include "platform/gui/Testo.h"

namespace {
constexpr int kChiaveChiudi = 11359;
}

void riempiCombo(const GestElemBase2& archivio, QComboBox* combo) {
    const QString testo = combo->currentText();
    combo->clear();
    for (const auto& nome : archivio.nomiElementi()) combo->addItem(qs(nome));
    combo->setEditText(testo);
}

// Until the archive window exists, a list of the archive's names.
int gestisciArchivio(GestElemArcBaseNew& archivio, int, QWidget* proprietario) {
    QDialog dlg(proprietario);
    dlg.setWindowTitle(qs(archivio.titolo));
    auto* lista = new QListWidget(&dlg);
    for (const auto& nome : archivio.nomiElementi()) lista->addItem(qs(nome));
    auto* chiudi = new QPushButton(qs(caricaStringa(kChiaveChiudi)).remove('&'), &dlg);
    QObject::connect(chiudi, &QPushButton::clicked, &dlg, &QDialog::accept);
    auto* l = new QVBoxLayout(&dlg);
    l->addWidget(lista);
    l->addWidget(chiudi, 0, Qt::AlignRight);
    return dlg.exec() == QDialog::Accepted ? 1 : 2;
}
