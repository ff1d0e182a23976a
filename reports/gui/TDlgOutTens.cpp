#include "reports/gui/TDlgOutTens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "engine/RisulSez2.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TelaQt.h"
#include "frame/Quarvo2Base.h"
#include "model/Ferri.h"
#include "platform/gui/Testo.h"
#include "reports/OutSezRtfS.h"

namespace {

constexpr int kLarghezza = 158;
constexpr int kLatoMarcatore = 25;
constexpr int kSpazio = 5;
constexpr int kContestoAiuto = 119;
constexpr int kChiaveChiudi = 10243;
constexpr int kChiaveTitolo = 21114;
constexpr int kMetodoStatiLimite = 1;
constexpr double kUguali = 0.01;       // percent
constexpr double kPerMille = -1000.0;  // strains shown x1000, shortening positive
constexpr Colore kTestoNormale = 0x000000;
constexpr Colore kRosso = 0x0000FF;
constexpr Colore kVerde = 0x008000;
constexpr Colore kVerdeChiaro = 0x00FF00;
constexpr Colore kMagenta = 0xFF00FF;

std::string formato(int chiave, double v) {
    return leggiMessaggio(chiave, v);
}

}  // namespace

TDlgOutTens::TDlgOutTens(QWidget* proprietario, OutSezRtfS* outSez)
    : QDialog(proprietario, Qt::Tool | Qt::WindowStaysOnTopHint), outSez(outSez) {
    setObjectName("DlgOutTens");
    setFixedWidth(kLarghezza);
    auto* principale = new QVBoxLayout(this);
    LabelComb = new QLabel(this);
    principale->addWidget(LabelComb);
    linee = new QVBoxLayout;
    linee->setSpacing(1);
    principale->addLayout(linee);
    principale->addStretch();
    ButtonOk = new QPushButton("OK", this);
    ButtonOk->setToolTip(qs(leggiMessaggio(kChiaveChiudi)));
    ButtonHelp = new QPushButton("?", this);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonHelp);
    principale->addLayout(pulsanti);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        if (this->outSez && this->outSez->proprietario)
            this->outSez->proprietario->aiutoContesto(kContestoAiuto);
    });
    setWindowTitle(qs(leggiMessaggio(kChiaveTitolo)));
}

QLabel* TDlgOutTens::aggiungiRiga(const std::string& testo, Colore colore) {
    auto* l = new QLabel(qs(testo), this);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, TelaQt::qcolore(colore));
    l->setPalette(p);
    linee->addWidget(l);
    righe.push_back(l);
    return l;
}

QLabel* TDlgOutTens::aggiungiRigaMsg(int chiave, Colore colore) {
    return aggiungiRiga(leggiMessaggio(chiave), colore);
}

QLabel* TDlgOutTens::aggiungiMarcatore(const std::string& testo, Colore bordo, Colore riempimento) {
    QPixmap pm(kLatoMarcatore, kLatoMarcatore);
    pm.fill(Qt::transparent);
    {
        QPainter pt(&pm);
        pt.setRenderHint(QPainter::Antialiasing);
        pt.setPen(TelaQt::qcolore(bordo));
        pt.setBrush(TelaQt::qcolore(riempimento));
        pt.drawEllipse(1, 1, kLatoMarcatore - 3, kLatoMarcatore - 3);
    }
    auto* riga = new QHBoxLayout;
    auto* forma = new QLabel(this);
    forma->setPixmap(pm);
    auto* l = new QLabel(qs(testo), this);
    riga->addWidget(forma);
    riga->addWidget(l, 1);
    linee->addLayout(riga);
    righe.push_back(l);
    marcatori.push_back(riempimento);
    return l;
}

void TDlgOutTens::spazio() {
    linee->addSpacing(kSpazio);
}

void TDlgOutTens::showEvent(QShowEvent* e) {
    if (!riempita) FormShow();
    QDialog::showEvent(e);
}

void TDlgOutTens::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        salvaPosizioneDialogo(this);
    QDialog::changeEvent(e);
}

void TDlgOutTens::FormShow() {
    riempita = true;
    posizionaDialogo(this, ButtonOk, nullptr, ButtonHelp);
    ButtonOk->setToolTip(qs(leggiMessaggio(kChiaveChiudi)));
    LabelComb->clear();
    if (!outSez || !outSez->risultati) return;
    if (outSez->risultati->metodo == kMetodoStatiLimite)
        righeSl();
    else
        righeTa();
}

void TDlgOutTens::righeSl() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const bool conBarre = o.ferri && o.ferri->numFerri > 0;
    if (r.combFless != 0) {
        LabelComb->setText(qs(leggiMessaggio(21115, r.combFless)));
        aggiungiRigaMsg(21116, kTestoNormale);
        const int stato =
            o.tensCMax > 0 && o.tensCMin < 0 ? 21117 : (o.tensCMax >= 0 || o.tensCMin >= 0 ? 21119 : 21118);
        aggiungiRigaMsg(stato, kTestoNormale);
        spazio();
        aggiungiRigaMsg(21120, kTestoNormale);
        spazio();
        if (o.tensCMin < 0) aggiungiMarcatore(formato(21121, kPerMille * o.tensCMin), kVerdeChiaro, 0xFFFFFF);
        if (conBarre) {
            if (o.tensFMin >= 0)
                aggiungiMarcatore(formato(21122, kPerMille * o.tensFMin), kTestoNormale, colorePorpora());
            else
                aggiungiMarcatore(formato(21123, kPerMille * o.tensFMin), kTestoNormale, kVerdeChiaro);
        }
        if (conBarre && differenzaPercentuale(o.tensFMin, o.tensFMax) > kUguali) {
            if (o.tensFMax > 0)
                aggiungiMarcatore(formato(21122, kPerMille * o.tensFMax), kTestoNormale, kMagenta);
            else
                aggiungiMarcatore(formato(21123, kPerMille * o.tensFMax), kTestoNormale, coloreVerde());
        }
        spazio();
        aggiungiRigaMsg(21124, kTestoNormale);
        aggiungiRigaMsg(o.metodoSL && *o.metodoSL == 0 ? 21125 : 21126, kTestoNormale);
        aggiungiRiga(leggiMessaggio(21127, r.fattSicurezza), kTestoNormale);
    }
    verifiche(true);
}

void TDlgOutTens::righeTa() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const bool conBarre = o.ferri && o.ferri->numFerri > 0;
    LabelComb->setText(qs(leggiMessaggio(21160, umTensione)));
    aggiungiRigaMsg(21161, kTestoNormale);
    if (r.combFless != 0) {
        aggiungiRiga(leggiMessaggio(21162, r.combFless), kTestoNormale);
        const int stato =
            o.tensCMax > 0 && o.tensCMin < 0 ? 21117 : (o.tensCMax > 0 && o.tensCMin > 0 ? 21118 : 21119);
        aggiungiRigaMsg(stato, kTestoNormale);
        spazio();
        if (o.tensCMax > 0)
            aggiungiMarcatore(formato(21163, tensioneUtente(o.tensCMax)), kVerdeChiaro, 0xFFFFFF);
        if (conBarre) {
            if (o.tensFMin >= 0)
                aggiungiMarcatore(formato(21165, tensioneUtenteBase(o.tensFMin)), kTestoNormale,
                                  coloreVerde());
            else
                aggiungiMarcatore(formato(21164, tensioneUtenteBase(o.tensFMin)), kTestoNormale, kMagenta);
        }
        if (conBarre && differenzaPercentuale(o.tensFMin, o.tensFMax) > kUguali) {
            if (o.tensFMax > 0)
                aggiungiMarcatore(formato(21165, tensioneUtenteBase(o.tensFMax)), kTestoNormale,
                                  kVerdeChiaro);
            else
                aggiungiMarcatore(formato(21164, tensioneUtenteBase(o.tensFMax)), kTestoNormale,
                                  colorePorpora());
        }
    }
    verifiche(false);
}

// The failed checks in red under their heading, then the satisfied ones in green.
void TDlgOutTens::verifiche(bool sl) {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    spazio();
    if (o.tutteVerificate == 0) aggiungiRigaMsg(21130, kRosso);
    const int chiaveTensioni = sl ? 21132 : 21173;
    if (r.esitoTensioni < 1) aggiungiRigaMsg(chiaveTensioni, kRosso);
    if (sl && r.esitoDuttilita < 1) aggiungiRigaMsg(21133, kRosso);
    if (sl && (r.esitoNMax < 1 || r.esitoNTrazione < 1 || r.esitoSforzoSismico < 1))
        aggiungiRigaMsg(21134, kRosso);
    if (!sl && r.esitoCompCentrata < 1) aggiungiRigaMsg(21174, kRosso);
    switch (r.esitoArmLong) {
        case -1:
            aggiungiRigaMsg(21137, kRosso);
            break;
        case -2:
            aggiungiRigaMsg(21138, kRosso);
            break;
        case -4:
            aggiungiRigaMsg(21139, kRosso);
            break;
        case -3:
            aggiungiRigaMsg(21140, kRosso);
            break;
        default:
            break;
    }
    if (r.esitoDiamStaffe < 1) aggiungiRigaMsg(21141, kRosso);
    spazio();
    if (o.nessunaVerificata == 0) aggiungiRigaMsg(21154, kVerde);
    if (r.combFless == 0) return;
    if (r.esitoTensioni > 0) aggiungiRigaMsg(chiaveTensioni, kVerde);
    if (sl && (r.esitoNMax > 0 || r.esitoNTrazione > 0 || r.esitoSforzoSismico > 0))
        aggiungiRigaMsg(21134, kVerde);
    if (!sl && r.esitoCompCentrata > 0) aggiungiRigaMsg(21174, kVerde);
    if (r.esitoArmLong > 0) aggiungiRigaMsg(sl ? 21155 : 21178, kVerde);
}
