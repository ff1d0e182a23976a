#pragma once

// The report writer: the calculation report or the results document, and the
// bar schedule.
class OutputBase {
  public:
    OutputBase() = default;
    virtual ~OutputBase() = default;
    OutputBase(const OutputBase&) = delete;
    OutputBase& operator=(const OutputBase&) = delete;

    // 1: the results document "Ris.rtf"; 0: the calculation report "Relaz.rtf".
    // Returns 1 when the document was saved.
    virtual int outRelazione(int risultati) = 0;
    // Writes the bar schedule "Distinta.rtf"; returns a status.
    virtual int outDistinta() = 0;
};
