#pragma once

#include <cstdint>

// Defaults of a material that both a new material and an old record take.
constexpr std::int32_t kClasseClsDefault = 2530;  // C25/30
constexpr double kAlfaRidFcDefault = 0.85;
constexpr double kGammaCDefault = 1.5;
constexpr double kGammaSDefault = 1.15;
