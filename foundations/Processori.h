#pragma once

// The processors this process may run on: those of its affinity mask (a
// process bound to some of the machine's processors, as `taskset` or a
// container binds it, gets no more threads than it has processors), else
// those the machine has; at least 1.
unsigned processoriDisponibili();
