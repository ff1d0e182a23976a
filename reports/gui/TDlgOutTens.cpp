#include "reports/gui/TDlgOutTens.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/PosizioneDialoghi.h"
#include "foundations/gui/TelaQt.h"
#include "foundations/ServiziProgramma.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/Ferri.h"
#include "foundations/gui/Testo.h"
#include "reports/OutSezRtfS.h"

namespace {

constexpr int kLarghezzaMinima = 158;
// The window's own fixed lines: its width is the widest of them, and a
// longer line wraps under itself instead of widening the window over the
// section drawing.
constexpr int kChiaviLarghezza[] = {21116, 21120, 21124, 21126, 21130, 21154, 21189};
constexpr int kLatoMarcatore = 25;
constexpr int kSpazio = 5;
constexpr int kContestoAiuto = 119;
constexpr int kChiaveChiudi = 10243;
constexpr int kChiaveTitolo = 21114;
constexpr int kChiaveNonEseguite = 21189;
constexpr int kMetodoStatiLimite = 1;
constexpr double kUguali = 0.01;       // percent
constexpr double kPerMille = -1000.0;  // strains shown x1000, shortening positive
constexpr Colore kTestoNormale = 0x000000;
constexpr Colore kRosso = 0x0000FF;
constexpr Colore kVerde = 0x008000;
constexpr Colore kVerdeChiaro = 0x00FF00;
constexpr Colore kMagenta = 0xFF00FF;
constexpr int kArmLongBordi = -24;   // edge-bar condition not met
constexpr int kArmLongNonVerificata = 10;  // a beam that no combination bends or stretches
// The axial limits: compression against NRd, tension against NRt, and the
// seismic share of fcd Ac.
constexpr int kChiaveCompressioneMax = 32121;
constexpr int kChiaveTrazioneMax = 32122;
constexpr int kChiaveCompressioneSismica = 32123;
constexpr int kSogliaTaglioSl = -2;  // shear and torsion codes not below this are acceptable
constexpr int kSogliaTaglioTa = -1;
constexpr int kTauOltreC1 = -2;
constexpr int kChiaveTaglioSenzaArm = 21158;  // "Arm. long. a taglio"
constexpr int kChiaveInterferro = 32206;      // "Interferro tra le barre insufficiente"

// The state of the section from the extreme compressions (compression
// positive): a vertex exactly on the neutral axis leaves a compressed
// section compressed.
int chiaveStato(double comprMax, double comprMin) {
    if (comprMax > 0 && comprMin < 0) return 21117;
    if (comprMax > 0) return 21118;
    return 21119;
}

std::string formato(int chiave, double v) {
    return leggiMessaggio(chiave, v);
}

}  // namespace

TDlgOutTens::TDlgOutTens(QWidget* proprietario, OutSezRtfS* outSez)
    : QDialog(proprietario, Qt::Tool), outSez(outSez) {
    setObjectName("DlgOutTens");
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
    collegaAiuto(this, ButtonHelp, [this] {
        if (this->outSez && this->outSez->servizi) this->outSez->servizi->aiutoContesto(kContestoAiuto);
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
    riga->setSpacing(kSpazio);
    auto* forma = new QLabel(this);
    forma->setPixmap(pm);
    auto* l = new QLabel(qs(testo), this);
    riga->addWidget(forma);
    riga->addWidget(l, 1);
    linee->addLayout(riga);
    righe.push_back(l);
    conMarcatore.push_back(l);
    marcatori.push_back(riempimento);
    return l;
}

void TDlgOutTens::spazio() {
    linee->addSpacing(kSpazio);
}

void TDlgOutTens::setVisible(bool visibile) {
    // The lines are laid before the window appears: added to a window already
    // shown, each would be shown later on its own and grow the window after
    // the window manager had placed it, moving it off its place.
    if (visibile && !riempita) FormShow();
    QDialog::setVisible(visibile);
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
    // The window takes the size of its lines before it appears.
    adattaAlleRighe();
}

namespace {

// The widest word of a text: a wrapped line is never narrower.
int parolaPiuLarga(const QFontMetrics& fm, const QString& testo) {
    int l = 0;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        l = std::max(l, fm.horizontalAdvance(parola));
    return l;
}

}  // namespace

void TDlgOutTens::adattaAlleRighe() {
    const QFontMetrics fm(font());
    int colonna = kLarghezzaMinima;
    for (int chiave : kChiaviLarghezza) colonna = std::max(colonna, fm.horizontalAdvance(qs(leggiMessaggio(chiave))));
    // A marker's text stands right of its circle.
    const int rientroMarcatore = kLatoMarcatore + kSpazio;
    std::vector<QLabel*> tutte(righe);
    tutte.push_back(LabelComb);
    for (QLabel* l : tutte) {
        l->setWordWrap(true);
        const bool marcatore = std::find(conMarcatore.begin(), conMarcatore.end(), l) != conMarcatore.end();
        colonna = std::max(colonna, parolaPiuLarga(fm, l->text()) + (marcatore ? rientroMarcatore : 0));
    }
    const QMargins m = layout()->contentsMargins();
    const int larghezza = colonna + m.left() + m.right();
    setFixedWidth(larghezza);
    layout()->activate();
    const int altezza = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(larghezza)
                                                      : layout()->totalSizeHint().height();
    setFixedHeight(std::max(altezza, layout()->totalMinimumSize().height()));
}

void TDlgOutTens::righeSl() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const bool conBarre = o.ferri && o.ferri->numFerri > 0;
    if (r.combFless != 0) {
        LabelComb->setText(qs(leggiMessaggio(21115, r.combFless)));
        aggiungiRigaMsg(21116, kTestoNormale);
        const int stato = chiaveStato(-o.tensCMin, -o.tensCMax);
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
        // The method the run took the factor by, as the results record it.
        aggiungiRigaMsg(r.mnCostante == 0 ? 21125 : 21126, kTestoNormale);
        aggiungiRiga(leggiMessaggio(21127, r.fattSicurezza), kTestoNormale);
    }
    staffe();
    verificheSl();
}

void TDlgOutTens::righeTa() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const bool conBarre = o.ferri && o.ferri->numFerri > 0;
    LabelComb->setText(qs(leggiMessaggio(21160, umTensione)));
    aggiungiRigaMsg(21161, kTestoNormale);
    if (r.combFless != 0) {
        aggiungiRiga(leggiMessaggio(21162, r.combFless), kTestoNormale);
        const int stato = chiaveStato(o.tensCMax, o.tensCMin);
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
    righeTaglioTa();
    staffe();
    verificheTa();
}

void TDlgOutTens::staffe() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    spazio();
    if (r.passoStaffe == 0 || !o.datiArma) return;
    // The pitch the run designed as the job keeps it, or the one it verified.
    const double passo = o.passoStaffeAdottato();
    aggiungiRiga(leggiMessaggio(sistemaDiametri == 0 ? 21128 : 21129,
                                testoDiametro(o.datiArma->diamStaffe).c_str(), r.nBracci, passo),
                 kTestoNormale);
}

// Allowable stresses: the shear and torsion stresses of their combinations.
void TDlgOutTens::righeTaglioTa() {
    const RisulSez2& r = *outSez->risultati;
    if (r.combTaglio != 0 && r.combTorsione == 0) {
        aggiungiRiga(leggiMessaggio(21166, r.combTaglio), kTestoNormale);
        aggiungiRiga(leggiMessaggio(21167, tensioneUtente(r.tauMax)), kTestoNormale);
        aggiungiRiga(leggiMessaggio(21168, r.combStaffe, forzaUtente(r.forzaStaffeMax), umForzaBase),
                     kTestoNormale);
        spazio();
    }
    if (r.combTorsione != 0 && r.combTaglio == 0) {
        aggiungiRiga(leggiMessaggio(21169, r.combTorsione), kTestoNormale);
        aggiungiRiga(leggiMessaggio(21170, tensioneUtente(r.tauTors)), kTestoNormale);
    }
    if (r.combTaglioTorsione != 0) {
        aggiungiRiga(leggiMessaggio(21171, r.combTaglioTorsione), kTestoNormale);
        aggiungiRiga(leggiMessaggio(21172, tensioneUtente(r.tauTotTT)), kTestoNormale);
    }
}

namespace {

int chiaveArmLong(int esito) {
    switch (esito) {
        case -1:
            return 21137;
        case -2:
            return 21138;
        case -4:
            return 21139;
        case -3:
            return 21140;
        default:
            return 0;
    }
}

}  // namespace

void TDlgOutTens::riga(bool condizione, int chiave, Colore colore) {
    // A check that was not carried out, for every combination or for one, is
    // never listed as satisfied.
    if (colore == kVerde && (outSez->nonEseguita(chiave) || outSez->nonEseguitaInComb(chiave))) return;
    if (condizione && chiave != 0) aggiungiRigaMsg(chiave, colore);
}

// The checks that apply but were not carried out, under their heading; with
// them the combinations a stopped verification never reached.
void TDlgOutTens::nonEseguite() {
    const OutSezRtfS& o = *outSez;
    const std::vector<std::string> interruzione = o.testiInterruzione();
    const std::vector<std::string> perComb = o.testiNonEseguiteComb();
    if (o.nonEseguite.empty() && interruzione.empty() && perComb.empty()) return;
    spazio();
    aggiungiRigaMsg(kChiaveNonEseguite, kTestoNormale);
    for (const std::string& riga : interruzione) aggiungiRiga(riga, kTestoNormale);
    for (int chiave : o.nonEseguite) aggiungiRigaMsg(chiave, kTestoNormale);
    for (const std::string& riga : perComb) aggiungiRiga(riga, kTestoNormale);
}

// Limit states: the failed checks in red under their heading, then the
// satisfied ones in green.
void TDlgOutTens::verificheSl() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const int norma = o.datiOpzioni ? o.datiOpzioni->norma : kNormaDM96;
    const bool ntc = norma == kNormaNTC2008 || norma == kNormaNTC2018;
    const bool italiana = norma < kSogliaNormeAmericane;
    const bool pilastro = o.datiOpzioni && o.datiOpzioni->elemCostr == 0;
    const bool flessione = r.combFless != 0;
    // A stopped loop checked some combinations only: what it checks over all
    // of them is never shown satisfied.
    const bool tutteRaggiunte = o.combInterruzione() == 0;
    spazio();
    riga(o.tutteVerificate == 0, 21130, kRosso);
    riga(r.esitoTensioni < 1, 21132, kRosso);
    riga(r.esitoDuttilita < 1, 21133, kRosso);
    // The axial limits, each outcome under its own label.
    riga(r.esitoNMax < 1, kChiaveCompressioneMax, kRosso);
    riga(r.esitoNTrazione < 1, kChiaveTrazioneMax, kRosso);
    riga(r.esitoSforzoSismico < 1, kChiaveCompressioneSismica, kRosso);
    riga(r.esitoEpsT == 0, 21144, kRosso);
    // The edge rules of a seismic beam, each under its own label: its steel
    // ratios ("Armat. long. minima") and its two bars along each edge.
    const bool rapporti =
        std::any_of(r.condDuttilita.begin(), r.condDuttilita.end(), [](std::uint8_t c) { return c == 0; });
    riga(r.esitoArmLong == kArmLongBordi && (r.dueBarreBordi || rapporti), 21137, kRosso);
    riga(r.esitoArmLong == kArmLongBordi && !r.dueBarreBordi, ntc ? 21136 : 21135, kRosso);
    // Edge bars short of the seismic rule while another steel amount failed first.
    const bool bordi = o.barreBordiApplicabili();
    riga(bordi && r.dueBarreBordi == 0 && r.esitoArmLong != kArmLongBordi, o.chiaveBarreBordi(), kRosso);
    riga(true, chiaveArmLong(r.esitoArmLong), kRosso);
    riga(o.interferroInsufficiente(), kChiaveInterferro, kRosso);
    riga(r.esitoDiamStaffe < 1, 21141, kRosso);
    riga(r.esitoTaglio < kSogliaTaglioSl || r.taglioArmaturaInsufficiente(), 21142, kRosso);
    riga(r.esitoTorsione < kSogliaTaglioSl || r.esitoArmTorsione < kSogliaTaglioSl, 21143, kRosso);
    riga(pilastro && ntc && r.esitoInterasse != 1, 21185, kRosso);
    // The bars' shearing failed: in a column, and in a beam whose bottom
    // steel did not take the shear (the report then writes the shearing).
    riga(r.esitoTranciamento < 1 && (pilastro || !(r.conArmInfTaglio && r.esitoArmInfTaglio >= 1)), 21152, kRosso);
    riga(!pilastro && r.conArmInfTaglio && r.esitoArmInfTaglio < 1, 21153, kRosso);
    riga(r.esitoTaglioTorsione < kSogliaTaglioSl, 21145, kRosso);
    // The shear of a member without shear reinforcement.
    riga(r.combTaglio != 0 && r.esitoTaglioSenzaArm == 0, kChiaveTaglioSenzaArm, kRosso);
    if (italiana) {
        riga(r.esitoSleClsRara == 0, 21146, kRosso);
        riga(r.esitoSleClsQp == 0, 21147, kRosso);
        riga(r.esitoSleAccRara == 0, 21148, kRosso);
        riga(r.esitoFessRara == 0, 21149, kRosso);
        riga(r.esitoFessQp == 0, 21150, kRosso);
        riga(r.esitoFessFreq == 0, 21151, kRosso);
    }
    riga(r.esitoDimPilastro == 0 || r.esitoRappLatiPilastro == 0 || r.esitoBaseTrave == 0 ||
             r.esitoRappTrave == 0,
         21131, kRosso);
    riga(r.eccentricitaOk != 1, 21159, kRosso);
    riga(r.esitoPassoStaffe == 0, 21186, kRosso);
    nonEseguite();

    spazio();
    riga(o.nessunaVerificata == 0, 21154, kVerde);
    riga(r.esitoTensioni > 0 && flessione && tutteRaggiunte, 21132, kVerde);
    // The ductility of codes 0 and 1 only where the run checked it: a mainly
    // bent section, partialised (the report says it was not needed, or nothing).
    riga(norma <= 1 && r.esitoDuttilita > 0 && flessione && o.duttilitaVerificata(), 21133, kVerde);
    // Each axial limit the run checked: the largest compression against NRd
    // and, with seismic analysis under the NTC, against its share of fcd Ac;
    // the largest tension against NRt.
    const bool sismica = ntc && o.datiOpzioni && o.datiOpzioni->tipoAnalisi != 0;
    riga(r.esitoNMax > 0 && r.combNMax != 0 && tutteRaggiunte, kChiaveCompressioneMax, kVerde);
    riga(r.esitoNTrazione > 0 && r.combNTraz != 0 && tutteRaggiunte, kChiaveTrazioneMax, kVerde);
    riga(sismica && r.esitoSforzoSismico > 0 && r.combNMax != 0 && tutteRaggiunte, kChiaveCompressioneSismica,
         kVerde);
    // A beam's steel amount is satisfied only where the run checked it: its
    // least tensile steel held some combination, or the largest steel of
    // codes 2 and 3 was checked (no combination bends or stretches a beam of
    // outcome 10), over every combination.
    const bool traveVerificata =
        tutteRaggiunte && (r.conArmMinima != 0 || (ntc && r.esitoArmLong != kArmLongNonVerificata));
    riga(r.esitoArmLong > 0 && flessione && (r.trave == 0 || traveVerificata), 21155, kVerde);
    riga(bordi && r.dueBarreBordi != 0, o.chiaveBarreBordi(), kVerde);
    riga(r.esitoTaglio >= kSogliaTaglioSl && !r.taglioArmaturaInsufficiente() && r.esitoTaglioSenzaArm != 0 &&
             r.combTaglio != 0,
         21142, kVerde);
    riga(r.esitoTorsione >= kSogliaTaglioSl && r.esitoArmTorsione >= kSogliaTaglioSl && r.combTorsione != 0 &&
             tutteRaggiunte,
         21143, kVerde);
    tranciamentoVerificato();
    riga(pilastro && ntc && r.esitoInterasse == 1, 21185, kVerde);
    // The interaction the run made: every torsion meets its shear on the
    // struts, one neglected for the steel too; none where the struts fail
    // the torsion alone (the report stops there).
    riga(r.esitoTaglioTorsione >= kSogliaTaglioSl && r.combTaglioTorsione != 0 && r.esitoTorsione >= kSogliaTaglioSl &&
             tutteRaggiunte,
         21145, kVerde);
    riga(o.datiArma && o.datiArma->nonArmaTg && r.combTaglio != 0 && r.esitoTaglioSenzaArm != 0,
         kChiaveTaglioSenzaArm, kVerde);
    if (italiana && flessione) {
        riga(r.esitoSleClsRara == 1 && r.esitoSleClsQp == 1, 21156, kVerde);
        riga(r.esitoSleAccRara == 1, 21148, kVerde);
        riga(r.esitoFessRara == 1 && r.esitoFessQp == 1 && r.esitoFessFreq == 1, 21157, kVerde);
    }
    // The minimum eccentricity only where the run checked it: a column (or
    // every member, as the options say) and a combination in compression.
    riga(r.eccentricitaOk == 1 && tutteRaggiunte && o.eccentricitaVerificata(), 21159, kVerde);
}

void TDlgOutTens::tranciamentoVerificato() {
    const RisulSez2& r = *outSez->risultati;
    if (r.combTranciamento == 0) return;
    if (r.esitoArmInfTaglio == 1 && r.conArmInfTaglio)
        aggiungiRigaMsg(21153, kVerde);
    else
        riga(r.esitoTranciamento == 1, 21152, kVerde);
}

// Allowable stresses: the same two lists.
void TDlgOutTens::verificheTa() {
    const OutSezRtfS& o = *outSez;
    const RisulSez2& r = *o.risultati;
    const bool flessione = r.combFless != 0;
    spazio();
    riga(o.tutteVerificate == 0, 21130, kRosso);
    riga(r.esitoTensioni < 1, 21173, kRosso);
    riga(r.esitoCompCentrata < 1, 21174, kRosso);
    riga(true, chiaveArmLong(r.esitoArmLong), kRosso);
    riga(o.interferroInsufficiente(), kChiaveInterferro, kRosso);
    riga(r.esitoDiamStaffe < 1, 21141, kRosso);
    riga(r.esitoTaglio == kTauOltreC1, 21175, kRosso);
    riga(r.esitoTorsione == kTauOltreC1, 21176, kRosso);
    riga(r.esitoTaglioTorsione == kTauOltreC1, 21177, kRosso);
    riga(r.conArmInfTaglio && r.esitoArmInfTaglio < 1, 21153, kRosso);
    riga(r.esitoTranciamento < 1, 21152, kRosso);
    // Torsion bars of enough area failed by their stress: the torsion check failed, not their area.
    riga(o.barreTorsioneOltreAmmissibile(), 21143, kRosso);
    riga(r.esitoArmTorsione == -4 && !o.barreTorsioneOltreAmmissibile(), 21182, kRosso);
    // Each failure of the bars' arrangement the run found, whichever outcome it stored first.
    riga(r.esitoArmTorsione == -5 || o.scelta.barreTorsione.distanzaEccessiva(), 21183, kRosso);
    riga(r.esitoArmTorsione == -6 || o.scelta.barreTorsione.verticiSenzaBarra > 0, 21184, kRosso);
    // The seismic rules on the section's sizes: the banner counts them under
    // either method. (The stirrups' pitch fails no allowable-stress run: its
    // verification designs the stirrups.)
    riga(r.esitoDimPilastro == 0 || r.esitoRappLatiPilastro == 0 || r.esitoBaseTrave == 0 ||
             r.esitoRappTrave == 0,
         21131, kRosso);

    spazio();
    riga(o.nessunaVerificata == 0, 21154, kVerde);
    riga(r.esitoTensioni > 0 && flessione, 21173, kVerde);
    riga(r.esitoCompCentrata > 0 && flessione, 21174, kVerde);
    // A beam's steel amount is checked only when the run made the check.
    riga(r.esitoArmLong > 0 && flessione && (r.trave == 0 || r.conArmMinima), 21178, kVerde);
    riga(r.esitoTaglio >= kSogliaTaglioTa && r.combTaglio != 0 && flessione, 21179, kVerde);
    riga(r.esitoTorsione >= kSogliaTaglioTa && r.esitoArmTorsione >= kSogliaTaglioTa && r.combTorsione != 0,
         21180, kVerde);
    // None where the torsion's tau failed alone: the report stops there.
    riga(r.esitoTaglioTorsione >= kSogliaTaglioTa && r.combTaglioTorsione != 0 && r.esitoTorsione >= kSogliaTaglioTa,
         21181, kVerde);
    tranciamentoVerificato();
}
