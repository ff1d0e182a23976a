#pragma once

#include <cstddef>
#include <string>

class FileBinario;

// Paths in the fixed-width fields of the frame's and the settings' files.
constexpr std::size_t kLarghezzaPercorso = 256;
// Longest job path the frame's files hold whole (the recent-jobs list keeps
// two bytes of its field spare).
constexpr std::size_t kMaxPercorsoLavoro = kLarghezzaPercorso - 2;
// Longest program path (editor, CAD) a settings field holds whole.
constexpr std::size_t kMaxPercorsoProgramma = kLarghezzaPercorso - 1;

// True when the path fits the fixed path fields whole; otherwise an error box
// (key 29505) says so and the path is not used.
bool percorsoMemorizzabile(const std::string& percorso, std::size_t massimo = kMaxPercorsoLavoro);

// Writes a program path into a settings field of kLarghezzaPercorso bytes:
// whole, or, when it does not fit, an empty field after the message of
// percorsoMemorizzabile. A path is never stored cut.
void scriviPercorsoProgramma(FileBinario& f, const std::string& percorso);
