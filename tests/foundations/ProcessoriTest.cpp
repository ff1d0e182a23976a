// The processors a process may run on follow its affinity mask: bound to
// one processor (as `taskset -c 0` binds it) it is given one, and its own
// mask again all of them.
#include <gtest/gtest.h>

#include <sched.h>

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

}  // namespace
