#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "foundations/gui/CampoNumerico.h"

class Materiale;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The material window of the general codes: every value of one material of
// the archive on a working copy, recomputation from the code, steel-grade
// changes, and the acceptance that copies the working copy back.
class TDlgMatCaSlTa_TU : public QDialog {
    Q_OBJECT
  public:
    TDlgMatCaSlTa_TU(QWidget* proprietario, bool indietro, int normativa, Materiale* materiale);
    ~TDlgMatCaSlTa_TU() override;

    virtual void inserisciDati();
    virtual void leggiForm();
    virtual void ButtonNormClick();
    void ComboBoxTipoAcciaioChange(bool staffe);
    void RadioGroup1Click();
    // Acceptance on OK and on the back button; Cancel closes at once.
    void done(int risultato) override;
    void accept() override { done(1); }
    void reject() override { done(2); }

    int normativa;
    Materiale* materialeOrig;
    std::unique_ptr<Materiale> materiale;

    // The numeric edits by their name ("EditRck", ...).
    QLineEdit* edit(const char* nome) const;
    CampoNumerico& campo(const char* nome);
    std::map<std::string, QLineEdit*> edits;
    std::map<std::string, QLabel*> etichette;
    std::map<std::string, CampoNumerico> campi;
    // The working copy's value each edit was last shown from.
    std::map<std::string, double> valoriMostrati;

    QTabWidget* PageControl1;
    QComboBox* ComboBoxTipoAcciaioBarr;
    QComboBox* ComboBoxTipoAcciaioTg;
    QGroupBox* RadioGroup1;
    QRadioButton* voceGDiverso;
    QRadioButton* voceGCalcolato;
    QCheckBox* CheckBoxVerTensSempreParz;
    // The parabola-rectangle and the steel diagrams.
    QLabel* Image1;
    QLabel* Image2;
    QGroupBox* RadioGroupRidAu;
    QButtonGroup* gruppoRidAu;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonInd;
    QPushButton* ButtonNorm;
    QPushButton* ButtonSalvaDef;
    // The concrete-class list of the NTC window (null in the general one).
    QLabel* LabelCalsseCls = nullptr;
    QComboBox* ComboBoxClaCls = nullptr;

  protected:
    // ntc: the window of NTC 2008 and 2018 (class list and fcm).
    TDlgMatCaSlTa_TU(QWidget* proprietario, bool indietro, int normativa, Materiale* materiale, bool ntc);
    void keyPressEvent(QKeyEvent* e) override;
    // Binds one edit to its field of the working copy.
    void mostraCampo(const std::string& nome);
    // Stores the value of an edit that the user changed.
    void leggiCampo(const std::string& nome);
    void inserisciAcciai(const char* routine);
    bool leggiAcciai(const char* routine);
    const char* nomeClasse() const;

    bool ntc;

  private:
    void costruisci(bool indietro);
    QWidget* paginaComune();
    QWidget* paginaStatiLimite();
    QWidget* paginaTensioniAmmissibili();
    void aggiungiRiga(QWidget* pagina, class QGridLayout* g, const char* nome);
    void impostaRidTens();
};

// The material window of NTC 2008 and 2018.
class TDlgMatCaSlTa_NTC2008 : public TDlgMatCaSlTa_TU {
    Q_OBJECT
  public:
    TDlgMatCaSlTa_NTC2008(QWidget* proprietario, bool indietro, int normativa, Materiale* materiale);

    void inserisciDati() override;
    void inserisciDatiAcciaio();
    void leggiForm() override;
    void ButtonNormClick() override;
    void leggiClasseCls();
    void ComboBoxClaClsChange();
};

// The confirmation before the values are computed from the code.
class TDlgCalcDaNorm : public QDialog {
    Q_OBJECT
  public:
    TDlgCalcDaNorm(QWidget* proprietario, const Materiale& materiale, int normativa);
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};
