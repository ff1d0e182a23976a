#include "foundations/ErroriSistema.h"

#include <cerrno>
#include <initializer_list>
#include <utility>

#include "foundations/Messaggi.h"

namespace {

constexpr int kChiaveErroreGenerico = 30625;

// errno values and the keys of their texts.
constexpr std::pair<int, int> kTesti[] = {
    {ENOSPC, 30610},       {EDQUOT, 30611}, {EACCES, 30612}, {EPERM, 30612},  {ENOENT, 30613},
    {EEXIST, 30614},       {EROFS, 30615},  {EIO, 30616},    {ENAMETOOLONG, 30617},
    {ENOTDIR, 30618},      {EISDIR, 30619}, {ELOOP, 30620},  {EMFILE, 30621}, {ENFILE, 30621},
    {ENOMEM, 30622},       {EBUSY, 30623},  {ETXTBSY, 30623}, {ENOTEMPTY, 30624}, {EXDEV, 30626},
    {EFBIG, 30627},
};

}  // namespace

std::string testoErroreSistema(int codice) {
    for (const auto& [numero, chiave] : kTesti)
        if (numero == codice) return leggiMessaggio(chiave);
    return leggiMessaggio(kChiaveErroreGenerico, codice);
}
