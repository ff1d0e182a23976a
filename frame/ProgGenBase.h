#pragma once

#include <string>

// The non-visual state of the application frame that the data objects reach
// through their owner: the edition's names and the folders of the program and
// of the current job. The frame window derives from it.
class ProgGenBase {
public:
    ProgGenBase();
    virtual ~ProgGenBase() = default;

    // Marks the job as modified.
    virtual void segnaModificato() {}

    std::string cartellaProgramma;  // ends with '/'
    std::string cartellaLavoro;     // work folder of the job, ends with '/'
    std::string nomeLavoro;         // job name, without folder and extension
    std::string estLavoro = ".qvo";
    std::string estDati = ".qv2";
};
