#pragma once

// Tells the user that a command is not available in this version (key 11891).
void funzioneNonDisponibile();

constexpr int kChiaveNonDisponibile = 11891;
