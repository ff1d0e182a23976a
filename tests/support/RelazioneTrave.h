#pragma once

#include <string>

class Quarvo2Base;

// The whole content of a file as text (empty when missing), and a file
// written with a text.
std::string leggiTestoFile(const std::string& percorso);
void scriviTestoFile(const std::string& percorso, const std::string& testo);

// The beam of preparaLavoroTrave under N = 20 t and Mx = 8 t*m, saved in the
// folder, opened again in `l` through the job reader and verified in limit
// states by the calculation command with every report part chosen: the
// reports are in l's work folder. The calculation method is left as it was.
void calcolaTrave(const std::string& cartella, Quarvo2Base& l);
