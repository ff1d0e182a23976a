#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <vector>

// The shapes of the texts a device draws again and again, kept side by side
// in textures of the OpenGL context (one byte a pixel: drawn or not), so
// that many texts are drawn as squares of those textures in one call where
// each would be an image sent to the device. A text goes in only when its
// image is of one colour where it is drawn (the colour comes back from the
// square's corners); the others are left to the image.
class AtlanteTesti {
  public:
    struct Voce {
        int pagina;
        int u, v, larghezza, altezza;
        float discesa;  // the baseline's height above the image's bottom
    };
    AtlanteTesti() = default;
    ~AtlanteTesti();
    AtlanteTesti(const AtlanteTesti&) = delete;
    AtlanteTesti& operator=(const AtlanteTesti&) = delete;

    // The text's place, found or made from its image (rows from the bottom
    // up, as drawn, its descent below the baseline); null when it cannot be
    // kept. The current context's.
    const Voce* voce(const QByteArray& chiave, const QImage& immagine, float discesa);
    // Only looks.
    const Voce* trovata(const QByteArray& chiave) const;
    // The place's shape is on the device already (sent by `invia`).
    bool inviata(const Voce& v) const;
    unsigned trama(int pagina) const { return pagine[static_cast<std::size_t>(pagina)]; }
    std::size_t numeroPagine() const { return pagine.size(); }
    static constexpr int kLato = 2048;
    // Everything let go (the textures deleted when their context is current).
    void svuota();
    // The shapes added since the last call sent to the last texture (one
    // transfer for many texts); before the textures are drawn.
    void invia();

  private:
    bool nuovaPagina();
    // The last texture's pixels, and its rows not yet sent.
    std::vector<unsigned char> pagina;
    int primaRigaDaInviare = 0, rigaFineDaInviare = 0;
    QHash<QByteArray, Voce> voci;
    std::vector<unsigned> pagine;
    const void* contesto = nullptr;
    int x = 0, y = 0, altezzaRiga = 0;
};
