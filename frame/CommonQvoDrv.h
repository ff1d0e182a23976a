#pragma once

#include <string>

#include "frame/CommonQD3.h"

// The command controller of this program: deletes jobs and results, runs the
// construction-drawing commands, switches the method, chains data entry and
// calculation in succession, and writes and reads the job data file.
class CommonQvoDrv : public CommonQD3 {
public:
    explicit CommonQvoDrv(Quarvo2Base* proprietario) : CommonQD3(proprietario) {}

    void importaVecchioFormato() override;
    // Deletes the job's work folder (only a folder ending in ".lav") and then
    // its job file; the result of the last deletion (1 done).
    int cancellaLavoro(const std::string& fileLavoro) override;
    void configura() override;

    void inSuccessioneCompleta(int conMenu);
    void eseguiMenuEsec(int tag);
    void cancellaRisultati();
    void cambiaMetodo();
};
