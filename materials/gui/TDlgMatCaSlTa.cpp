/*
 * A dialog for a reinforced-concrete material, with three tabs: common values, limit-state values
 * and allowable-stress values. TDlgMatCaSlTa_TU is the base dialog; TDlgMatCaSlTa_NTC2008 adds a
 * concrete-class box and its own refresh paths. The dialog edits only a working copy of the
 * Materiale. Each field is described by a CampoMateriale found by its edit's name, shown through
 * mostraCampo (which remembers the internal value behind the text) and read back through
 * leggiCampo. OK and Back check every field, read the form into the copy and let accettaMateriale
 * judge it against the original. The norm button recomputes values after TDlgCalcDaNorm confirms.
 * The results are 1 for OK, 2 for Cancel and 4 for Back.
 */
#include "materials/gui/TDlgMatCaSlTa.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "foundations/Dialoghi.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"
#include "foundations/Unita.h"
#include "foundations/gui/DialogoConAiuto.h"
#include "foundations/gui/ImpostaControlli.h"
#include "materials/DialogoMateriale.h"
#include "materials/GestElemBase2.h"
#include "materials/Materiale.h"
#include "foundations/gui/Testo.h"
#include "foundations/gui/PrimoCampo.h"

namespace {

constexpr int kChiaveTitolo = 10946;
constexpr int kChiavePaginaComune = 10952;
constexpr int kChiavePaginaSL = 10953;
constexpr int kChiavePaginaTA = 10954;
constexpr int kChiaveClasse = 10977;
constexpr int kChiaveAcciaioBarre = 10980;
constexpr int kChiaveAcciaioStaffe = 10981;
constexpr int kChiaveGDiverso = 11001;
constexpr int kChiaveGSi = 11002;
constexpr int kChiaveGNo = 11003;
constexpr int kChiaveCls = 11005;
constexpr int kChiaveAccBarre = 11016;
constexpr int kChiaveAccStaffe = 11024;
constexpr int kChiaveVerTens = 10944;
constexpr int kChiaveVerTensParz = 10945;
constexpr int kChiaveRidTens = 11035;
constexpr int kChiavePilCom = 11036;
constexpr int kChiaveRidAu = 11037;
constexpr int kChiaveRidVoce0 = 11038;
constexpr int kVociRidTens = 3;
constexpr int kChiaveIndietro = 10262;
constexpr int kChiaveSuggerimentoIndietro = 10263;
constexpr int kChiaveNorm = 11043;
constexpr int kChiaveSuggerimentoNorm = 11044;
constexpr int kChiaveSalvaDef = 10269;
constexpr int kChiaveSuggerimentoSalvaDef = 10270;
constexpr int kContestoAiuto = 122;
constexpr int kMetodoStatiLimite = 1;
constexpr int kRisultatoOk = 1;
constexpr int kRisultatoAnnulla = 2;
constexpr int kRisultatoIndietro = 4;
// The literal text of the error box shown when the stress-reduction choice is out of range or
// missing.
const char* const kTestoErroreRidTens = "Err if rid tens";

QString testo(int chiave) {
    return qs(caricaStringa(chiave));
}

// This is a linear search over campiMateriale(true) by edit name. nullptr means no such field, and
// aggiungiRiga, mostraCampo and leggiCampo then do nothing.
const CampoMateriale* definizione(const std::string& nome) {
    for (const CampoMateriale& c : campiMateriale(true))
        if (nome == c.nomeEdit) return &c;
    return nullptr;
}

// The caption of an edit, with the unit of its kind.
QString didascalia(const CampoMateriale& c) {
    // A field with key 0 gets an empty caption.
    if (c.chiave == 0) return {};
    switch (c.tipo) {
        // Stress and force captions get their unit through leggiMessaggio; plain values load the
        // string as it is.
        case TipoValore::Tensione: return qs(leggiMessaggio(c.chiave, umTensione));
        case TipoValore::Forza: return qs(leggiMessaggio(c.chiave, umForzaBase));
        case TipoValore::Semplice: break;
    }
    return testo(c.chiave);
}

void erroreRidTens() {
    dialoghi().box(RichiestaBox{0, titoloErrore, kTestoErroreRidTens, Mb::Ok});
}

// The number or letter in front of a symbol (a strain, as in the notes of
// the parabola-rectangle diagram beside them, or an allowable stress); its
// accelerator focuses the edit.
const char* prefissoRiga(const std::string& nome) {
    // The "&" before each character makes it an accelerator. aggiungiRiga makes the edit the
    // label's buddy, so the accelerator moves focus to the edit.
    static const std::pair<const char*, const char*> prefissi[] = {
        {"EditEpsCu", "&8)"}, {"EditEpsC0", "&9)"}, {"EditEpsSu", "&f)"}, {"EditTACls", "&2)"},
        {"EditTauC0", "&3)"}, {"EditTauC1", "&4)"}, {"EditTAAcc", "&5)"}, {"EditTASta", "&6)"},
        {"EditTauTorTA", "&b)"}};
    for (const auto& [campo, prefisso] : prefissi)
        if (nome == campo) return prefisso;
    // An empty string means "no prefix"; aggiungiRiga tests its first character.
    return "";
}

// The edits of each page, in the order shown.
const char* const kPaginaComuneEdit[] = {"EditRck", "EditRcm", "EditGammaC"};
const char* const kPaginaComuneDopoAcciai[] = {"EditGammaS", "EditE", "EditPoi", "EditPS", "EditTerm"};
const char* const kGruppoCls[] = {"EditFck",  "EditFcm",  "EditFcd", "EditFctk",  "EditFctd",
                                  "EditFctm", "EditFcfm", "EditF2",  "EditEpsCu", "EditEpsC0"};
const char* const kGruppoAccBarre[] = {"EditFyk", "EditFyd", "EditFbd", "EditEs", "EditK", "EditEpsSu"};
const char* const kGruppoAccStaffe[] = {"EditFyks", "EditFyds", "EditPercTor"};
const char* const kPaginaTA[] = {"EditCoeN", "EditTACls", "EditTauC0", "EditTauC1", "EditTAAcc", "EditTASta"};
const char* const kGruppoPilCom[] = {"EditDimTr", "EditTauTorTA"};
// The steel edits the NTC window shows again after a steel recomputation.
const char* const kEditAcciaio[] = {"EditFyk",  "EditFyd",  "EditK",     "EditEpsSu", "EditFyks",
                                    "EditFyds", "EditTAAcc", "EditTASta", "EditCoeN"};

// The two diagrams beside the concrete and the bar-steel values.
constexpr int kLarghezzaFigura = 150;
constexpr int kAltezzaFiguraCls = 114;
constexpr int kAltezzaFiguraAcciaio = 126;
constexpr int kMargineFigura = 18;
constexpr int kPassiParabola = 20;

// The plot area leaves a margin at left and right, half a margin on top and a full margin below
// for the axis labels. With width 150, margin 18 and height 114, the area starts at (18, 9) and is
// 114 wide and 114−18−9 = 87 high. The x axis runs half a margin past the area.
QPixmap figura(int altezza, const std::function<void(QPainter&, QRect)>& disegna) {
    QPixmap p(kLarghezzaFigura, altezza);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);
    const QRect area(kMargineFigura, kMargineFigura / 2, kLarghezzaFigura - 2 * kMargineFigura,
                     altezza - kMargineFigura - kMargineFigura / 2);
    g.setPen(Qt::black);
    g.drawLine(area.bottomLeft(), area.topLeft());
    g.drawLine(area.bottomLeft(), QPoint(area.right() + kMargineFigura / 2, area.bottom()));
    disegna(g, area);
    return p;
}

// Parabola-rectangle diagram of concrete: the plateau f2 from eps_c2 to eps_cu2.
QPixmap figuraCls() {
    return figura(kAltezzaFiguraCls, [](QPainter& g, QRect a) {
        // The plateau starts at 55% of the width and at 25% of the height from the top.
        const double xc2 = a.left() + 0.55 * a.width();
        const double xcu = a.right();
        const double yf2 = a.top() + 0.25 * a.height();
        QPainterPath curva(QPointF(a.left(), a.bottom()));
        // The parabola 2t − t² reaches the plateau height at t = 1 with zero slope; at t = 0.5 it
        // stands at 0.75 of the rise. It is drawn in 20 straight segments, then joined flat to
        // eps_cu2.
        for (int i = 1; i <= kPassiParabola; ++i) {
            const double t = static_cast<double>(i) / kPassiParabola;
            curva.lineTo(a.left() + t * (xc2 - a.left()), a.bottom() - (2 * t - t * t) * (a.bottom() - yf2));
        }
        curva.lineTo(xcu, yf2);
        g.setPen(QPen(Qt::blue, 2));
        g.drawPath(curva);
        g.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        g.drawLine(QPointF(xc2, yf2), QPointF(xc2, a.bottom()));
        g.drawLine(QPointF(xcu, yf2), QPointF(xcu, a.bottom()));
        g.setPen(Qt::black);
        g.drawText(QPointF(a.left() + 2, yf2 - 3), "f2");
        g.drawText(QPointF(xc2 - 10, a.bottom() + 12), QString::fromUtf8("\u03b5c2"));
        g.drawText(QPointF(xcu - 14, a.bottom() + 12), QString::fromUtf8("\u03b5cu2"));
        g.drawText(QPointF(a.left() + 3, a.top() + 8), QString::fromUtf8("\u03c3c"));
        g.drawText(QPointF(a.right() - 6, a.bottom() - 3), QString::fromUtf8("\u03b5c"));
    });
}

// Bar-steel diagram: fyd at fyd/Es, then up to k fyd at eps_uk; eps_ud the limit.
QPixmap figuraAcciaio() {
    return figura(kAltezzaFiguraAcciaio, [](QPainter& g, QRect a) {
        const double xy = a.left() + 0.2 * a.width();
        const double xud = a.left() + 0.75 * a.width();
        const double xuk = a.right();
        const double yfyd = a.top() + 0.35 * a.height();
        const double ykfyd = a.top() + 0.15 * a.height();
        g.setPen(QPen(Qt::blue, 2));
        // The line rises from the origin to fyd at fyd/Es, then slopes on to k·fyd at eps_uk. The
        // dashed line at 75% of the width marks eps_ud.
        g.drawPolyline(QPolygonF({QPointF(a.left(), a.bottom()), QPointF(xy, yfyd), QPointF(xuk, ykfyd)}));
        g.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        g.drawLine(QPointF(xy, yfyd), QPointF(xy, a.bottom()));
        g.drawLine(QPointF(xud, a.top()), QPointF(xud, a.bottom()));
        g.drawLine(QPointF(xuk, ykfyd), QPointF(xuk, a.bottom()));
        g.setPen(Qt::black);
        g.drawText(QPointF(a.left() + 2, yfyd - 3), "fyd");
        g.drawText(QPointF(xy + 4, ykfyd - 3), "k\u00b7fyd");
        g.drawText(QPointF(xy - 14, a.bottom() + 12), "fyd/Es");
        g.drawText(QPointF(xud - 8, a.bottom() + 12), QString::fromUtf8("\u03b5ud"));
        g.drawText(QPointF(xuk - 14, a.bottom() + 12), QString::fromUtf8("\u03b5uk"));
        g.drawText(QPointF(a.left() + 3, a.top() + 8), QString::fromUtf8("\u03c3s"));
    });
}

}  // namespace

// --- TDlgMatCaSlTa_TU ---------------------------------------------------------

TDlgMatCaSlTa_TU::TDlgMatCaSlTa_TU(QWidget* proprietario, bool indietro, int normativa, Materiale* materiale)
    : TDlgMatCaSlTa_TU(proprietario, indietro, normativa, materiale, false) {
    // The delegated constructor builds the widgets only. Filling them is done here, because a call
    // to inserisciDati inside that constructor could not reach the NTC version; the NTC
    // constructor calls its own version instead.
    fuocoSulPrimoCampo(this);
    inserisciDati();
}

TDlgMatCaSlTa_TU::TDlgMatCaSlTa_TU(QWidget* proprietario, bool indietro, int normativa, Materiale* m, bool ntc)
    : QDialog(proprietario), normativa(normativa), materialeOrig(m), ntc(ntc) {
    // The copy takes the gestore, the name and the element data. The original is only read here
    // and is handed to accettaMateriale in done().
    materiale = std::make_unique<Materiale>(m->gestore);
    materiale->nome = m->nome;
    materiale->copiaDatiElemento(*m);
    costruisci(indietro);
}

TDlgMatCaSlTa_TU::~TDlgMatCaSlTa_TU() = default;

QLineEdit* TDlgMatCaSlTa_TU::edit(const char* nome) const {
    // Returns nullptr for an edit that was never built, such as EditFcm outside NTC.
    auto it = edits.find(nome);
    return it == edits.end() ? nullptr : it->second;
}

CampoNumerico& TDlgMatCaSlTa_TU::campo(const char* nome) {
    return campi[nome];
}

void TDlgMatCaSlTa_TU::aggiungiRiga(QWidget* pagina, QGridLayout* g, const char* nome) {
    const CampoMateriale* c = definizione(nome);
    // Unknown names and, outside NTC, EditFcm add no row.
    if (!c || (!ntc && std::string(nome) == "EditFcm")) return;
    const int r = g->rowCount();
    auto* e = new QLineEdit(pagina);
    e->setObjectName(nome);
    const char* prefisso = prefissoRiga(nome);
    if (*prefisso) {
        auto* riga = new QHBoxLayout;
        riga->setContentsMargins(0, 0, 0, 0);
        auto* p = new QLabel(QString::fromLatin1(prefisso), pagina);
        // nome + 4 skips the first four characters, so EditEpsCu's prefix label is named
        // PrefissoEpsCu.
        p->setObjectName(QStringLiteral("Prefisso") + QString::fromLatin1(nome + 4));
        p->setBuddy(e);
        riga->addWidget(p);
        if (*c->simbolo) riga->addWidget(new QLabel(QString::fromUtf8(c->simbolo), pagina));
        riga->addStretch(1);
        g->addLayout(riga, r, 0);
    } else if (*c->simbolo) {
        g->addWidget(new QLabel(QString::fromUtf8(c->simbolo), pagina), r, 0);
    }
    auto* l = new QLabel(didascalia(*c), pagina);
    g->addWidget(l, r, 1);
    g->addWidget(e, r, 2);
    // Edits and caption labels are registered by name; mostraCampo and leggiCampo find them here.
    edits[nome] = e;
    etichette[nome] = l;
}

QWidget* TDlgMatCaSlTa_TU::paginaComune() {
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    // Only the NTC window has the concrete-class box, in row 0.
    if (ntc) {
        LabelCalsseCls = new QLabel(testo(kChiaveClasse), p);
        ComboBoxClaCls = new QComboBox(p);
        ComboBoxClaCls->setEditable(true);
        ComboBoxClaCls->setInsertPolicy(QComboBox::NoInsert);
        for (const VoceClasse& v : classiCls(normativa)) ComboBoxClaCls->addItem(v.testo);
        LabelCalsseCls->setBuddy(ComboBoxClaCls);
        g->addWidget(LabelCalsseCls, 0, 1);
        g->addWidget(ComboBoxClaCls, 0, 2);
    }
    for (const char* n : kPaginaComuneEdit) aggiungiRiga(p, g, n);
    // Builds one steel combo, with kVociAcciaio entries, and its label in the next free row.
    auto lista = [&](QComboBox*& combo, int chiave) {
        combo = new QComboBox(p);
        for (int i = 0; i < kVociAcciaio; ++i) combo->addItem(nomeVoceAcciaio(i));
        auto* l = new QLabel(testo(chiave), p);
        l->setBuddy(combo);
        const int r = g->rowCount();
        g->addWidget(l, r, 1);
        g->addWidget(combo, r, 2);
    };
    lista(ComboBoxTipoAcciaioBarr, kChiaveAcciaioBarre);
    lista(ComboBoxTipoAcciaioTg, kChiaveAcciaioStaffe);
    for (const char* n : kPaginaComuneDopoAcciai) aggiungiRiga(p, g, n);
    RadioGroup1 = new QGroupBox(testo(kChiaveGDiverso), p);
    voceGDiverso = new QRadioButton(qs(leggiMessaggio(kChiaveGSi, umTensione)), RadioGroup1);
    voceGCalcolato = new QRadioButton(testo(kChiaveGNo), RadioGroup1);
    auto* rg = new QGridLayout(RadioGroup1);
    rg->addWidget(voceGDiverso, 0, 0);
    auto* gi = new QLineEdit(RadioGroup1);
    gi->setObjectName("EditGi");
    edits["EditGi"] = gi;
    // EditGi has no caption label, so a null entry is stored for it.
    etichette["EditGi"] = nullptr;
    rg->addWidget(gi, 0, 1);
    rg->addWidget(voceGCalcolato, 1, 0);
    g->addWidget(RadioGroup1, g->rowCount(), 1, 1, 2);
    // The group and EditGi are hidden and disabled. Their value is still shown by inserisciDati
    // and read by leggiForm.
    RadioGroup1->hide();
    RadioGroup1->setEnabled(false);
    gi->hide();
    gi->setEnabled(false);
    // An empty stretching row under the last one keeps the rows packed at the top.
    g->setRowStretch(g->rowCount(), 1);
    return p;
}

QWidget* TDlgMatCaSlTa_TU::paginaStatiLimite() {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    // The optional diagram is moved into the group and spans every row built so far, in column 3.
    auto gruppo = [&](int chiave, const auto& nomi, QLabel* immagine) {
        auto* box = new QGroupBox(testo(chiave), p);
        auto* g = new QGridLayout(box);
        for (const char* n : nomi) aggiungiRiga(box, g, n);
        if (immagine) {
            immagine->setParent(box);
            g->addWidget(immagine, 0, 3, g->rowCount(), 1, Qt::AlignTop);
        }
        l->addWidget(box);
    };
    Image1 = new QLabel;
    Image1->setPixmap(figuraCls());
    Image2 = new QLabel;
    Image2->setPixmap(figuraAcciaio());
    gruppo(kChiaveCls, kGruppoCls, Image1);
    gruppo(kChiaveAccBarre, kGruppoAccBarre, Image2);
    auto* verTens = new QGroupBox(testo(kChiaveVerTens), p);
    CheckBoxVerTensSempreParz = new QCheckBox(testo(kChiaveVerTensParz), verTens);
    (new QVBoxLayout(verTens))->addWidget(CheckBoxVerTensSempreParz);
    l->addWidget(verTens);
    gruppo(kChiaveAccStaffe, kGruppoAccStaffe, nullptr);
    l->addStretch();
    return p;
}

QWidget* TDlgMatCaSlTa_TU::paginaTensioniAmmissibili() {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    auto* g = new QGridLayout;
    for (const char* n : kPaginaTA) aggiungiRiga(p, g, n);
    l->addLayout(g);
    auto* rid = new QGroupBox(testo(kChiaveRidTens), p);
    auto* lr = new QVBoxLayout(rid);
    RadioGroupRidAu = new QGroupBox(testo(kChiaveRidAu), rid);
    // The button ids 0..kVociRidTens−1 are the ridTens values, so impostaRidTens and leggiForm can
    // use them directly.
    gruppoRidAu = new QButtonGroup(this);
    auto* lra = new QVBoxLayout(RadioGroupRidAu);
    for (int i = 0; i < kVociRidTens; ++i) {
        auto* b = new QRadioButton(testo(kChiaveRidVoce0 + i), RadioGroupRidAu);
        gruppoRidAu->addButton(b, i);
        lra->addWidget(b);
    }
    lr->addWidget(RadioGroupRidAu);
    auto* pil = new QGroupBox(testo(kChiavePilCom), rid);
    auto* gp = new QGridLayout(pil);
    for (const char* n : kGruppoPilCom) aggiungiRiga(pil, gp, n);
    lr->addWidget(pil);
    l->addWidget(rid);
    l->addStretch();
    return p;
}

void TDlgMatCaSlTa_TU::costruisci(bool indietro) {
    setWindowTitle(testo(kChiaveTitolo));
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(paginaComune(), testo(kChiavePaginaComune));
    PageControl1->addTab(paginaStatiLimite(), testo(kChiavePaginaSL));
    PageControl1->addTab(paginaTensioniAmmissibili(), testo(kChiavePaginaTA));
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsanti(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    ButtonInd = new QPushButton(testo(kChiaveIndietro), this);
    ButtonInd->setToolTip(testo(kChiaveSuggerimentoIndietro));
    // The Back button exists in every window but is shown and enabled only when indietro is true.
    ButtonInd->setVisible(indietro);
    ButtonInd->setEnabled(indietro);
    ButtonNorm = new QPushButton(testo(kChiaveNorm), this);
    ButtonNorm->setToolTip(testo(kChiaveSuggerimentoNorm));
    // The default-save button gets its text only in NTC without Back, and is then hidden and
    // disabled in every case.
    ButtonSalvaDef = new QPushButton(this);
    if (ntc && !indietro) {
        ButtonSalvaDef->setText(testo(kChiaveSalvaDef));
        ButtonSalvaDef->setToolTip(testo(kChiaveSuggerimentoSalvaDef));
    }
    ButtonSalvaDef->hide();
    ButtonSalvaDef->setEnabled(false);
    // NTC windows and limit-state calculations open on kPaginaComune; the rest open on
    // kPaginaStatiLimite.
    PageControl1->setCurrentIndex(ntc || metodoCalcolo == kMetodoStatiLimite ? kPaginaComune : kPaginaStatiLimite);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonNorm);
    pulsanti->addStretch();
    for (QPushButton* p : {ButtonInd, ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef}) pulsanti->addWidget(p);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    l->addLayout(pulsanti);

    ButtonOk->setFocus();
    // The buttons call done() with 1, 2 or 4 directly, and these values are what exec() returns.
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(kRisultatoOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
    connect(ButtonInd, &QPushButton::clicked, this, [this] { done(kRisultatoIndietro); });
    connect(ButtonNorm, &QPushButton::clicked, this, [this] { ButtonNormClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        // Help does nothing unless the original material has a gestore with a proprietario.
        if (materialeOrig->gestore && materialeOrig->gestore->proprietario)
            materialeOrig->gestore->proprietario->aiutoContesto(kContestoAiuto);
    });
    // activated fires only on a user choice. inserisciAcciai setting the index does not start a
    // steel recomputation.
    connect(ComboBoxTipoAcciaioBarr, &QComboBox::activated, this, [this](int) { ComboBoxTipoAcciaioChange(false); });
    connect(ComboBoxTipoAcciaioTg, &QComboBox::activated, this, [this](int) { ComboBoxTipoAcciaioChange(true); });
    // toggled fires when voceGDiverso is checked and when it is unchecked, so this single
    // connection follows both radio buttons.
    connect(voceGDiverso, &QRadioButton::toggled, this, [this](bool) { RadioGroup1Click(); });
}

void TDlgMatCaSlTa_TU::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ButtonHelp->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

const char* TDlgMatCaSlTa_TU::nomeClasse() const {
    // The class name prefixes the routine names passed to error reports.
    return ntc ? "TDlgMatCaSlTa_NTC2008" : "TDlgMatCaSlTa_TU";
}

void TDlgMatCaSlTa_TU::mostraCampo(const std::string& nome) {
    const CampoMateriale* c = definizione(nome);
    QLineEdit* e = edit(nome.c_str());
    if (!c || !e) return;
    // The value is read from the working copy through the field's pointer to member.
    const double interno = (*materiale).*(c->campo);
    campi[nome].zeroEscluso = c->zeroEscluso;
    campi[nome].inizializza(e, etichette[nome], valoreMostrato(*c, interno), minimoMostrato(*c),
                            massimoMostrato(*c), c->lunghezza, decimaliCampo(*c));
    // The internal value behind the shown text is kept for leggiCampo.
    valoriMostrati[nome] = interno;
}

void TDlgMatCaSlTa_TU::leggiCampo(const std::string& nome) {
    const CampoMateriale* c = definizione(nome);
    auto it = campi.find(nome);
    if (!c || it == campi.end() || !it->second.edit) return;
    const double mostrato = it->second.leggiReale();
    // An edit left as shown stores exactly the value it was shown from, not
    // what the working copy holds now: a recomputation refused or an
    // acceptance answered No may have put other values there.
    const auto interno = valoriMostrati.find(nome);
    // The comparison is exact. Where the shown number is the internal one rounded, an untouched
    // edit keeps the full value: with two decimals, 1.234 shown as 1.23 is stored back as 1.234,
    // not 1.23.
    if (mostrato == it->second.valore && interno != valoriMostrati.end()) {
        (*materiale).*(c->campo) = interno->second;
        return;
    }
    (*materiale).*(c->campo) = valoreInterno(*c, mostrato);
}

void TDlgMatCaSlTa_TU::inserisciAcciai(const char* routine) {
    for (auto [combo, grado] : {std::pair{ComboBoxTipoAcciaioBarr, materiale->tipoAcciaioBarr},
                                std::pair{ComboBoxTipoAcciaioTg, materiale->tipoAcciaioTg}}) {
        const int pos = posizioneAcciaio(grado);
        // A grade with no position is reported and leaves its combo as it was.
        if (pos < 0) {
            segnalaErrore(0, "%s", routine);
            continue;
        }
        // The blocker stops every handler connected to the combo from running while its index is
        // set.
        const QSignalBlocker blocco(combo);
        // A position past the list clears the selection (-1).
        combo->setCurrentIndex(pos < kVociAcciaio ? pos : -1);
    }
}

bool TDlgMatCaSlTa_TU::leggiAcciai(const char* routine) {
    bool ok = true;
    for (auto [combo, grado] : {std::pair{ComboBoxTipoAcciaioBarr, &materiale->tipoAcciaioBarr},
                                std::pair{ComboBoxTipoAcciaioTg, &materiale->tipoAcciaioTg}}) {
        const int g = gradoAcciaio(combo->currentIndex());
        // A negative grade is reported and leaves the material's grade unchanged. The other combo
        // is still read.
        if (g < 0) {
            segnalaErrore(0, "%s", routine);
            ok = false;
            continue;
        }
        *grado = g;
    }
    return ok;
}

void TDlgMatCaSlTa_TU::impostaRidTens() {
    // A ridTens outside 0..2 shows the error box and leaves every radio button unchecked.
    if (materiale->ridTens < 0 || materiale->ridTens >= kVociRidTens) {
        erroreRidTens();
        return;
    }
    gruppoRidAu->button(materiale->ridTens)->setChecked(true);
}

void TDlgMatCaSlTa_TU::inserisciDati() {
    const std::string routine = std::string(nomeClasse()) + "::inserisciDati()";
    for (const char* n : {"EditRck", "EditRcm", "EditGammaC"}) mostraCampo(n);
    inserisciAcciai(routine.c_str());
    for (const char* n : {"EditGammaS", "EditE", "EditPoi", "EditPS", "EditTerm", "EditGi"}) mostraCampo(n);
    {
        // Checking voceGCalcolato unchecks voceGDiverso, and that would fire toggled. The blocker
        // stops this, and RadioGroup1Click then runs once to set EditGi's enabled state.
        const QSignalBlocker b1(voceGDiverso);
        (materiale->GDiverso ? voceGDiverso : voceGCalcolato)->setChecked(true);
    }
    RadioGroup1Click();
    for (const char* n : kGruppoCls) mostraCampo(n);
    for (const char* n : kGruppoAccBarre) mostraCampo(n);
    CheckBoxVerTensSempreParz->setChecked(materiale->verTensSempreParz != 0);
    for (const char* n : kGruppoAccStaffe) mostraCampo(n);
    for (const char* n : kPaginaTA) mostraCampo(n);
    for (const char* n : kGruppoPilCom) mostraCampo(n);
    impostaRidTens();
}

void TDlgMatCaSlTa_TU::leggiForm() {
    // Every field that has a CampoNumerico is read, in the container's order.
    for (const auto& [nome, c] : campi) leggiCampo(nome);
    // A failed steel read is reported, but the rest of the form is still read.
    leggiAcciai((std::string(nomeClasse()) + "::leggiForm()").c_str());
    materiale->GDiverso = voceGDiverso->isChecked() ? 1 : 0;
    materiale->verTensSempreParz = CheckBoxVerTensSempreParz->isChecked() ? 1 : 0;
    const int rid = gruppoRidAu->checkedId();
    // With no radio button checked, the error box is shown and ridTens keeps its value.
    if (rid < 0)
        erroreRidTens();
    else
        materiale->ridTens = rid;
}

void TDlgMatCaSlTa_TU::RadioGroup1Click() {
    if (QLineEdit* gi = edit("EditGi")) gi->setEnabled(voceGDiverso->isChecked());
}

void TDlgMatCaSlTa_TU::ButtonNormClick() {
    // Only the common inputs and the steels are read before asking. The inserisciDati call
    // afterwards shows every field from the copy, so values typed in other edits are replaced.
    for (const char* n : {"EditRck", "EditRcm", "EditGammaC"}) leggiCampo(n);
    leggiAcciai((std::string(nomeClasse()) + "::ButtonNormClick()").c_str());
    for (const char* n : {"EditGammaS", "EditFyks"}) leggiCampo(n);
    TDlgCalcDaNorm conferma(this, *materiale, normativa);
    // A refusal leaves the copy holding the values just read, without any recomputation.
    if (conferma.exec() != kRisultatoOk) return;
    materiale->valoriDaNormativa();
    inserisciDati();
}

void TDlgMatCaSlTa_TU::ComboBoxTipoAcciaioChange(bool staffe) {
    QComboBox* combo = staffe ? ComboBoxTipoAcciaioTg : ComboBoxTipoAcciaioBarr;
    const std::string routine = std::string(nomeClasse()) + "::ComboBoxTipoAcciaioChange()";
    // cambioAcciaio changes the copy and says how much to show again: nothing, the one strength
    // edit, or everything.
    switch (cambioAcciaio(*materiale, staffe, combo->currentIndex(), normativa, routine.c_str())) {
        case Aggiorna::Niente: break;
        case Aggiorna::Campo: mostraCampo(staffe ? "EditFyks" : "EditFyk"); break;
        case Aggiorna::Tutto:
            // The NTC window shows again only the steel edits (kEditAcciaio); the base window
            // shows every field again.
            if (auto* n = dynamic_cast<TDlgMatCaSlTa_NTC2008*>(this))
                n->inserisciDatiAcciaio();
            else
                inserisciDati();
            break;
    }
}

void TDlgMatCaSlTa_TU::done(int risultato) {
    // Any other result, including 0 from Escape through reject(), closes as 2 without reading the
    // form.
    if (risultato != kRisultatoOk && risultato != kRisultatoIndietro) {
        QDialog::done(kRisultatoAnnulla);
        return;
    }
    for (const CampoMateriale& c : campiMateriale(ntc)) {
        auto it = campi.find(c.nomeEdit);
        // The first field that fails its check keeps the dialog open, and the form is not read.
        if (it != campi.end() && it->second.edit && !it->second.controlla()) return;
    }
    leggiForm();
    // When accettaMateriale refuses, the dialog stays open and the copy keeps the values read.
    if (!accettaMateriale(*materiale, *materialeOrig, normativa, ntc)) return;
    QDialog::done(risultato);
}

// --- TDlgMatCaSlTa_NTC2008 ---------------------------------------------------

TDlgMatCaSlTa_NTC2008::TDlgMatCaSlTa_NTC2008(QWidget* proprietario, bool indietro, int normativa,
                                             Materiale* materiale)
    : TDlgMatCaSlTa_TU(proprietario, indietro, normativa, materiale, true) {
    // currentTextChanged also fires on each keystroke in the editable box, so a typed class is
    // handled as it is typed.
    connect(ComboBoxClaCls, &QComboBox::currentTextChanged, this, [this](const QString&) { ComboBoxClaClsChange(); });
    inserisciDati();
}

void TDlgMatCaSlTa_NTC2008::inserisciDati() {
    // A class with no position clears the box. The blocker stops ComboBoxClaClsChange from running
    // on either change.
    const int pos = posizioneClasse(normativa, materiale->classeCls);
    {
        const QSignalBlocker blocco(ComboBoxClaCls);
        if (pos >= 0) {
            ComboBoxClaCls->setCurrentIndex(pos);
        } else {
            ComboBoxClaCls->setCurrentIndex(-1);
            ComboBoxClaCls->setEditText(QString());
        }
    }
    TDlgMatCaSlTa_TU::inserisciDati();
}

void TDlgMatCaSlTa_NTC2008::inserisciDatiAcciaio() {
    inserisciAcciai("TDlgMatCaSlTa_NTC2008::inserisciDatiAcciaio()");
    for (const char* n : kEditAcciaio) mostraCampo(n);
}

void TDlgMatCaSlTa_NTC2008::leggiClasseCls() {
    // Text that matches no entry exactly leaves classeCls unchanged; the size check guards the
    // index into the class list.
    const int pos = ComboBoxClaCls->findText(ComboBoxClaCls->currentText(), Qt::MatchExactly);
    const auto& v = classiCls(normativa);
    if (pos >= 0 && pos < static_cast<int>(v.size())) materiale->classeCls = v[static_cast<std::size_t>(pos)].classe;
}

void TDlgMatCaSlTa_NTC2008::leggiForm() {
    // The class is read before the fields, so the copy holds it when the base reads the rest.
    leggiClasseCls();
    TDlgMatCaSlTa_TU::leggiForm();
}

void TDlgMatCaSlTa_NTC2008::ButtonNormClick() {
    leggiClasseCls();
    for (const char* n : {"EditRck", "EditRcm", "EditGammaC"}) leggiCampo(n);
    // Declining here stops before the steels are read and before the confirmation dialog opens.
    if (!confermaGammaCRicalcolo(*materiale, normativa)) return;
    leggiAcciai("TDlgMatCaSlTa_NTC2008::ButtonNormClick()");
    leggiCampo("EditGammaS");
    TDlgCalcDaNorm conferma(this, *materiale, normativa);
    if (conferma.exec() != kRisultatoOk) return;
    materiale->valoriDaNormativa();
    inserisciDati();
}

void TDlgMatCaSlTa_NTC2008::ComboBoxClaClsChange() {
    // Text that matches no entry gives -1, and cambioClasse receives that -1.
    const int pos = ComboBoxClaCls->findText(ComboBoxClaCls->currentText(), Qt::MatchExactly);
    switch (cambioClasse(*materiale, normativa, pos)) {
        case Aggiorna::Niente: break;
        case Aggiorna::Campo:
            // A class change that affects only the strengths shows Rck and Rcm again.
            mostraCampo("EditRck");
            mostraCampo("EditRcm");
            break;
        case Aggiorna::Tutto: inserisciDati(); break;
    }
}

// --- TDlgCalcDaNorm ----------------------------------------------------------

TDlgCalcDaNorm::TDlgCalcDaNorm(QWidget* proprietario, const Materiale& materiale, int normativa)
    : QDialog(proprietario) {
    fuocoSulPrimoCampo(this);
    const TestiCalcDaNorm t = testiCalcDaNorm(materiale, normativa);
    setWindowTitle(qs(t.titolo));
    Label1 = new QLabel(qs(t.riga1), this);
    Label2 = new QLabel(qs(t.riga2), this);
    Label3 = new QLabel(qs(t.riga3), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    // This window has no help button.
    impostaPulsanti(ButtonOk, ButtonCancel, nullptr);
    ButtonOk->setDefault(true);
    auto* riquadro = new QGroupBox(this);
    auto* lr = new QVBoxLayout(riquadro);
    for (QLabel* l : {Label1, Label2, Label3}) lr->addWidget(l);
    auto* pulsanti = rigaPulsanti({}, {ButtonOk, ButtonCancel});
    auto* l = new QVBoxLayout(this);
    l->addWidget(riquadro);
    l->addLayout(pulsanti);
    // exec() returns 1 or 2 from these buttons and 0 on Escape. Callers proceed only on 1.
    connect(ButtonOk, &QPushButton::clicked, this, [this] { done(kRisultatoOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(kRisultatoAnnulla); });
}
