#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundations/BaseFile.h"

// Options of the construction drawings and of their DXF export. Stored in the
// configuration file, not in a record file of their own.
class DatiCad : public BaseFile {
public:
    DatiCad(ServiziProgramma* proprietario, int opzioneStaffe);

    int scrivi(FileBinario& f) override;
    int leggi(FileBinario& f) override;
    void valoriDefault();

    bool operator==(const DatiCad& altro) const;

    int opzioneStaffe = 1;     // 0 hides the draw-stirrups choice of the dialog
    std::string percorsoCad;   // CAD program; empty: the desktop's application for DXF files
    float versioneDxf = 2000.0f;
    int disegnaStaffe = 1;
    std::uint8_t creaSempreDxf = 1;
    float altezzaTestoQuote = 2.0f;  // mm
    float riservaA = 2.0f;
    float riservaB = 2.0f;
    float scala = 20.0f;  // scale denominator
    float riservaC = 50.0f;
    float riservaD = 50.0f;
    int estremiQuote = 1;          // 1 tick, 2 arrow
    int posizioneTestoQuote = 1;   // 1 outside, 2 inside
    int metodoQuotaturaBarre = 0;  // 0 horizontal lines, 1 radial
    // Concrete, bars, stirrups, concrete dimensions, bar dimensions, text.
    std::array<int, 6> coloriDxf{};
    std::array<int, 6> coloriSchermo{};  // 0x00BBGGRR
    int modoOrigine = 0;  // 0 centred on the page, 1 at the given point
    int rotazione = 0;    // 0, 90, 180, 270 degrees
    int origineX = 0;     // mm
    int origineY = 50;
    std::uint8_t stampaColori = 1;
    int riservaE = 1;
    std::uint8_t tipoFont = 1;  // 0 stroke font, 1 a system font
    std::string nomeFont;
    int riservaF = 10;

    static constexpr std::size_t kLarghezzaTesto = 256;
    static constexpr std::array<int, 6> kColoriDxfPredefiniti = {1, 5, 9, 4, 3, 7};
    static constexpr std::array<int, 6> kColoriSchermoPredefiniti = {0x0000FF, 0xFF0000, 0xC0C0C0,
                                                                     0xFFFF00, 0x00FF00, 0xFFFFFF};
};
