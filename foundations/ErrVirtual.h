#pragma once

// Report of a virtual operation that a class was expected to override:
// the internal-error box at level 0 with "Virtual function called: <name>".
// Returns -1.
int errVirtual(const char* nomeRoutine);
