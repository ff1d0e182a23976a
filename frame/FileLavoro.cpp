/*
 * Manages the two on-disk parts of a job: the job file and the work folder beside it, named after
 * the job with the ".lav" suffix. Deleting, copying, checking existence and detecting links all
 * use lstat. A symbolic link is therefore seen as itself and never followed. cartellaLavoroDi
 * builds the folder path that the other helpers and their callers share.
 */
#include "frame/FileLavoro.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "foundations/Cp1252.h"
#include "foundations/FileTemporanei.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"

namespace {

const char* const kSuffissoCartellaLavoro = ".lav";

std::string minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

int cancellaFileLavoro(const std::string& fileLavoro) {
    const std::string nome = nomeFile(fileLavoro);
    if (!nome.empty()) {
        const std::string cartella = cartellaFile(fileLavoro) + nome + kSuffissoCartellaLavoro;
        struct stat st;
        // lstat does not follow links, so a link with the folder's name fails the directory test.
        // It is unlinked below, and its target is left untouched.
        if (::lstat(cartella.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            cancellaFileCartella(cartella + "/", "*.*");
            ::rmdir(cartella.c_str());
        } else if (cartellaLavoroCollegamento(cartella)) {
            ::unlink(cartella.c_str());
        }
    }
    // The result reflects only the removal of the job file; whether the folder went too does not
    // change it.
    return std::remove(fileLavoro.c_str()) == 0 ? 1 : 0;
}

void copiaCartellaLavoro(const std::string& cartellaOrigine, const std::string& nomeOrigine,
                         const std::string& cartellaDestinazione, const std::string& nomeDestinazione) {
    DIR* d = ::opendir(cartellaOrigine.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string nome = e->d_name;
        const std::string sorgente = cartellaOrigine + nome;
        struct stat st;
        // Only regular files are copied: subfolders, links and entries that lstat cannot read are
        // skipped.
        if (::lstat(sorgente.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // What a save cut short left behind is no part of the job.
        if (eFileTemporaneo(nome)) continue;
        std::string destinazione = nome;
        // Example: with source name "Trave" and destination "Ponte", "trave.dat" is copied as
        // "Ponte.dat", while "note.txt" keeps its name.
        if (minuscolo(nomeFile(nome)) == minuscolo(nomeOrigine))
            destinazione = nomeDestinazione + estensioneFile(nome);
        // The copy keeps the permissions the user gave the file.
        if (copiaFile(sorgente, cartellaDestinazione + destinazione) == 1)
            ::chmod((cartellaDestinazione + destinazione).c_str(), st.st_mode & 07777);
    }
    ::closedir(d);
}

std::string cartellaLavoroDi(const std::string& fileLavoro) {
    return cartellaFile(fileLavoro) + nomeFile(fileLavoro) + kSuffissoCartellaLavoro + "/";
}

bool lavoroSulDisco(const std::string& fileLavoro) {
    std::string cartella = cartellaLavoroDi(fileLavoro);
    // The trailing '/' is dropped so that lstat checks the folder entry itself, whether it is a
    // folder or a link.
    cartella.pop_back();
    struct stat st;
    return ::lstat(fileLavoro.c_str(), &st) == 0 || ::lstat(cartella.c_str(), &st) == 0;
}

bool stessoFile(const std::string& a, const std::string& b) {
    // Identical strings match without touching the disk, even when no such file exists. Otherwise
    // both paths must exist for equivalent to succeed, and any error gives false.
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool cartellaLavoroCollegamento(const std::string& cartellaLavoro) {
    std::string c = cartellaLavoro;
    while (c.size() > 1 && c.back() == '/') c.pop_back();
    struct stat st;
    return ::lstat(c.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool cartellaLavoroAmmessa(const std::string& cartellaLavoro, int chiave) {
    if (!cartellaLavoroCollegamento(cartellaLavoro)) return true;
    errore(chiave, testoDaPercorso(cartellaLavoro).c_str());
    return false;
}
