#pragma once

#include <cstdint>
#include <vector>

#include "foundations/BaseFile.h"

// Room of each of the job's four load sets.
constexpr int kMaxCombinazioni = 5000;

// One set of load combinations: N, Mx, My and, when the set has them, the
// shears Tx, Ty and the torsion Mt (kg and kg*m, in the axes of the options).
class DatiSoll : public BaseFile {
  public:
    // Allocates the six columns for the capacity and clears the set.
    DatiSoll(ServiziProgramma* proprietario, int conTaglio, int conTorsione, int capacita = kMaxCombinazioni);

    // Every slot of the columns the set has set to 0; no combinations.
    void azzera();
    // Both flags, the count and the combinations of the source.
    void copia(const DatiSoll& sorgente);

    // Record: int32 count, then N, Mx, My of every combination, Tx and Ty with
    // the shear columns, Mt with the torsion column. The flags are not stored.
    int scrivi(FileBinario& f) override;
    // A count outside 0..capacity refuses the file and leaves the set
    // unchanged; so does a set the file ends inside.
    int leggi(FileBinario& f) override;

    std::int32_t conTaglio;
    std::int32_t conTorsione;
    std::int32_t numComb = 0;
    const std::int32_t capacita;
    std::vector<double> n;
    std::vector<double> mx;
    std::vector<double> my;
    std::vector<double> tx;
    std::vector<double> ty;
    std::vector<double> mt;

  private:
    // The columns the record holds, in its order.
    std::vector<std::vector<double>*> colonne();
};
