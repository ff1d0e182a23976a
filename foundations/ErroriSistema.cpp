/*
 * Turns errno values and standard exceptions into message texts looked up by key.
 * testoErroreSistema scans a fixed table of errno and key pairs. testoEccezione picks a text by
 * the exception's type and sends system errors of the generic or system category back through
 * testoErroreSistema.
 */
#include "foundations/ErroriSistema.h"

#include <cerrno>
#include <initializer_list>
#include <new>
#include <system_error>
#include <utility>

#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"

namespace {

// Key of the fallback text, which is given the unmatched errno value as its argument.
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
    // Linear scan where the first matching pair wins; several errno values share a key, for
    // example EACCES and EPERM, EMFILE and ENFILE, EBUSY and ETXTBSY.
    for (const auto& [numero, chiave] : kTesti)
        if (numero == codice) return leggiMessaggio(chiave);
    return leggiMessaggio(kChiaveErroreGenerico, codice);
}

std::string testoEccezione(const std::exception& e) {
    constexpr int kChiaveMemoriaInsufficiente = 32270;
    constexpr int kChiaveErroreImprevisto = 32271;
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return caricaStringa(kChiaveMemoriaInsufficiente);
    // Only the generic and system categories hold errno values; an error of any other category
    // gets the unexpected-error text.
    if (const auto* s = dynamic_cast<const std::system_error*>(&e);
        s != nullptr &&
        (s->code().category() == std::generic_category() || s->code().category() == std::system_category()))
        return testoErroreSistema(s->code().value());
    return caricaStringa(kChiaveErroreImprevisto);
}
