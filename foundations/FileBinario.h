#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The one reader/writer of the program's binary files: fixed-width
// little-endian fields with no gaps. A failure is sticky: once a read runs
// past the end or a write fails, every later operation fails too.
//
// Writing goes to a temporary file in the target's folder; chiudi() renames it
// over the target only when every write succeeded, so a failed save never
// destroys the previous file.
//
// A durable file (the user's jobs, archives and settings) is forced to the
// disk before the rename. A work file that the program writes again at every
// run (results, reports, load snapshot, saved view) is not: the rename still never
// leaves a half-written file under the target's name, and a failed write,
// close or rename is still reported.
enum class ScritturaFile { Durevole, DiLavoro };

class FileBinario {
public:
    FileBinario() = default;
    ~FileBinario();
    FileBinario(const FileBinario&) = delete;
    FileBinario& operator=(const FileBinario&) = delete;

    bool apriLettura(const std::string& percorso);
    // Fails when the folder cannot take a new file or the target exists and is read-only.
    bool apriScrittura(const std::string& percorso, ScritturaFile tipo = ScritturaFile::Durevole);
    // Closes; for writing, commits the file. True when everything succeeded.
    bool chiudi();
    // Drops a file being written, leaving the target untouched.
    void abbandona();
    // Marks the file as failed (a reader found content it cannot accept).
    void segnaErrore() { fallito = true; }

    // Marks the file as failed, as a read past the end would: a reader that
    // refuses a record's content makes its whole file invalid.
    void segnaFallito() { fallito = true; }

    bool aperto() const { return file != nullptr; }
    bool buono() const { return file != nullptr && !fallito; }
    const std::string& percorso() const { return percorsoFinale; }

    void scriviByte(std::uint8_t v);
    void scriviInt16(std::int16_t v);
    void scriviInt32(std::int32_t v);
    void scriviFloat32(float v);
    void scriviFloat64(double v);
    void scriviBytes(const void* dati, std::size_t n);
    // Fixed character array of `larghezza` bytes: the text cut to larghezza - 1
    // bytes, then zeros.
    void scriviTesto(const std::string& testo, std::size_t larghezza);
    void scriviZeri(std::size_t n);

    bool leggiByte(std::uint8_t& v);
    bool leggiInt16(std::int16_t& v);
    bool leggiInt32(std::int32_t& v);
    bool leggiFloat32(float& v);
    bool leggiFloat64(double& v);
    bool leggiBytes(void* dati, std::size_t n);
    // Fixed character array: the text up to its first zero byte.
    bool leggiTesto(std::string& testo, std::size_t larghezza);
    bool salta(std::size_t n);

    // Value-returning forms (0 after a failure).
    std::int16_t int16();
    std::int32_t int32();
    float float32();
    double float64();

private:
    void scriviGrezzo(const unsigned char* b, std::size_t n);
    bool leggiGrezzo(unsigned char* b, std::size_t n);

    std::FILE* file = nullptr;
    bool scrittura = false;
    bool fallito = false;
    bool suDisco = true;
    std::string percorsoFinale;
    std::string percorsoTemporaneo;
};

// Creates a new empty file beside the target (same folder, hidden name ending
// in ".tmp") for writing the target in full; returns its descriptor and sets
// its path, or returns -1 when the folder cannot take a new file or the target
// exists and is read-only. Renaming it over the target commits the file.
int creaFileTemporaneo(const std::string& percorso, std::string& temporaneo);

// True when a file (or folder) exists at the path.
bool esisteFile(const std::string& percorso);
