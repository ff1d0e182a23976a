#pragma once

// Extension of the defaults files that the data objects keep in the program folder.
constexpr const char* kEstDef = ".def";
