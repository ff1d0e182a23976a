#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gui/Applicazione.h"

namespace {

TEST(HeapInPagineGrandi, StartsAgainOnlyWhereLargePagesComeOnRequestAndTheUserSaidNothing) {
    const std::string suRichiesta = "always [madvise] never\n";
    struct Caso {
        const char* attuali;
        std::string pagine;
        std::optional<std::string> atteso;
    };
    const Caso casi[] = {
        {nullptr, suRichiesta, "glibc.malloc.hugetlb=1"},
        {"", suRichiesta, "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", suRichiesta, "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", suRichiesta, std::nullopt},  // the user's choice
        {"glibc.malloc.hugetlb=1", suRichiesta, std::nullopt},  // the second start
        {nullptr, "[always] madvise never\n", std::nullopt},
        {nullptr, "always madvise [never]\n", std::nullopt},
        {nullptr, "", std::nullopt},  // no such setting
    };
    for (const Caso& c : casi)
        EXPECT_EQ(tunablesPagineGrandi(c.attuali, c.pagine), c.atteso)
            << (c.attuali != nullptr ? c.attuali : "(unset)") << " / " << c.pagine;
}

// The second start puts the user's environment back: the programs it starts
// (the help, the desktop's programs) get it as the user had it.
TEST(HeapInPagineGrandi, TheSecondStartPutsTheUsersEnvironmentBack) {
    const char* const prima = std::getenv("GLIBC_TUNABLES");
    const std::string salvato = prima != nullptr ? prima : "";
    struct Caso {
        const char* segno;
        const char* atteso;  // null: unset
    };
    for (const Caso& c : {Caso{"=", nullptr}, Caso{"=glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2"}}) {
        setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
        setenv("QUARVO_GLIBC_TUNABLES_UTENTE", c.segno, 1);
        char nome[] = "quarvo";
        char* argv[] = {nome, nullptr};
        heapInPagineGrandi(argv);  // returns: no new start from a second one
        const char* dopo = std::getenv("GLIBC_TUNABLES");
        if (c.atteso == nullptr)
            EXPECT_EQ(dopo, nullptr) << c.segno;
        else
            EXPECT_STREQ(dopo, c.atteso) << c.segno;
        EXPECT_EQ(std::getenv("QUARVO_GLIBC_TUNABLES_UTENTE"), nullptr);
    }
    if (prima != nullptr)
        setenv("GLIBC_TUNABLES", salvato.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

}  // namespace
