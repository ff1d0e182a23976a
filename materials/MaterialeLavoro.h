#pragma once

class Materiale;
struct DatiLavoro;

// The job's material found by name in the archive; null when missing.
Materiale* materialeLavoro(const DatiLavoro& lavoro);
