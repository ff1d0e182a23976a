#pragma once

#include <cstdint>

#include "foundations/FileBinario.h"

// Checks a count read from a record before the reader uses it. A count outside
// 0..massimo is reported by the key (formatted with the path, the count and the
// maximum) and the file is refused (FileBinario::segnaFallito). True when valid.
bool controllaConteggio(FileBinario& f, std::int32_t conteggio, std::int32_t massimo, int chiave);
