#pragma once

#include <cstdint>
#include <string>

#include "drawings/FiguraOGL.h"
#include "drawings/TracciatoQuote.h"

// A dimension between two points or a free text at a point. Types: 0 free
// text; 1 full dimension (line, ends, extension marks, text); 2 and 3 the
// same with the line moved by +h or -h across the direction; 4, 10, 11 text
// only on the positive side (the left of P1->P2), 5, 8, 9 on the negative
// side. Types 6 and 7 are resolved to 4 or 5 when the figure is made.
class QuotaOGL : public FiguraOGL {
  public:
    // Text of at most this many characters on screen and paper, and in DXF after '@' became "%%c".
    static constexpr std::size_t kMaxTestoDisegno = 299;
    static constexpr std::size_t kMaxTestoDxf = 199;
    // The diameter sign of the Windows-1252 code page.
    static constexpr char kSegnoDiametro = char(216);

    // A dimension (P1, P2 and the type; the style from the list).
    QuotaOGL(GestQuoteOGL* lista, float x1, float y1, float x2, float y2, int tipo, const std::string& testo,
             std::uint8_t senzaTesto);
    // A free text at (x, y) in the list's direction with the given alignments.
    QuotaOGL(GestQuoteOGL* lista, float x, float y, const std::string& testo, int allineamentoOrizzontale,
             int allineamentoVerticale);

    void disegna(bool anteprima, const DatiCad* impostazioni) override;
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) override;
    void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) override;
    // The form below DXF version 2000: lines and texts.
    void scriviDxfR12(FDCDxf_dxflib* writer, float dx, float dy);

    // Offset across the direction of the DXF dimension line and text for types
    // 1, 4, 5, 8, 9, 10, 11 (h the character height); false for the other types.
    static bool offsetQuotaDxf(int tipo, double h, double& k);

    // A local point (u, v) about (ox, oy) in the figure's frame: x along P1->P2.
    void locale(double ox, double oy, double u, double v, double& x, double& y) const;
    double lunghezza() const;

    int tipo;
    float x1, y1, x2, y2;
    int allineamentoOrizzontale;
    int allineamentoVerticale;
    double angolo;
    std::string testo;
    float larghezzaCarattere;
    float altezzaCarattere;
    // 1 when the caller gave the text; the DXF dimension writes its text either way.
    std::uint8_t testoEsplicito = 1;

  private:
    struct PreparazioneDxf {
        std::string testo;      // as DXF writes it
        double lunghezzaTesto;  // characters (before expansion) x width
        double angolo;          // of P1->P2
        double lunghezza;       // P1-P2
    };
    // Both DXF forms: the points moved for good, layer and text height set.
    PreparazioneDxf preparaDxf(FDCDxf_dxflib* w, float dx, float dy);
    GestQuoteOGL* lista() const;
    void segmento(double u1, double v1, double u2, double v2, bool suP2);
    void segmentoDxf(FDCDxf_dxflib* w, double u1, double v1, double u2, double v2, bool suP2) const;
    // The local segments of the shared dimension geometry, through segmento.
    TrattoQuota tratto();
    void disegnoFontWindows(SuperficieStampa* carta, const DatiCad* impostazioni);
    // The text in the program's stroke font (on paper when carta is given);
    // a text too long for its dimension shrinks the figure's characters for good.
    void disegnaFontGrafico(SuperficieStampa* carta, const DatiCad* impostazioni);
    // The figure's output device while it draws: the screen device or the paper.
    DispositivoFigureOGL* schermo = nullptr;
    SuperficieStampa* carta = nullptr;
};

// The list of dimensions and texts, with the style that new figures copy.
class GestQuoteOGL : public GestFigureOGL {
  public:
    using GestFigureOGL::GestFigureOGL;

    // Selects the layer (always: an empty name is an unknown layer) and the style; angle in degrees.
    void impostaStile(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                      int allineamentoOrizzontale, int allineamentoVerticale);
    void impostaAltezzaTesto(float h);
    // The character height that new figures take.
    float leggiAltezzaTesto() const { return altezzaCarattere; }

    // Returns the distance P1-P2. A null text is empty; an empty text gives
    // the distance "%.0f"; senzaTesto non-zero: the text is not the
    // caller's (testoEsplicito 0).
    double inserisci_(float x1, float y1, float x2, float y2, int tipo, const char* testo, std::uint8_t senzaTesto);
    double inserisciQuota(float x1, float y1, float x2, float y2, int tipo);
    QuotaOGL* inserisciTesto(float x, float y, const char* testo);
    QuotaOGL* inserisciTestoGiust(float x, float y, const char* testo, int allineamentoOrizzontale);
    QuotaOGL* inserisciTestoGiustTipo(float x, float y, const char* testo, int allineamentoOrizzontale,
                                      int allineamentoVerticale);

    float larghezzaCarattere = 10.0f;
    float altezzaCarattere = 10.0f;
    double angolo = 0.0;
    int allineamentoOrizzontale = 0;
    int allineamentoVerticale = 8;
    Colore coloreCorrente = 0;
};

// The text as DXF writes it: each '@' becomes "%%c", the diameter sign.
std::string testoDxf(const std::string& sorgente);
