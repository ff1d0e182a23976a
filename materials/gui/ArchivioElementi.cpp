#include "materials/gui/ArchivioElementi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "foundations/Normativa.h"
#include "materials/EditorMateriale.h"
#include "materials/GestElemArcBaseNew.h"
#include "materials/Materiale.h"
#include "materials/gui/TDlgArchiviNew.h"
#include "materials/gui/TDlgMatCaSlTa.h"
#include "materials/gui/TDlgNomeDescElem.h"
#include "foundations/gui/Testo.h"

namespace {

// The windows in which a material is edited, installed while an archive
// window is open unless another editor is installed already.
class FinestreMateriale : public EditorMateriale {
  public:
    FinestreMateriale() : precedente(editorMateriale()) {
        if (!precedente) installaEditorMateriale(this);
    }
    ~FinestreMateriale() override {
        if (editorMateriale() == this) installaEditorMateriale(precedente);
    }
    FinestreMateriale(const FinestreMateriale&) = delete;
    FinestreMateriale& operator=(const FinestreMateriale&) = delete;

    int nomeDescrizione(Materiale& m, bool nomeModificabile, std::string& nome) override {
        TDlgNomeDescElem d(QApplication::activeModalWidget(), nomeModificabile, nome, &m);
        const int r = d.exec();
        if (r == kRisultatoOk) nome = cp(d.EditNome->text());
        return r;
    }
    int dialogoMateriale(Materiale& m, int codice) override {
        QWidget* proprietario = QApplication::activeModalWidget();
        constexpr bool kConIndietro = true;
        if (codice == kNormaNTC2008 || codice == kNormaNTC2018) {
            TDlgMatCaSlTa_NTC2008 d(proprietario, kConIndietro, codice, &m);
            return d.exec();
        }
        TDlgMatCaSlTa_TU d(proprietario, kConIndietro, codice, &m);
        return d.exec();
    }

  private:
    EditorMateriale* precedente;
};

}  // namespace

void riempiCombo(const GestElemBase2& archivio, QComboBox* combo) {
    const QString testo = combo->currentText();
    combo->clear();
    for (const auto& nome : archivio.nomiElementi()) combo->addItem(qs(nome));
    // The current item is the one the text names, none when no element has
    // that name: an editable box puts its current item back into the text
    // (Return, the list closed), and that is to be the name shown.
    combo->setCurrentIndex(combo->findText(testo, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(testo);
}

int gestisciArchivio(GestElemArcBaseNew& archivio, int nascondiPulsantiArchivio, QWidget*) {
    FinestreMateriale finestre;
    TDlgArchiviNew dlg(&archivio, nascondiPulsantiArchivio);
    return dlg.exec();
}
