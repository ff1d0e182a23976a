#pragma once

#include <string>

// Concrete class code: fck * 100 + Rck, both in MPa (2530 for C25/30).

// fck of the class (internal).
double fckDaClasse(int classeCls);
// Rck of the class (internal).
double rckDaClasse(int classeCls);
// "C25/30" for 2530.
std::string testoClasseCls(int classeCls);
