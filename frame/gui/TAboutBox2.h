#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the edition picture, the version with the executable's date,
// the maker's notice, the web address and the support mailbox (both open
// through the desktop).
class TAboutBox2 : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox2(QWidget* owner = nullptr);

    void FormShow();
    void UrlClick();
    void LabelEMailClick();
    // Hover colours: over the address it turns red and the mailbox blue, over
    // the mailbox the reverse, over the form both are blue.
    void evidenzia(const QLabel* sotto);

    // The address and the mail link the two labels open.
    QString indirizzoWeb() const;
    QString linkEMail() const;

    QLabel* Image1;
    QLabel* LabelVers;
    QLabel* Label3;
    QLabel* Label7;
    QLabel* LabelURL;
    QLabel* Label8;
    QLabel* LabelEMail;
    QPushButton* Button1;

  protected:
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The version line: "Versione: 1.2.3  Build 4 - d/m/yyyy".
QString testoVersioneAbout(const int versione[4], int giorno, int mese, int anno);
