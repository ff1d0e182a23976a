#pragma once

#include <string>

// Where the program keeps its files. Both folders end with '/'.

// Program folder (configuration, defaults files, Library, markers):
// $QUARVO_HOME, else $XDG_DATA_HOME/quarvo, else ~/.local/share/quarvo.
std::string cartellaProgrammaPredefinita();

// Folder of the ini files ("the Windows folder"):
// $QUARVO_HOME, else $XDG_CONFIG_HOME/quarvo, else ~/.config/quarvo.
std::string cartellaIni();

// Joins a folder and a name with exactly one '/'.
std::string unisciPercorso(const std::string& cartella, const std::string& nome);
