/*
 * Finds and deletes the temporary files that interrupted saves leave behind, and syncs a folder
 * after a rename. processoDelTemporaneo turns a name into the process id inside it, or -1;
 * eFileTemporaneo and rimuoviTemporaneiOrfani build on it, and the latter adds a liveness check
 * through kill and an age check on the modification time.
 */
#include "foundations/FileTemporanei.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <vector>

namespace {

const std::string kSuffisso = ".tmp";
// A save takes seconds: a temporary file this old (s) belongs to no save in progress.
constexpr std::time_t kEtaOrfano = 3600;

bool soloCifre(const std::string& s) {
    // At most 18 digits, so std::stoll on a checked part cannot overflow a long long.
    if (s.empty() || s.size() > 18) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// The process id in a temporary file's name, or -1 when the name is not one.
// ".<name>.<pid>.<n>.tmp" and the counterless ".<name>.<pid>.tmp" are taken.
long long processoDelTemporaneo(const std::string& nome) {
    if (nome.size() < 2 + kSuffisso.size() || nome[0] != '.' ||
        nome.compare(nome.size() - kSuffisso.size(), kSuffisso.size(), kSuffisso) != 0)
        return -1;
    std::vector<std::string> parti;
    const std::string corpo = nome.substr(1, nome.size() - 1 - kSuffisso.size());
    std::size_t inizio = 0;
    for (std::size_t i = 0; i <= corpo.size(); ++i) {
        if (i == corpo.size() || corpo[i] == '.') {
            parti.push_back(corpo.substr(inizio, i - inizio));
            inizio = i + 1;
        }
    }
    const std::size_t n = parti.size();
    // Example: ".dati.ini.1234.2.tmp" splits into dati, ini, 1234, 2; the last two are digits, so
    // 1234 is returned. ".dati.1234.tmp" has two parts and is taken by the next line.
    if (n >= 3 && soloCifre(parti[n - 1]) && soloCifre(parti[n - 2])) return std::stoll(parti[n - 2]);
    if (n >= 2 && soloCifre(parti[n - 1]) && !parti[0].empty()) return std::stoll(parti[n - 1]);
    return -1;
}

bool processoVivo(long long pid) {
    if (pid <= 0 || pid > 0x7FFFFFFF) return false;
    if (pid == static_cast<long long>(::getpid())) return false;
    // Signal 0 only checks that the process exists; EPERM means it exists under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool eFileTemporaneo(const std::string& nome) {
    return processoDelTemporaneo(nome) >= 0;
}

int rimuoviTemporaneiOrfani(const std::string& cartella) {
    if (cartella.empty()) return 0;
    DIR* d = ::opendir(cartella.c_str());
    if (!d) return 0;
    std::vector<std::string> orfani;
    const std::time_t adesso = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const std::string nome = e->d_name;
        const long long pid = processoDelTemporaneo(nome);
        if (pid < 0) continue;
        struct stat st;
        const std::string percorso = cartella + nome;
        // lstat skips a symbolic link with a temporary name instead of judging it by its target.
        if (::lstat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!processoVivo(pid) || adesso - st.st_mtime > kEtaOrfano) orfani.push_back(percorso);
    }
    ::closedir(d);
    // Deletion waits until the folder is closed, so no entry is removed while readdir walks it.
    int rimossi = 0;
    for (const auto& p : orfani)
        if (::unlink(p.c_str()) == 0) ++rimossi;
    return rimossi;
}

void sincronizzaCartella(const std::string& percorsoFile) {
    const auto barra = percorsoFile.find_last_of('/');
    // Example: "dati/prog.ini" gives "dati/"; a bare name syncs ".".
    const std::string cartella = barra == std::string::npos ? std::string(".") : percorsoFile.substr(0, barra + 1);
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the file itself is on the disk already.
    ::fsync(fd);
    ::close(fd);
}
