#pragma once

#include <string>

// The files of a job on disk: an empty job file beside its ".lav" work folder.

// Deletes the job's work folder (only a real folder ending in ".lav", never
// through a link) with everything in it, then the job file; 1 when the job
// file was deleted.
int cancellaFileLavoro(const std::string& fileLavoro);

// Copies the regular files of one work folder into another with their
// permissions, leaving out the temporary files of unfinished saves; a file named
// after the source job (letter case ignored) takes the destination job's name
// with its own extension.
void copiaCartellaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine,
                         const std::string& cartellaDestinazione, const std::string& nomeDestinazione);
