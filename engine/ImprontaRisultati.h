#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RisulSez2.h"
#include "materials/Materiale.h"
#include "model/Interferro.h"

class FileBinario;
struct DatiLavoro;

// Results files belong to the job data they were computed from. Beside the
// results, in a small file of the work folder ("risult.imp"), every results
// file a run wrote is listed with a stamp of its own bytes, a stamp of the job
// data of the run (the bytes a save of the job would write to its data file)
// and what the run decided that its readers need. A results file whose stamps
// do not match the job as it is now (data edited, discarded or never saved, a
// file replaced or left by a run cut short) is treated as absent.

// What a run decided that the report, the bar schedule, the construction
// drawing and the results window need.
struct SceltaCalcolo {
    // The stirrup pitch was designed (1) or the given pitch verified (0).
    std::int32_t progettoStaffe = 1;
    // The largest torsion neglected below the code's threshold.
    RisulSez2::TorsioneTrascurata torsioneTrascurata;
    // The inclination of the interaction of shear and torsion and the own
    // terms of the check whose stirrups for both govern.
    RisulSez2::TaglioETorsione taglioETorsione;
    // How the longitudinal torsion bars stand along the perimeter.
    RisulSez2::DisposizioneBarreTorsione barreTorsione;
    // The least depth of the shear checks the stirrups serve (beam pitch limit).
    RisulSez2::AltezzaPasso altezzaPasso;
    // How the longitudinal bars came about: the bars as drawn, or the rule of
    // the design that laid them.
    enum RegolaBarre : std::int32_t {
        kBarreDisegnate = 0,          // verified as the user drew them
        kProgettoLati = 1,            // limit states: steel on the sides the strain field asks for
        kProgettoTuttiILati = 2,      // limit states: every side grown in proportion
        kProgettoTensioniAmm = 3,     // allowable stresses
        kProgettoCerchio = 4,         // limit states: a circle's steel grown all round it
    };
    std::int32_t regolaBarre = kBarreDisegnate;
    // The detailing check of the bars as calculated: the pairs closer than
    // the least clear distance, how many (a failed check when any) and the
    // first kMaxBarreRavvicinate of them.
    static constexpr int kMaxBarreRavvicinate = 12;
    std::int32_t numBarreRavvicinate = 0;
    std::vector<CoppiaRavvicinata> barreRavvicinate;
    // The values of the job's material the run calculated with (the job's
    // code applied to the archive's material when the run started): what the
    // readers print beside the results, whatever the shared archive holds
    // since. None in records written before they were kept.
    std::optional<ValoriMateriale> materiale;
    bool operator==(const SceltaCalcolo&) const = default;
};

// One results file of the record.
struct VoceImpronta {
    std::string file;             // name in the work folder
    std::uint64_t improntaFile = 0;  // stamp of its bytes
    std::uint64_t improntaDati = 0;  // stamp of the job data it was computed from
    SceltaCalcolo scelta;
    bool operator==(const VoceImpronta&) const = default;
};

// The record "risult.imp" of a work folder.
struct ImprontaRisultati {
    static constexpr const char* kNomeFile = "risult.imp";
    static constexpr int kMaxVoci = 16;
    static constexpr std::size_t kLarghezzaNome = 32;
    // The largest material record an entry holds.
    static constexpr std::size_t kMaxByteMateriale = 2048;

    std::vector<VoceImpronta> voci;

    // The largest record: its head and kMaxVoci entries.
    static constexpr std::uintmax_t kDimensioneMassima =
        3 * 4 + kMaxVoci * (kLarghezzaNome + 2 * 8 + 2 * 4 + 3 * 8 + 4 + 8 + 2 * 4 + 5 * 8 + 3 * 4 + 4 * 8 + 8 + 4 +
                            2 * 4 + SceltaCalcolo::kMaxBarreRavvicinate * (2 * 4 + 2 * 8) + 2 * 4 +
                            kMaxByteMateriale);

    // Reads the record of the folder; empty (false) when it is missing or is
    // not such a record, bytes after its entries included. A file larger
    // than any record is never read, and with segnala is said (naming it,
    // *detto then set).
    bool leggi(const std::string& cartella, bool segnala = false, bool* detto = nullptr);
    // Writes it; false when it could not be written.
    bool scrivi(const std::string& cartella) const;
    const VoceImpronta* voce(const std::string& file) const;
    // Puts the entry in place of the one of the same file.
    void sostituisci(const VoceImpronta& v);
};

// The pairs of the job's bars closer than the least clear distance (the
// rules' distance as the job keeps it), as a run records them.
void registraBarreRavvicinate(const DatiLavoro& d, SceltaCalcolo& scelta);
// The values of the job's material as the run takes them (none when the
// archive lacks it), as a run records them.
void registraMaterialeCalcolo(const DatiLavoro& d, SceltaCalcolo& scelta);
// The job's material as the run of the results calculated with it: the
// values stored with them; for results stored without them, the archive's
// material under the job's code as a run takes it (materials whose values
// some code of the family derived take the job's code's values). The name,
// description and colour are the archive's. Null when neither holds it.
std::unique_ptr<Materiale> materialeDeiRisultati(const DatiLavoro& d, const SceltaCalcolo& scelta);
// The job's material no longer holds in the archive the values the run of
// the results calculated with (edited since, or no longer there under the
// job's name): the values a run would take now (the archive's material
// under the job's code) differ from those stored. False for results stored
// without them.
bool materialeCambiatoDaiRisultati(const DatiLavoro& d, const SceltaCalcolo& scelta);

// Stamp (64-bit FNV-1a) of bytes, and of a file's bytes (false when it cannot
// be read or is larger than massimo, when it is not read).
std::uint64_t improntaBytes(std::string_view dati);
bool improntaFile(const std::string& percorso, std::uint64_t& impronta, std::uintmax_t massimo);

// The layout of the job's data file after its version word: the records in
// turn, reserved words, a tail marker and its version, the material choice.
struct CodaDatiLavoro {
    static constexpr int kRiservatiInteri = 4;
    static constexpr int kRiservatiReali = 4;
    static constexpr double kMarca = 1234.0;
    static constexpr std::int32_t kVersione = 126;
};
// The job's records as the data file holds them, after its version word.
void scriviDatiLavoro(const DatiLavoro& d, FileBinario& f);
// The content of the job's data file as a save writes it.
void scriviContenutoDati(const DatiLavoro& d, FileBinario& f);
// Stamp of the job data as they are now; false when it could not be taken.
bool improntaDatiLavoro(const DatiLavoro& d, std::uint64_t& impronta);

// After a run wrote them: the results files of the work folder (the ones that
// exist) tied to the job data of now with what the run decided. False when the
// record could not be written (the files are then not tied and read as absent).
bool registraRisultati(const DatiLavoro& d, const std::vector<std::string>& file, const SceltaCalcolo& scelta);
// A results file of the run, with the stamp of the bytes it wrote (none: the
// run did not write it whole).
struct FileRisultati {
    std::string nome;
    std::optional<std::uint64_t> impronta;
};
// The same, with the stamps the run's writes gave instead of reading the
// files back: a file without one leaves no entry.
bool registraRisultatiScritti(const DatiLavoro& d, const std::vector<FileRisultati>& file,
                              const SceltaCalcolo& scelta);
// "risult.ris" into the record when it belongs to the job data of now
// (otherwise the record is left as it was); the run's choices in scelta.
// With vettori, limit-state results also take "VettRisult.ris" when it
// belongs to the same data (*vettori says whether it was read), against the
// same reading of the stamp record.
// *rifiutoDetto, when given, says whether "risult.ris" was refused with a
// message of its own (too large, naming it), which no caller repeats as
// results that are missing.
// *motivoVettori, when given, says why limit-state results went without
// "VettRisult.ris" ("manca nella cartella del lavoro", "al suo posto c'è una
// cartella", ...: a message continues "il file VettRisult.ris ..."), empty
// when it was read; the file's refusal is said by no box here.
// Results of the job data whose material has changed since their run
// (materialeCambiatoDaiRisultati) are not taken; *materialeCambiato, when
// given, says so.
bool caricaRisultatiLavoro(const DatiLavoro& d, RisulSez2& r, SceltaCalcolo* scelta = nullptr,
                           bool* vettori = nullptr, bool* rifiutoDetto = nullptr,
                           std::string* motivoVettori = nullptr, bool* materialeCambiato = nullptr);

// "risult.ris" is there as its run wrote it, for the job data of now, but
// the job's material has changed since that run. Nothing is said.
bool risultatiDiMaterialeCambiato(const DatiLavoro& d);
// "risult.ris" is there as its run wrote it, for the job data as they were
// with the material named nome in place of the job's (the name before the
// archive renamed the material, or before the reader replaced a name the
// archive no longer holds). Nothing is said.
bool risultatiDelNomeMateriale(const DatiLavoro& d, const std::string& nome);

// "risult.ris" is there as its run wrote it, for job data other than those
// of now (the data changed since without the results being removed, as a
// reader's corrections change them).
bool risultatiDiAltriDati(const DatiLavoro& d);

// The results files of a work folder that an archive of it must not carry:
// those that do not belong to the data file saved in it (all of them when it
// has none), and the record itself when no results file goes with it.
std::vector<std::string> risultatiNonDelFileDati(const std::string& cartella, const std::string& fileDati,
                                                 std::uintmax_t massimoDati);
// The names of the results files tied to the job data.
const std::vector<std::string>& fileRisultatiLavoro();
