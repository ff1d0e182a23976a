/*
 * Shows and edits the job's author and notes, under two read-only lines on the last save built by
 * righeUltimoSalvataggio from the job's save date, program version and program date. The
 * constructor fills the fields from the job. Typing in the notes is capped by limitaNote, and OK
 * accepts only when both texts pass controllaTestoLibero. autore and note return the current field
 * contents as std::string.
 */
#include "frame/gui/TDlgDatiCreazLavoro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "frame/ProgGenBase.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 11059;
constexpr int kChiaveAutore = 11060;
constexpr int kChiaveNote = 11061;
constexpr int kChiaveUltimaModifica = 11062;
constexpr int kChiaveConVersione = 11063;
constexpr int kChiaveConVersioneDel = 11064;
constexpr int kChiaveCreatoPrima = 11065;
constexpr int kBuildConVersione = 2;  // below it the version numbers are not shown

}  // namespace

// The save day s[2] chooses the case. Above zero, both lines are filled and the date reads
// day/month/year. Exactly zero gives only the created-before message. Below zero, both lines stay
// empty. For example, a job with version v = {3, 1, 4, 1} has build 1, which is below
// kBuildConVersione, so its second line shows only the program date d.
RigheUltimoSalvataggio righeUltimoSalvataggio(const ProgGenBase& l) {
    const auto& s = l.dataSalvataggio;  // year, month, day, hour, minute, second
    const auto& v = l.versioneLavoro;
    const auto& d = l.dataProgrammaLavoro;  // day, month, year
    RigheUltimoSalvataggio r;
    if (s[2] > 0) {
        r.quando = formattaC("%s: %d/%d/%d - %d:%02d:%02d", testoMessaggio(kChiaveUltimaModifica), s[2], s[1], s[0],
                             s[3], s[4], s[5]);
        if (v[3] < kBuildConVersione)
            r.versione = formattaC("%s %u/%u/%u", testoMessaggio(kChiaveConVersioneDel), static_cast<unsigned>(d[0]),
                                   static_cast<unsigned>(d[1]), static_cast<unsigned>(d[2]));
        else
            r.versione = formattaC("%s %d.%d.%d  Build %d - %u/%u/%u", testoMessaggio(kChiaveConVersione), v[0], v[1],
                                   v[2], v[3], static_cast<unsigned>(d[0]), static_cast<unsigned>(d[1]),
                                   static_cast<unsigned>(d[2]));
    } else if (s[2] == 0) {
        r.quando = testoMessaggio(kChiaveCreatoPrima);
    }
    return r;
}

TDlgDatiCreazLavoro::TDlgDatiCreazLavoro(QWidget* owner, const ProgGenBase& lavoro) : QDialog(owner) {
    fuocoSulPrimoCampo(this);
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    EditAutore = new QLineEdit;
    LabelAutore = new QLabel(qs(testoMessaggio(kChiaveAutore)));
    LabelAutore->setBuddy(EditAutore);
    Memo1 = new QPlainTextEdit;
    LabelNote = new QLabel(qs(testoMessaggio(kChiaveNote)));
    LabelNote->setBuddy(Memo1);
    // The stored author is cut to kLunghezzaAutore characters before it reaches the field, and the
    // same number is passed on as the field's length.
    impostaEdit(EditAutore, lavoro.autore.substr(0, kLunghezzaAutore), kLunghezzaAutore);
    Memo1->setPlainText(qs(lavoro.note));
    // This is connected after the stored notes are set, so loading them does not run limitaNote.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { limitaNote(); });
    const RigheUltimoSalvataggio righe = righeUltimoSalvataggio(lavoro);
    Label1 = new QLabel(qs(righe.quando));
    Label2 = new QLabel(qs(righe.versione));
    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    impostaPulsanti(ButtonOk, ButtonCancel, nullptr);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        // Each text is checked with its label's text as the field name. The first failing check
        // stops OK and the dialog stays open, while Cancel rejects without any check.
        if (controllaTestoLibero(EditAutore, EditAutore->text(), cp(LabelAutore->text())) &&
            controllaTestoLibero(Memo1, Memo1->toPlainText(), cp(LabelNote->text())))
            accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* g = new QGridLayout;
    g->addWidget(LabelAutore, 0, 0);
    g->addWidget(EditAutore, 0, 1);
    g->addWidget(LabelNote, 1, 0, Qt::AlignTop);
    g->addWidget(Memo1, 1, 1);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel});
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(Label1);
    l->addWidget(Label2);
    l->addLayout(pulsanti);
}

// The notes hold what the job record can keep; typing beyond it is refused,
// so nothing typed is cut off unseen when the job is saved.
void TDlgDatiCreazLavoro::limitaNote() {
    // The length is counted in bytes of the converted std::string, the same unit as
    // kLunghezzaNote.
    const std::string testo = cp(Memo1->toPlainText());
    if (static_cast<int>(testo.size()) <= kLunghezzaNote) return;
    // Without the blocker, setPlainText would emit textChanged again and re-enter this method.
    const QSignalBlocker blocco(Memo1);
    Memo1->setPlainText(qs(testo.substr(0, kLunghezzaNote)));
    // After the text is replaced, the caret is placed after the kept text so typing continues from
    // the end.
    Memo1->moveCursor(QTextCursor::End);
}

// Both getters read the controls when called, so they return whatever the fields hold, whether or
// not OK was pressed.
std::string TDlgDatiCreazLavoro::autore() const { return cp(EditAutore->text()); }

std::string TDlgDatiCreazLavoro::note() const { return cp(Memo1->toPlainText()); }
