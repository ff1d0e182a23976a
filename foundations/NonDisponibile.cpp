/*
 * Shows the standard notice box for a command this version lacks.
 */
#include "foundations/NonDisponibile.h"

#include "foundations/Messaggi.h"

void funzioneNonDisponibile() { avviso(kChiaveNonDisponibile); }
