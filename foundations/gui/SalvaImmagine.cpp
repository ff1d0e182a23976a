#include "foundations/gui/SalvaImmagine.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "foundations/FileBinario.h"

// Encodes the picture in memory first, so the file is not touched when the image is null or
// encoding fails; both return false.
bool salvaImmagine(const QImage& immagine, const std::string& percorso, const char* formato) {
    if (immagine.isNull()) return false;
    QByteArray byte;
    QBuffer buffer(&byte);
    if (!buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, formato)) return false;
    return scriviFileDiretto(percorso, std::string_view(byte.constData(), static_cast<std::size_t>(byte.size())));
}
