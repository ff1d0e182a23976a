#pragma once

#include <QGroupBox>
#include <string>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons chosen by item index, -1 for none. An index
// beyond the items selects the last one; below -1 it selects none.
class GruppoRadio : public QGroupBox {
    Q_OBJECT
  public:
    explicit GruppoRadio(QWidget* genitore = nullptr);

    QRadioButton* aggiungiVoce(const QString& testo);
    int numeroVoci() const { return static_cast<int>(voci.size()); }
    QRadioButton* voce(int indice) const { return voci.at(static_cast<std::size_t>(indice)); }

    int indice() const;
    void impostaIndice(int indice);

  private:
    QButtonGroup* gruppo;
    std::vector<QRadioButton*> voci;
};

// Item index of a radio group (with the controls' common set-up); the hint
// when it is not empty.
void impostaGruppoRadio(GruppoRadio* gruppo, const std::string& suggerimento, int indice);
void impostaIndiceRadio(GruppoRadio* gruppo, int indice);
