/*
 * Packs text images as one-byte masks into square alpha textures of side `kLato`, placed left to
 * right in rows, with a new texture when one fills up. A copy of the last texture's pixels stays
 * in memory, with the range of rows changed since the last transfer; `invia` sends that range in
 * one `glTexSubImage2D`. Earlier textures never have rows pending, because `nuovaPagina` calls
 * `invia` before it starts the next one. All state belongs to one context: `voce` drops everything
 * when the current context differs, and `trovata` finds nothing outside that context.
 */
#include "foundations/gui/AtlanteTesti.h"

#include <GL/gl.h>

#include <QOpenGLContext>
#include <algorithm>

namespace {
// Pages kept at most (4 MB each).
constexpr std::size_t kMassimoPagine = 6;
// Errors left by earlier calls read and dropped before a texture is made.
constexpr int kMassimoErroriPrecedenti = 16;
// A pixel of an image is drawn above this alpha (the texts' alpha test).
constexpr int kSogliaAlfa = 128;
}  // namespace

AtlanteTesti::~AtlanteTesti() {
    svuota();
}

void AtlanteTesti::svuota() {
    // Textures are deleted only while their own context is current.
    if (!pagine.empty() && contesto != nullptr && contesto == QOpenGLContext::currentContext())
        glDeleteTextures(static_cast<GLsizei>(pagine.size()), pagine.data());
    // Otherwise they go with their context.
    pagine.clear();
    voci.clear();
    contesto = nullptr;
    x = y = altezzaRiga = 0;
    // Swapping with an empty vector frees the page's memory, which `clear` would keep.
    std::vector<unsigned char>().swap(pagina);
    primaRigaDaInviare = rigaFineDaInviare = 0;
}

void AtlanteTesti::invia() {
    // Rows still pending stay pending when another context is current.
    if (pagine.empty() || rigaFineDaInviare <= primaRigaDaInviare || contesto != QOpenGLContext::currentContext())
        return;
    // The caller's texture binding and unpack settings are saved here and restored after the
    // transfer.
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glBindTexture(GL_TEXTURE_2D, pagine.back());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Whole rows are sent, full width, starting at row `primaRigaDaInviare`; with one byte a pixel
    // and alignment 1, that row starts at offset row times `kLato`.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, primaRigaDaInviare, kLato, rigaFineDaInviare - primaRigaDaInviare,
                    GL_ALPHA, GL_UNSIGNED_BYTE, pagina.data() + static_cast<std::size_t>(primaRigaDaInviare) * kLato);
    glPopClientAttrib();
    glPopAttrib();
    primaRigaDaInviare = rigaFineDaInviare = 0;
}

const AtlanteTesti::Voce* AtlanteTesti::trovata(const QByteArray& chiave) const {
    if (contesto == nullptr || contesto != QOpenGLContext::currentContext()) return nullptr;
    const auto i = voci.constFind(chiave);
    return i == voci.constEnd() ? nullptr : &*i;
}

// Rows 100 to 140 pending: a place at v 90, height 10, ends at 100 and counts as sent.
bool AtlanteTesti::inviata(const Voce& v) const {
    // Only the last texture's rows wait to be sent, from the first to the end.
    return rigaFineDaInviare <= primaRigaDaInviare || v.pagina + 1 < static_cast<int>(pagine.size()) ||
           v.v + v.altezza <= primaRigaDaInviare || v.v >= rigaFineDaInviare;
}

bool AtlanteTesti::nuovaPagina() {
    // Past the limit `voce` returns null and the text is drawn from its image.
    if (pagine.size() >= kMassimoPagine) return false;
    // The old last texture must get its pending rows before `pagina` is reused.
    invia();
    GLuint t = 0;
    glGenTextures(1, &t);
    if (t == 0) return false;
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    pagina.assign(static_cast<std::size_t>(kLato) * kLato, 0);
    // Stale errors are drained, at most 16, so the check below sees only `glTexImage2D`'s.
    for (int k = 0; k < kMassimoErroriPrecedenti && glGetError() != GL_NO_ERROR; ++k) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kLato, kLato, 0, GL_ALPHA, GL_UNSIGNED_BYTE, pagina.data());
    const bool fatta = glGetError() == GL_NO_ERROR;
    glPopClientAttrib();
    glPopAttrib();
    if (!fatta) {
        glDeleteTextures(1, &t);
        return false;
    }
    pagine.push_back(t);
    // Placement starts again at the new texture's top-left corner.
    x = y = altezzaRiga = 0;
    return true;
}

const AtlanteTesti::Voce* AtlanteTesti::voce(const QByteArray& chiave, const QImage& immagine, float discesa) {
    const void* attuale = QOpenGLContext::currentContext();
    if (attuale == nullptr) return nullptr;
    // A change of context drops all textures and places made in the old one.
    if (contesto != attuale) {
        svuota();
        contesto = attuale;
    }
    if (const auto i = voci.constFind(chiave); i != voci.constEnd()) return &*i;
    const QImage img = immagine.convertToFormat(QImage::Format_RGBA8888);
    const int w = img.width(), h = img.height();
    // Converting to RGBA8888 makes bytes 0 to 3 of each pixel r, g, b, a.
    if (img.isNull() || w > kLato || h > kLato) return nullptr;
    // One byte a pixel, and the image of one colour where drawn.
    std::vector<unsigned char> maschera(static_cast<std::size_t>(w) * h);
    bool primo = true;
    QRgb colore = 0;
    for (int r = 0; r < h; ++r) {
        const auto* riga = reinterpret_cast<const unsigned char*>(img.constScanLine(r));
        for (int c = 0; c < w; ++c) {
            const unsigned char* p = riga + 4 * c;
            const bool disegnato = p[3] >= kSogliaAlfa;
            maschera[static_cast<std::size_t>(r) * w + c] = disegnato ? 255 : 0;
            if (!disegnato) continue;
            const QRgb questo = qRgb(p[0], p[1], p[2]);
            if (primo) colore = questo;
            else if (questo != colore) return nullptr;
            primo = false;
        }
    }
    // A pixel left empty after each, so no square takes its neighbour's.
    if (x + w + 1 > kLato) {
        x = 0;
        y += altezzaRiga;
        altezzaRiga = 0;
    }
    // A new texture is made when none exists yet or the text would run past its bottom.
    if (pagine.empty() || y + h + 1 > kLato) {
        if (!nuovaPagina()) return nullptr;
    }
    for (int r = 0; r < h; ++r)
        std::copy_n(maschera.data() + static_cast<std::size_t>(r) * w, w,
                    pagina.data() + static_cast<std::size_t>(y + r) * kLato + x);
    // With nothing pending the range starts at this text's row; otherwise it widens to cover both.
    primaRigaDaInviare = rigaFineDaInviare <= primaRigaDaInviare ? y : std::min(primaRigaDaInviare, y);
    rigaFineDaInviare = std::max(rigaFineDaInviare, y + h);
    const Voce v{static_cast<int>(pagine.size()) - 1, x, y, w, h, discesa};
    // The next text starts one empty pixel to the right, and the row's height includes the empty
    // pixel below.
    x += w + 1;
    altezzaRiga = std::max(altezzaRiga, h + 1);
    return &*voci.insert(chiave, v);
}
