#pragma once

#include <QDialog>
#include <functional>

class FDC;
class PiattaformaInput;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the three prompts of the interactive input share: a modeless tool
// window kept on top without system buttons, hidden between requests. Enter
// and Esc are the prompt's own (they set its flags and never close it); a
// right-button release on it asks its device to end the request; the pointer
// over it erases the device's rubber band; F1 and the help button open its
// help context. Every flag it sets wakes the waiting request.
class PromptQt : public QDialog {
    Q_OBJECT
  public:
    PromptQt(QWidget* genitore, FDC* dispositivo, PiattaformaInput* piattaforma,
             std::function<void(int)> apriAiuto);

    // The help context of the current request.
    int contesto() const { return contestoAiuto; }

    QLabel* LabelMsg1 = nullptr;
    QLabel* LabelMsg2 = nullptr;
    QLabel* LabelMsg3 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

  protected:
    // Enter and Esc (and the window closed by the desktop) of each prompt.
    virtual void invio() = 0;
    virtual void esc() = 0;
    // Wakes the request after a flag was set.
    void segnala();
    // The message lines LabelMsg1 ... (numero of them) at the top of the layout.
    void aggiungiMessaggi(QVBoxLayout* principale, int numero);
    // The row of the buttons at the bottom: OK (default) when asked, cancel and help.
    void aggiungiPulsanti(QVBoxLayout* principale, bool conOk);
    // Placed at the shared dialog position; OK inserts the typed numbers, and
    // with fine the cancel button ends the command.
    void posizionaConPulsanti(bool fine);
    // Watches the controls built so far (right release, pointer over them).
    void sorvegliaControlli();
    void impostaContesto(int contesto, int predefinito);

    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

    FDC* dispositivo;
    PiattaformaInput* piattaforma;
    std::function<void(int)> apriAiuto;
    int contestoAiuto = 0;
    // Leaving the prompt remembers its place as the shared dialog position.
    bool ricordaPosizione = true;

  private:
    void fineRichiesta();
};
