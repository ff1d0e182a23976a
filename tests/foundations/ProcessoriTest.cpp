// The processors a process may run on follow its affinity mask: bound to
// one processor (as `taskset -c 0` binds it) it is given one, and its own
// mask again all of them.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundations/Processori.h"

namespace {

TEST(Processori, FollowTheAffinityOfTheProcess) {
    cpu_set_t prima;
    CPU_ZERO(&prima);
    ASSERT_EQ(sched_getaffinity(0, sizeof prima, &prima), 0);
    const int tutti = CPU_COUNT(&prima);
    EXPECT_EQ(processoriDisponibili(), static_cast<unsigned>(tutti));

    // Bound to the first processor of its mask.
    int primo = 0;
    while (!CPU_ISSET(primo, &prima)) ++primo;
    cpu_set_t uno;
    CPU_ZERO(&uno);
    CPU_SET(primo, &uno);
    ASSERT_EQ(sched_setaffinity(0, sizeof uno, &uno), 0);
    const unsigned legato = processoriDisponibili();
    ASSERT_EQ(sched_setaffinity(0, sizeof prima, &prima), 0);
    EXPECT_EQ(legato, 1u);
    EXPECT_EQ(processoriDisponibili(), static_cast<unsigned>(tutti));
}

// Storage written first on threads: every byte of the range zeroed, on the
// threads asked for and on one (which leaves it to the fill), none beyond it.
TEST(Processori, StorageWrittenFirstOnThreadsStopsAtItsEnd) {
    constexpr std::size_t kMega = std::size_t{1} << 20;
    struct Caso {
        std::size_t byte, fili;
        bool zero;
    };
    // A piece is 4 MB; 0 threads: those the processors allow.
    const Caso casi[] = {{9 * kMega + 7, 3, true},
                         {8 * kMega, 0, processoriDisponibili() > 1},
                         {kMega, 4, false},
                         {9 * kMega, 1, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.byte << " bytes on " << c.fili << " threads");
        std::vector<unsigned char> memoria(c.byte + 64, 0xAB);
        scriviPrima(memoria.data() + 32, c.byte, c.fili);
        const auto fuori = [&](std::size_t da, std::size_t a) {
            return std::all_of(memoria.begin() + static_cast<std::ptrdiff_t>(da),
                               memoria.begin() + static_cast<std::ptrdiff_t>(a),
                               [](unsigned char b) { return b == 0xAB; });
        };
        EXPECT_TRUE(fuori(0, 32));
        EXPECT_TRUE(fuori(32 + c.byte, memoria.size()));
        const auto zeri =
            std::count(memoria.begin() + 32, memoria.begin() + 32 + static_cast<std::ptrdiff_t>(c.byte), 0);
        EXPECT_EQ(static_cast<std::size_t>(zeri), c.zero ? c.byte : 0);
    }
}

}  // namespace
