#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The texts of an archive's grid: row 0 holds the headers, column 0 the
// names. The window that shows it sizes rows and columns from its font.
class GrigliaArchivio {
  public:
    // Clears every cell and sets the size.
    void azzera(int colonne, int righe) {
        this->colonne = colonne;
        this->righe = righe;
        celle.assign(static_cast<std::size_t>(colonne * righe), std::string());
    }
    std::string& cella(int colonna, int riga) { return celle[indice(colonna, riga)]; }
    const std::string& cella(int colonna, int riga) const { return celle[indice(colonna, riga)]; }

    int colonne = 0;
    int righe = 0;
    int righeFisse = 1;
    int colonneFisse = 1;

  private:
    std::size_t indice(int colonna, int riga) const {
        return static_cast<std::size_t>(riga * colonne + colonna);
    }
    std::vector<std::string> celle;
};
