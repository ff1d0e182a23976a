#pragma once

class ProgGenBase;
class DatiCad;

// The job's drawing: its layer and figure lists. The construction drawing is
// not available in this version; the object holds its place in the job.
class Disegno {
public:
    Disegno(ProgGenBase* proprietario, DatiCad* datiCad) : proprietario(proprietario), datiCad(datiCad) {}
    virtual ~Disegno() = default;

    ProgGenBase* proprietario;
    DatiCad* datiCad;
};
