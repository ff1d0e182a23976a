#pragma once

#include <string>

// The temporary files of the program's atomic saves. A file is written in
// full to ".<name>.<pid>.<n>.tmp" beside its target and renamed over the
// target only when complete (creaFileTemporaneo, FileBinario.h); a save cut
// short by a kill or a power loss leaves that temporary file behind.

// True when a file name (no folder) has the pattern of those temporary files.
bool eFileTemporaneo(const std::string& nome);

// Deletes from a folder (ending with '/') the temporary files of saves that
// will never end: those of a process that no longer runs, of this process
// (call it only while none of its own saves into the folder is open), or
// older than an hour. Returns how many were deleted.
int rimuoviTemporaneiOrfani(const std::string& cartella);

// Forces to the disk the folder entry of a file just renamed into place, so a
// power loss keeps the new file under its name.
void sincronizzaCartella(const std::string& percorsoFile);
