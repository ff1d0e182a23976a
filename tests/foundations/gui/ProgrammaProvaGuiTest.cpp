// The set-up of the GUI test programs themselves: a write on a connection the
// other end closed fails with its error, and the program goes on to say so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

namespace {

TEST(ProgrammaProvaGui, AWriteOnAClosedPipeIsAnErrorNotTheEnd) {
    int fd[2];
    ASSERT_EQ(::pipe(fd), 0);
    ::close(fd[0]);
    const char c = 'x';
    errno = 0;
    EXPECT_EQ(::write(fd[1], &c, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(fd[1]);
}

}  // namespace
