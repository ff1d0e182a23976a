#include "frame/Quarvo2Base.h"

Quarvo2Base::Quarvo2Base() = default;

Quarvo2Base::~Quarvo2Base() = default;
