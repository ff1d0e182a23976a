#include "foundations/gui/TDlgSegnErrore.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/SegnalazioneErrore.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/Testo.h"

namespace {
constexpr std::size_t kMaxMessaggio = 259;
constexpr int kChiaveConsiglioDati = 10106;
constexpr int kChiaveConsiglioStringa = 10107;
constexpr int kChiaveSegnala = 10108;
// Widths: the texts' column and the two buttons.
constexpr int kLarghezzaTesti = 508;
constexpr int kLarghezzaSegnala = 165;
constexpr int kLarghezzaOK = 75;
}  // namespace

TDlgSegnErrore::TDlgSegnErrore(QWidget* owner, int livello, const std::string& testo)
    : QDialog(owner), messaggio(testo.substr(0, kMaxMessaggio)) {
    setWindowTitle("Error");
    // The box is as tall as its texts: the message and the advice wrap at the
    // box's width and are never cut.
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Label1 = new QLabel(qs(messaggio), Bevel1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The advice is read without the missing-key report, which would recurse.
    const int chiave = livello == 2 ? kChiaveConsiglioStringa : kChiaveConsiglioDati;
    Label2 = new QLabel(qs(caricaStringa(chiave)), Bevel1);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    auto* testi = new QVBoxLayout(Bevel1);
    testi->setContentsMargins(6, 12, 6, 12);
    testi->setSpacing(8);
    testi->addWidget(Label1);
    testi->addWidget(Label2);

    ButtonSegnala = new QPushButton(qs(caricaStringa(kChiaveSegnala)), this);
    ButtonSegnala->setMinimumWidth(kLarghezzaSegnala);
    // Without a support mailbox set there is nobody to send the report to.
    ButtonSegnala->setVisible(indirizzoImpostato(emailSupporto));
    ButtonOK = new QPushButton("OK", this);
    ButtonOK->setMinimumWidth(kLarghezzaOK);
    ButtonOK->setDefault(true);
    auto* pulsanti = rigaPulsanti({}, {ButtonSegnala, ButtonOK});
    pulsanti->addStretch();

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(5, 4, 4, 2);
    l->addWidget(Bevel1);
    l->addLayout(pulsanti);
    Bevel1->setMinimumWidth(kLarghezzaTesti);
    l->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(ButtonOK, ButtonSegnala);
    ButtonOK->setFocus();
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(ButtonSegnala, &QPushButton::clicked, this, [this] { ButtonSegnalaClick(); });
}

void TDlgSegnErrore::ButtonSegnalaClick() {
    const std::string link = linkSegnalazioneErrore(edizione, emailSupporto, nomeProgramma,
                                                    testoVersione(versioneProgramma), messaggio);
    QDesktopServices::openUrl(QUrl(qs(link), QUrl::TolerantMode));
}
