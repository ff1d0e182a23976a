#pragma once

#include <cstddef>
#include <functional>

// Reads a descriptor to its end, handing each block to `consuma`; false on a
// read error or when `consuma` returns false.
bool leggiFinoAllaFine(int fd, const std::function<bool(const char*, std::size_t)>& consuma);
