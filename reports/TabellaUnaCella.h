#pragma once

#include <memory>

#include "reports/FileRtf.h"
#include "reports/TabellaRtf.h"

// A one-cell table of the full width in the report look, its cell cleared.
std::unique_ptr<TabellaRtf> tabellaUnaCella(FileRtf& f);
