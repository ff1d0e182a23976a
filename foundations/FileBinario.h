#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include <string_view>

// The one reader/writer of the program's binary files: fixed-width
// little-endian fields with no gaps. A failure is sticky: once a read runs
// past the end or a write fails, every later operation fails too. A read that
// fails leaves its target as it was, so the members a reader never reached
// keep the values they had.
//
// Only regular files are read: a folder, a device, a named pipe or a symbolic
// link is refused when it is opened (and never waited on). A file is read as
// its fields are asked for, from the descriptor opened then, through a small
// buffer: a reader never holds more of the file than one block and the field
// it reads, and a field longer than what the file still holds fails at once,
// without room made for it. Only the bytes the file held when opened are
// read. The bytes written are gathered in memory and handed to the file in
// large blocks.
//
// Writing goes to a temporary file in the target's folder; chiudi() renames it
// over the target only when every write succeeded, so a failed save never
// destroys the previous file.
//
// A durable file (the user's jobs, archives and settings) is forced to the
// disk before the rename, which replaces the old file in one step. A work
// file that the program writes again at every run (results and their stamp
// record, saved view) is not forced, and its old file is removed just
// before the rename: a half-written file is still never left under the
// target's name, and a failed write or close keeps the old file and is
// reported; a stop between the removal and the rename leaves no file under
// the name (read as missing, written again by the next run) and the new one
// under its temporary name, which the next open or save of the job removes.
//
// A work file whose readers refuse it when it is not whole (it ends with a
// trailer they check) and whose old content nobody needs once a new one is
// asked for (the load snapshot) is written straight under its name, as a
// report is (scriviFileDiretto): no temporary file, and no file left under
// the name when it cannot be written whole.
enum class ScritturaFile { Durevole, DiLavoro, Diretta };

class FileBinario {
public:
    FileBinario() = default;
    ~FileBinario();
    FileBinario(const FileBinario&) = delete;
    FileBinario& operator=(const FileBinario&) = delete;

    // Fails when the file is missing or is not a regular file; the second case
    // is reported (key 29500) with the path.
    bool apriLettura(const std::string& percorso);
    // The same for a file whose layout allows at most `massimo` bytes: a
    // larger one is refused from its size before any byte is read (key
    // 30640 with the path and both sizes).
    bool apriLettura(const std::string& percorso, std::uintmax_t massimo);
    // Reads the bytes of a file already read whole (they must outlive the
    // reading); percorso names it in messages. Fails on no bytes.
    bool apriLetturaMemoria(std::string_view dati, const std::string& percorso);
    // Fails when the folder cannot take a new file or the target exists and is read-only.
    bool apriScrittura(const std::string& percorso, ScritturaFile tipo = ScritturaFile::Durevole);
    // Writes into memory instead of a file: the bytes a save would write, for
    // a stamp of them. chiudi() leaves them in destinazione (untouched when
    // anything failed).
    bool apriScritturaMemoria(std::string& destinazione);
    // Closes; for writing, commits the file. True when everything succeeded.
    bool chiudi();
    // Drops a file being written, leaving the target untouched.
    void abbandona();
    // Marks the file as failed (a reader found content it cannot accept).
    void segnaErrore() { segnaFallito(); }

    // Marks the file as refused: a reader that refuses a record's content
    // makes its whole file invalid, and every later read fails.
    void segnaFallito() {
        fallito = true;
        rifiutato = true;
    }

    // From now on a float32 or float64 read that is not finite (NaN or
    // infinite) refuses the file, as segnaFallito does, and leaves its target
    // as it was. For files whose numbers must all be finite (the job, the
    // defaults files).
    void richiediValoriFiniti() { soloFiniti = true; }
    // While set, the names of the values a reader took outside their range
    // and replaced (avvisaFuoriCampo) are gathered here instead of said, so
    // that the job data file says them in one message.
    std::vector<std::string>* fuoriCampo = nullptr;

    // A read ran past the end of the file (and nothing refused the content).
    bool troncato() const { return fineRaggiunta && !rifiutato; }
    // Reading: every byte of the file has been read, and nothing failed.
    bool allaFine();
    // A reader refused the content (a count, a value out of range, a number
    // that is not finite).
    bool rifiutatoContenuto() const { return rifiutato; }
    // The refusal came from a number that is not finite.
    bool valoreNonFinito() const { return nonFinito; }

    // Stamp (foundations/Impronta.h) of every byte a work file
    // (ScritturaFile::DiLavoro) was given; complete after chiudi().
    std::uint64_t improntaScritta() const { return impronta; }

    bool aperto() const { return stato != Stato::Chiuso; }
    bool buono() const { return aperto() && !fallito; }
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
    // The next n bytes of a file being read (null, with the failure marked,
    // when fewer are left); the position moves past them.
    const unsigned char* prossimi(std::size_t n);
    // Reading from a file: reads on until at least n bytes wait in the
    // buffer, block by block; false when the file holds fewer (at once when
    // its size says so) or cannot be read (the file is then refused).
    bool riempi(std::size_t n);
    // Hands the bytes gathered so far to the temporary file.
    bool versa();
    template <typename T>
    bool leggiReale(T& v);

    enum class Stato { Chiuso, Lettura, Scrittura };
    Stato stato = Stato::Chiuso;
    bool fallito = false;
    bool fineRaggiunta = false;
    bool rifiutato = false;
    bool soloFiniti = false;
    bool nonFinito = false;
    ScritturaFile tipoScrittura = ScritturaFile::Durevole;
    std::uint64_t impronta = 0;
    // Reading: the bytes at hand (a block of the file, or the caller's) and
    // the position in them; for a file, its descriptor and how many of the
    // bytes it held when opened are still to be read (unknown for a file
    // that tells no size, which is read to its end).
    std::string letti;
    std::string_view sorgente;
    std::size_t posizione = 0;
    int fdLettura = -1;
    bool restantiNoti = false;
    std::uintmax_t restanti = 0;
    // Writing: the bytes not yet handed to the temporary file (fd), or all of
    // them when writing into memory (memoria, where chiudi() leaves them).
    std::string buffer;
    int fd = -1;
    std::string* memoria = nullptr;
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

// True when the path names something that exists and is not a regular file
// (a folder, a device, a named pipe, or a link to one of them).
bool esisteNonRegolare(const std::string& percorso);

// Opens a file for reading without ever waiting and without following a
// symbolic link: a named pipe, a device, a folder or a link gives -1 at once
// with nonRegolare set (a missing file gives -1 with
// it clear). The descriptor returned is a regular file's; it keeps the
// non-blocking flag, which reads of a regular file ignore. Every reader of
// the program opens through here.
int apriFileRegolare(const std::string& percorso, bool& nonRegolare);
// The same, with the file's size when opened.
int apriFileRegolare(const std::string& percorso, bool& nonRegolare, std::uintmax_t& dimensione);

// The whole content of a regular file (the bytes it held when opened); false
// (dati unchanged) when it is missing, is not a regular file (nonRegolare
// set) or cannot be read.
// The cap of a file read whole whose layout sets no size (a report, a
// picture, a file going into a backup or an archive): far above any report
// of the largest job, and the largest entry the open of an archive takes.
constexpr std::uintmax_t kMassimoFileIntero = std::uintmax_t{256} << 20;  // 256 MiB
// The largest text file an import reads (loads, vertices): far beyond the
// 5000 rows of a load set or the 200 points of an outline in lines of 255
// characters. A larger one is refused from its size, unread.
constexpr std::uintmax_t kMassimoFileImport = std::uintmax_t{64} << 20;  // 64 MiB

// A file larger than massimo (its layout's largest, or the cap stated for
// its kind) is refused from its size before any byte is read, and said with
// key 30640 naming it unless segnala is false.
// troppoGrande, when given, says whether the file was refused for its size.
bool leggiFileRegolare(const std::string& percorso, std::string& dati, bool& nonRegolare, std::uintmax_t massimo,
                       bool segnala = true, bool* troppoGrande = nullptr);

// Opens a regular file for writing (created when missing, not cut) without
// ever following a symbolic link: a link under the name is removed and a new
// file created in its place. -1 when a folder, a pipe or a device stands
// there or the folder cannot take the file.
int apriFileInScrittura(const std::string& percorso);

// Writes an empty regular file under the name (a marker, the job file),
// replacing a symbolic link rather than writing through it.
bool creaFileVuoto(const std::string& percorso);

// Says why a file could not be written: a folder, a named pipe or a device
// under its name (32268, naming which), which no write replaces, or else the reasons of
// key 10317 (open elsewhere, a full disk, an antivirus).
void segnalaFileNonScritto(const std::string& percorso);

// Writes every byte to a descriptor (a short write goes on); false on an error.
bool scriviTutto(int fd, const void* dati, std::size_t n);

// Writes a file that the program makes again from the results whenever it is
// asked for (a report, the work folder's drawing, an export) under its name:
// into a temporary file beside it (the old file's permissions, never a
// link's target), which then replaces the old file by a rename, so a link or
// a hard link under the name never carries the bytes elsewhere. The file is
// not forced to the disk: nothing there needs to survive a stop half-way.
// False when it cannot be written whole (a folder, a named pipe, a device or
// a read-only file in the way, a full disk); no file is then left under the
// name, so an old report never passes for the new one.
bool scriviFileDiretto(const std::string& percorso, std::string_view dati);
// The same, with the bytes handed over in pieces as they are made: `produci`
// gives each piece to the writer it is passed (false when that piece could
// not be written) and answers whether all went well. A long report is then
// written while it is made, and never held whole.
bool scriviFileDiretto(const std::string& percorso,
                       const std::function<bool(const std::function<bool(std::string_view)>&)>& produci);

// What stands under a name that is no regular file ("una cartella", "una
// pipe", "un dispositivo", "un collegamento simbolico"); empty for a
// regular file or nothing.
std::string cosaAlPosto(const std::string& percorso);
// Says that a file was not read because something else stands under its
// name, naming which (29500).
void segnalaFileNonRegolare(const std::string& percorso);

// Keys of the messages about a file read: not a regular file (its name and
// what stands there: through segnalaFileNonRegolare); ended before
// its data (the rest keeps its values); refused for a number that is not finite.
constexpr int kChiaveFileNonRegolare = 29500;
constexpr int kChiaveOggettoAltroTipo = 32441;  // "un oggetto di altro tipo"
constexpr int kChiaveFileIncompleto = 29501;
constexpr int kChiaveValoreNonFinito = 29502;
constexpr int kChiaveFileTroppoGrande = 30640;

// Reports a file refused for a number that is not finite (key 29502 with its
// path); nothing for any other state.
void segnalaValoreNonFinito(const FileBinario& f);
