#pragma once

#include <string>

// The files of a job on disk: an empty job file beside its ".lav" work folder.

// Deletes the job's work folder (only a real folder ending in ".lav", never
// through a link: a link in its place is removed, what it leads to stays)
// with everything in it, then the job file; 1 when the job file was deleted.
int cancellaFileLavoro(const std::string& fileLavoro);

// Copies the regular files of one work folder into another with their
// permissions, leaving out the temporary files of unfinished saves; a file named
// after the source job (letter case ignored) takes the destination job's name
// with its own extension.
void copiaCartellaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine,
                         const std::string& cartellaDestinazione, const std::string& nomeDestinazione);

// The work folder of a job file: its folder, its name and ".lav/".
std::string cartellaLavoroDi(const std::string& fileLavoro);

// True when the job file or its work folder is on disk, as anything at all
// (a file, a folder, a link): writing the job of that name would replace it.
bool lavoroSulDisco(const std::string& fileLavoro);

// One file as the file system finds it, letter case included ("Trave.qvo"
// and "trave.qvo" are two jobs): the same path, or two names of one file
// (through a link or "..").
bool stessoFile(const std::string& a, const std::string& b);

// A job's work folder is a folder of its own: a symbolic link in its place
// leads out of the job, and nothing of a job is read or written through one.
// True when the work folder (its path may end in '/') is such a link.
bool cartellaLavoroCollegamento(const std::string& cartellaLavoro);
// False, with the message of the key naming the folder, when the work folder
// is a link; true otherwise (a missing folder included).
bool cartellaLavoroAmmessa(const std::string& cartellaLavoro, int chiave);
// The job is not opened; a command on the job in use is not run.
constexpr int kChiaveCartellaLavoroNonAperta = 30644;
constexpr int kChiaveCartellaLavoroNonUsata = 30645;
