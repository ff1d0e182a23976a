#pragma once

class DatiCad;
class FormaSez;

// The length of every side of the outline but its bridge sides, beside the
// side, on the outline's drawing device (nothing without a device).
void disegnaQuoteLati(const FormaSez& forma, const DatiCad& datiCad);
