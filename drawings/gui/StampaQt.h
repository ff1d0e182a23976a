#pragma once

#include <functional>
#include <memory>

#include "drawings/StampaEsecutivo.h"

class QPrinter;

// The printers of the construction drawing on Qt: the printer in use is the
// system's default one until the user chooses another in the print or set-up
// dialog (a printer, or a PDF file).
class StampantiQt : public ServiziStampa {
  public:
    StampantiQt();
    ~StampantiQt() override;

    bool areaStampa(AreaPagina& area) override;
    std::unique_ptr<LavoroStampa> dialogoStampa() override;
    bool dialogoImpostaStampante() override;

    // In place of the print dialog (tests): sets up the printer, true for OK.
    std::function<bool(QPrinter&)> dialogo;

  private:
    QPrinter* stampanteInUso();
    // The printer a dialog sets up: the one in use, or a new one in `nuova`
    // (a PDF file) when the system has none.
    QPrinter* stampantePerDialogo(std::unique_ptr<QPrinter>& nuova);
    std::unique_ptr<QPrinter> stampante;
};

// The printable area of a printer.
AreaPagina areaPagina(const QPrinter& stampante);
