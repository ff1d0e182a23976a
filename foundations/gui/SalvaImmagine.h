#pragma once

#include <string>

class QImage;

// Writes a picture in the format named ("BMP", "PNG") through the program's
// one safe path for files (a temporary file renamed over the old one, no link
// followed, no pipe opened, the old file's permissions kept); false when it
// cannot be encoded or written whole. percorso is the file system's bytes.
bool salvaImmagine(const QImage& immagine, const std::string& percorso, const char* formato);
