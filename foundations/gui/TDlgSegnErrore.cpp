#include "foundations/gui/TDlgSegnErrore.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/SegnalazioneErrore.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/gui/Testo.h"

namespace {
constexpr std::size_t kMaxMessaggio = 259;
constexpr int kChiaveConsiglioDati = 10106;
constexpr int kChiaveConsiglioStringa = 10107;
constexpr int kChiaveSegnala = 10108;
}  // namespace

TDlgSegnErrore::TDlgSegnErrore(QWidget* owner, int livello, const std::string& testo)
    : QDialog(owner), messaggio(testo.substr(0, kMaxMessaggio)) {
    setWindowTitle("Error");
    setFixedSize(517, 116);
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setGeometry(5, 4, 508, 79);
    Label1 = new QLabel(qs(messaggio), this);
    Label1->setGeometry(11, 17, 494, 13);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The advice is read without the missing-key report, which would recurse.
    const int chiave = livello == 2 ? kChiaveConsiglioStringa : kChiaveConsiglioDati;
    Label2 = new QLabel(qs(caricaStringa(chiave)), this);
    Label2->setGeometry(11, 38, 502, 32);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    ButtonSegnala = new QPushButton(qs(caricaStringa(kChiaveSegnala)), this);
    ButtonSegnala->setGeometry(130, 89, 165, 25);
    ButtonOK = new QPushButton("OK", this);
    ButtonOK->setGeometry(312, 89, 75, 25);
    ButtonOK->setDefault(true);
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
