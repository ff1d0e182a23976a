#pragma once

#include <string>

#include "frame/Quarvo2Base.h"
#include "frame/gui/ProgGen.h"

// The main window.
class TQuarvo2 : public ProgGen, public Quarvo2Base {
public:
    explicit TQuarvo2(QWidget* owner = nullptr);
    ~TQuarvo2() override;

    void centraScena() override {}
    void adattaScena() override {}

    void FormShow();

    // Window hooks of the frame.
    bool dialogoApri(const RichiestaFile& richiesta, std::string& scelto) override;
    bool dialogoSalva(const RichiestaFile& richiesta, std::string& scelto) override;
    void impostaTitolo(const std::string& titolo) override;
    void ridisegna() override;
    StatoFinestra statoFinestra() const override;
    void applicaStatoFinestra(const StatoFinestra& s) override;
    bool avviaProgramma(const std::string& programma, const std::vector<std::string>& argomenti) override;
    bool apriConDesktop(const std::string& percorso) override;
    void chiudiProgramma() override;

    int apriEditore(EditoreDati quale) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
