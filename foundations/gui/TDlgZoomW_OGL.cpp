/*
 * Non-modal tool prompt for the zoom-window and pan commands of the OpenGL view, kept as one
 * current instance. istanza makes an ownerless one when none exists, and each constructor records
 * itself as current. collega binds the window and device, impostaTesti sets the title and message,
 * and mostra clears fine and places the prompt at that window's top-right corner. Cancel, Enter,
 * Esc and closing only set fine for the caller to poll. A right-button release asks the device to
 * cancel, and pointer movement erases the rubber band.
 */
#include "foundations/gui/TDlgZoomW_OGL.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

#include "foundations/Messaggi.h"
#include "foundations/gui/BoxMessaggi.h"
#include "foundations/gui/FDCOGL.h"
#include "foundations/gui/ImpostaControlli.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveFine = 10250;
constexpr int kChiaveSuggerimentoFine = 10253;
constexpr int kChiaveTastoDestro = 10292;
constexpr int kChiaveZoomFinestra = 11470;
constexpr int kChiaveDefinireFinestra = 11471;
constexpr int kChiavePan = 11472;
constexpr int kChiaveDefinireSpostamento = 11473;
// Minimum width and height of the prompt.
constexpr int kLarghezza = 154;
constexpr int kAltezza = 65;

// attuale is the box built most recently and not yet destroyed; proprio owns only the one made by
// istanza.
TDlgZoomW_OGL* attuale = nullptr;
std::unique_ptr<TDlgZoomW_OGL> proprio;

}  // namespace

TDlgZoomW_OGL::TDlgZoomW_OGL(QWidget* owner)
    : QDialog(owner, kFinestraStrumento) {
    setModal(false);
    setMinimumSize(kLarghezza, kAltezza);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xB7));  // 0xB7FFFF in Windows order
    setPalette(p);
    // Tracking delivers mouseMoveEvent without a button held, so the rubber band is erased as soon
    // as the pointer is over the box.
    setMouseTracking(true);

    LabelMsg1 = new QLabel;
    LabelMsg2 = new QLabel;
    LabelMsg1->setAlignment(Qt::AlignCenter);
    LabelMsg2->setAlignment(Qt::AlignCenter);
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    auto* bevel = new QFrame;
    bevel->setFrameShape(QFrame::HLine);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(LabelMsg1);
    l->addWidget(LabelMsg2);
    l->addWidget(bevel);
    l->addLayout(pulsanti);
    // Cancel first takes the shared caption and hint, then both are replaced by the end-command
    // texts.
    impostaPulsanti(nullptr, ButtonCancel, ButtonHelp);
    impostaSuggerimento(ButtonCancel, testoMessaggio(kChiaveSuggerimentoFine));
    ButtonCancel->setText(qs(testoMessaggio(kChiaveFine)));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { fine = 1; });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { aiutoProgramma(kContestoAiuto); });
    // Any construction makes this the current box, even one owned elsewhere; the destructor clears
    // attuale only while it still points here.
    attuale = this;
}

TDlgZoomW_OGL::~TDlgZoomW_OGL() {
    if (attuale == this) attuale = nullptr;
}

TDlgZoomW_OGL& TDlgZoomW_OGL::istanza() {
    // The new box sets attuale in its constructor, so the returned reference is to it.
    if (attuale == nullptr) proprio = std::make_unique<TDlgZoomW_OGL>(nullptr);
    return *attuale;
}

void TDlgZoomW_OGL::collega(QWidget* finestra, FDCOGL* d) {
    proprietarioFinestra = finestra;
    dispositivo = d;
}

void TDlgZoomW_OGL::impostaTesti(int modo, const std::string& titolo, const std::string& messaggio) {
    // The caller's texts win when either one is non-empty; otherwise mode 1 gives the pan texts
    // and any other value the zoom-window texts. Example: empty title and message with mode 1
    // shows the pan title.
    if (!titolo.empty() || !messaggio.empty()) {
        setWindowTitle(qs(titolo));
        LabelMsg1->setText(qs(messaggio));
    } else if (modo == 1) {
        setWindowTitle(qs(testoMessaggio(kChiavePan)));
        LabelMsg1->setText(qs(testoMessaggio(kChiaveDefinireSpostamento)));
    } else {
        setWindowTitle(qs(testoMessaggio(kChiaveZoomFinestra)));
        LabelMsg1->setText(qs(testoMessaggio(kChiaveDefinireFinestra)));
    }
    // The second line is always the right-button hint, whichever texts were chosen.
    LabelMsg2->setText(qs(testoMessaggio(kChiaveTastoDestro)));
}

void TDlgZoomW_OGL::mostra() {
    fine = 0;
    // The window the command works on owns the prompt while it shows, so the
    // prompt is above it and takes the user's keys and clicks even when that
    // window is modal.
    portaDavanti(this, proprietarioFinestra != nullptr ? proprietarioFinestra->window() : nullptr, true);
    // The size is fitted to the new texts before its frame width is used for placement.
    adjustSize();
    if (proprietarioFinestra != nullptr) {
        const QRect f = proprietarioFinestra->window()->frameGeometry();
        // Example: an owner frame at left 100 and 800 wide, with a box 154 wide, puts the box at
        // left 746, flush with the top-right corner.
        move(f.left() + f.width() - frameGeometry().width(), f.top());
    }
    show();
    raise();
    activateWindow();
}

void TDlgZoomW_OGL::nascondi() {
    hide();
}

void TDlgZoomW_OGL::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        aiutoProgramma(kContestoAiuto);
        return;
    }
    // Enter and Esc end the command instead of reaching QDialog, whose handling would accept or
    // reject and close the box.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        fine = 1;
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog's close handling calls reject, so closing from the title bar also lands here; the box is
// not hidden, so it stays shown until nascondi.
void TDlgZoomW_OGL::reject() {
    fine = 1;
}

void TDlgZoomW_OGL::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton && dispositivo != nullptr)
        dispositivo->vista.input.richiestaAnnullo = true;
    QDialog::mouseReleaseEvent(e);
}

void TDlgZoomW_OGL::mouseMoveEvent(QMouseEvent* e) {
    if (dispositivo != nullptr) dispositivo->cancellaElastico();
    QDialog::mouseMoveEvent(e);
}

void TDlgZoomW_OGL::wheelEvent(QWheelEvent* e) {
    // The wheel is accepted and ignored, so it does nothing over the box.
    e->accept();
}
