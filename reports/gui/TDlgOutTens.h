#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "foundations/UtilFile.h"

class OutSezRtfS;
class QVBoxLayout;

// The narrow results window shown beside the results overlay: the governing
// combination, the state of the section, the extremes with markers coloured
// as in the overlay, the safety factor and the checks.
class TDlgOutTens : public QDialog {
  public:
    TDlgOutTens(QWidget* proprietario, OutSezRtfS* outSez);

    // One text line; a key's text through aggiungiRigaMsg.
    QLabel* aggiungiRiga(const std::string& testo, Colore colore);
    QLabel* aggiungiRigaMsg(int chiave, Colore colore);
    // A marker line: a circle filled with riempimento, outlined with bordo.
    QLabel* aggiungiMarcatore(const std::string& testo, Colore bordo, Colore riempimento);
    void spazio();
    void righeSl();
    void righeTa();

    QLabel* LabelComb;
    QPushButton* ButtonOk;
    QPushButton* ButtonHelp;
    // The text lines, in order.
    std::vector<QLabel*> righe;
    // Markers: fill colour per marker line.
    std::vector<Colore> marcatori;

    void setVisible(bool visibile) override;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    void FormShow();
    void staffe();
    void righeTaglioTa();
    void verificheSl();
    void verificheTa();
    void tranciamentoVerificato();
    void nonEseguite();
    void riga(bool condizione, int chiave, Colore colore);
    // A fixed width (the window's own lines, or the widest word) and the
    // height its wrapped lines take.
    void adattaAlleRighe();
    OutSezRtfS* outSez;
    std::vector<QLabel*> conMarcatore;
    QVBoxLayout* linee;
    bool riempita = false;
};
