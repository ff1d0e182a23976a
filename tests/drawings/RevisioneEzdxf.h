#pragma once

#include <string>
#include <vector>

// A DXF file read back by an independent reader, ezdxf (Debian's
// python3-ezdxf): its recover step and its auditor, the file's layer table
// and every model-space entity.
struct RevisioneEzdxf {
    bool eseguito = false;  // an interpreter with ezdxf ran
    int codice = -1;        // 0: nothing to report or repair; 1: problems
    std::string uscita;     // everything the reader printed
    // What recover and the auditor found or repaired, one line each.
    std::vector<std::string> problemi;
    // The names of the layer table, in file order ("Defpoints", which ezdxf
    // makes itself when it reads a file, left out).
    std::vector<std::string> tabella;
    // One line per model-space entity: type and layer, for a dimension also
    // its style, its block and the types in the block.
    std::vector<std::string> entita;
};

// Reads the file with Debian's Python 3 (the package installs there), else
// the one on the path; eseguito false when none has ezdxf.
RevisioneEzdxf revisioneEzdxf(const std::string& file);

// The layer of an entity line of RevisioneEzdxf::entita.
std::string layerEntita(const std::string& riga);
