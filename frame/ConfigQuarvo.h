#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FileBinario;
class Quarvo2Base;

// The configuration file of the program ("Dati_cfg" + data extension, in the
// program folder): units, method, editor, report layout, screen colours, the
// drawing options, the grid of the main drawing device, the report fonts.
// Fields are fixed-width and little-endian; the writer writes every field
// (format kFormato, kDimensioneFile bytes), the reader takes the fields of
// later formats only from files that have them.
class ConfigQuarvo {
  public:
    static constexpr std::int32_t kFormato = 138;
    static constexpr std::int16_t kTrailer = 12;
    static constexpr std::size_t kDimensioneFile = 2651;

    explicit ConfigQuarvo(Quarvo2Base& finestra) : w(finestra) {}

    // Every setting to its default.
    void impostaDefault();
    // Writes the file; false after reporting key 10317 (the settings stay in memory).
    bool scrivi(const std::string& percorso);
    // 1 when the file was read to its trailer, 0 otherwise. Other version
    // words leave every setting untouched. A value the program cannot work
    // with (a grid step of 0, a number that is not finite, an unknown plane
    // or tool bar look) goes back to its default alone, and the message
    // kChiaveValoriRipristinati names it; every other setting is kept.
    int leggi(const std::string& percorso);

    static constexpr int kChiaveValoriRipristinati = 10960;

  private:
    template <class Archivio>
    void campi(Archivio& a);
    template <class Archivio>
    void campiCad(Archivio& a);
    template <class Archivio>
    void campiGriglia(Archivio& a);
    template <class Archivio>
    void campiVersione(Archivio& a);
    void completaFormatoPrecedente(int formato);
    // Puts the unusable values back to their defaults; the names of those reset.
    std::vector<std::string> correggiValori();

    Quarvo2Base& w;
};

// Autosave timer interval in ms for an interval in minutes; 0 (no autosave)
// for 0 minutes or fewer.
int intervalloAutosaveMs(int minuti);
