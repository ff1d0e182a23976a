#pragma once

class DatiCad;
class FormaSez;

// The length of every side of the outline but its bridge sides, beside the
// side, on the outline's drawing device (nothing without a device).
void disegnaQuoteLati(const FormaSez& forma, const DatiCad& datiCad);

// The band beside the outline that the side lengths take (drawing units):
// their texts stand up to two and a half characters off the sides; the view
// leaves this much more around the outline so that the axes' ends and
// names lie beyond it.
double fasciaQuoteLati(const FormaSez& forma);
