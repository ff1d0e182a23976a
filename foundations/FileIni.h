#pragma once

#include <string>
#include <vector>

// Private-profile ini file: "[section]" lines and "key=value" lines, section
// and key names compared without regard to letter case, values as text. The
// file is read at every call and rewritten whole (CR LF line ends) at every
// write, so the file on disk is always what other readers see.
//
// Values read back exactly as written: the reader trims blanks at both ends
// and drops one pair of enclosing quotes, so a value with blanks at an end or
// enclosed in quotes is written inside double quotes. A section, key or value
// holding a line break cannot be written (it would start lines of its own).
class FileIni {
public:
    // A bare name lives in the ini folder; a path with '/' is taken as it is.
    explicit FileIni(const std::string& nome);

    std::string leggiStringa(const std::string& sezione, const std::string& chiave,
                             const std::string& predefinito = "") const;
    int leggiIntero(const std::string& sezione, const std::string& chiave, int predefinito) const;
    // False when the text cannot be written (line break, '=' in the key) or the file could not be saved.
    bool scriviStringa(const std::string& sezione, const std::string& chiave, const std::string& valore);
    bool scriviIntero(const std::string& sezione, const std::string& chiave, int valore);
    bool cancellaSezione(const std::string& sezione);

    const std::string& percorso() const { return percorsoFile; }

private:
    std::vector<std::string> righe() const;
    bool salva(const std::vector<std::string>& righe) const;

    std::string percorsoFile;
};
