#pragma once

class Ferri;
struct ValoriArma;

// Applies a change of the bar designation system (sistemaDiametri, already
// set to the new system) to the job's diameters: from millimetres to the US
// sizes every bar, the five available diameters, the stirrup diameter and the
// stirrup-holding bar diameter become their nearest standard diameter; back
// to millimetres, after the user agrees, they are rounded to whole
// millimetres. Bar areas follow their new diameters. True when the diameters
// were converted: the caller then marks the job modified.
bool convertiDiametriLavoro(int sistemaPrecedente, Ferri& ferri, ValoriArma& regole);
