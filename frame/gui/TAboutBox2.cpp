/*
 * Builds and fills the About dialog. The constructor creates the labels and the layout and calls
 * FormShow; showEvent calls it again on every showing, so the texts, the address rows and the
 * picture follow the current globals each time. The two link labels are watched by the dialog's
 * own event filter: hovering recolours them through evidenzia, and a mouse release opens the web
 * address or a mailto link through the desktop. Moving over the dialog's own area puts both back
 * to blue.
 */
#include "frame/gui/TAboutBox2.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "frame/Edizione.h"
#include "frame/gui/TFormSplash.h"
#include "foundations/gui/Testo.h"

namespace {

constexpr int kChiaveTitolo = 10280;
constexpr int kChiaveVersione = 10281;
constexpr int kChiaveNota = 29586;
// Put in front of hostWeb to make the label text, and UrlClick opens exactly that text.
constexpr const char* kSchemaWeb = "http://";

// A QLabel draws its text with the palette's WindowText role, so changing that role recolours only
// this label.
void coloraTesto(QLabel* l, Qt::GlobalColor c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

// versione holds four numbers printed in order as x.y.z then the build; the date parts are printed
// unsigned, day first, with no zero padding.
QString testoVersioneAbout(const int versione[4], int giorno, int mese, int anno) {
    return qs(testoMessaggio(kChiaveVersione) + formattaC(" %d.%d.%d  Build %d - %u/%u/%u", versione[0], versione[1],
                                                         versione[2], versione[3], static_cast<unsigned>(giorno),
                                                         static_cast<unsigned>(mese), static_cast<unsigned>(anno)));
}

TAboutBox2::TAboutBox2(QWidget* owner) : QDialog(owner) {
    Image1 = new QLabel;
    Image1->setAlignment(Qt::AlignCenter);
    LabelVers = new QLabel;
    Label3 = new QLabel;
    Label7 = new QLabel(QStringLiteral("Sito Web:"));
    LabelURL = new QLabel;
    Label8 = new QLabel(QStringLiteral("E-mail:"));
    LabelEMail = new QLabel;
    Button1 = new QPushButton(QStringLiteral("OK"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Mouse tracking makes the labels get MouseMove with no button held, so hovering works; the
    // filter sends their events to this dialog first.
    for (QLabel* l : {LabelURL, LabelEMail}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    // Tracking on the dialog delivers moves over its empty parts to mouseMoveEvent, which clears
    // the highlight.
    setMouseTracking(true);

    auto* g = new QGridLayout;
    g->addWidget(Label7, 0, 0);
    g->addWidget(LabelURL, 0, 1);
    g->addWidget(Label8, 1, 0);
    g->addWidget(LabelEMail, 1, 1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Image1);
    l->addWidget(LabelVers);
    l->addWidget(Label3);
    l->addLayout(g);
    l->addWidget(Button1, 0, Qt::AlignHCenter);
    // Filled once here so the texts and the sizes exist before the first show.
    FormShow();
}

void TAboutBox2::FormShow() {
    setWindowTitle(qs(testoMessaggio(kChiaveTitolo)));
    LabelURL->setText(QString::fromLatin1(kSchemaWeb) + qs(hostWeb));
    Label3->setText(qs(leggiMessaggio(kChiaveNota, dataRilascio[2])));
    // The version line carries the executable file's modification date.
    const QDate data = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    LabelVers->setText(testoVersioneAbout(versioneProgramma, data.day(), data.month(), data.year()));
    LabelEMail->setText(qs(emailSupporto));
    // Only the maker's addresses that are set are offered.
    const bool web = indirizzoImpostato(hostWeb);
    const bool posta = indirizzoImpostato(emailSupporto);
    Label7->setVisible(web);
    LabelURL->setVisible(web);
    Label8->setVisible(posta);
    LabelEMail->setVisible(posta);
    // A missing picture leaves the place empty.
    registraImmagini();
    // The picture name comes from the current edition's row, under the bitmaps resource prefix.
    Image1->setPixmap(QPixmap(QString(":/bitmaps/%1.png").arg(rigaEdizione(edizione).splash)));
    // Both links start in the idle blue.
    evidenzia(nullptr);
}

void TAboutBox2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

QString TAboutBox2::indirizzoWeb() const { return LabelURL->text(); }

QString TAboutBox2::linkEMail() const { return QStringLiteral("mailto:%1?subject=info").arg(LabelEMail->text()); }

void TAboutBox2::UrlClick() { QDesktopServices::openUrl(QUrl(indirizzoWeb())); }

void TAboutBox2::LabelEMailClick() { QDesktopServices::openUrl(QUrl(linkEMail())); }

void TAboutBox2::evidenzia(const QLabel* sotto) {
    coloraTesto(LabelURL, sotto == LabelURL ? Qt::red : Qt::blue);
    coloraTesto(LabelEMail, sotto == LabelEMail ? Qt::red : Qt::blue);
}

void TAboutBox2::mouseMoveEvent(QMouseEvent* e) {
    evidenzia(nullptr);
    QDialog::mouseMoveEvent(e);
}

bool TAboutBox2::eventFilter(QObject* o, QEvent* e) {
    if (o == LabelURL || o == LabelEMail) {
        // Enter as well as MouseMove, so the colour changes even when the pointer comes in and
        // stops without moving.
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) evidenzia(static_cast<QLabel*>(o));
        if (e->type() == QEvent::MouseButtonRelease) {
            if (o == LabelURL)
                UrlClick();
            else
                LabelEMailClick();
            // Returning true consumes the release, so the label does nothing more with it.
            return true;
        }
    }
    // Other objects and events go on to the base filter.
    return QDialog::eventFilter(o, e);
}
