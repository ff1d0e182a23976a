#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The folder chooser: the sub-folders of the current folder (".." goes up),
// the files in it and its name. The caller sets the caption and the starting
// folder and reads the chosen folder after OK.
class TDlgSelezDir : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgSelezDir(QWidget* owner);

    // The current folder; a folder that does not exist leaves it as it was.
    void impostaCartella(const std::string& cartella);
    // The current folder, ending with '/'.
    std::string cartella() const;
    // Enters a folder of the list (".." the parent).
    void DirectoryListBox1Change(QListWidgetItem* voce);

    QLabel* Label1;
    QListWidget* DirectoryListBox1;
    QLabel* Label2;
    QListWidget* FileListBox1;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label4;
    QComboBox* DriveComboBox1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    static constexpr int kChiaveTitolo = 10477;
    static constexpr int kChiaveDestinazione = 10478;
    // Its help page, which the caller opens from "?" and F1.
    static constexpr int kContestoAiuto = 117;

  private:
    void aggiorna();

    QString corrente;
};
