#pragma once

#include <string>

class FDC;
class PaintBox;

// The picture of the section for the report: the paint box repainted in print
// colours and a larger font, scaled to 750 pixels wide and saved as
// "imgSezione.bmp" in the program folder. Returns the file (empty when it
// could not be written); the screen colours come back afterwards.
std::string salvaImmagineSezione(PaintBox& box, FDC& fdc, const std::string& cartellaProgramma);
