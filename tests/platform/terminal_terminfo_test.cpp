#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/terminal/terminal_terminfo.h"

namespace {

using plat::terminal::Cap;
using plat::terminal::CapString;
using plat::terminal::Flag;
using plat::terminal::Num;
using plat::terminal::WithTerminalType;

class Terminfo : public ::testing::Test {
 protected:
  void SetUp() override { fd_ = ::open("/dev/null", O_WRONLY); }
  void TearDown() override { ::close(fd_); }
  int fd_ = -1;
};

// A string, a number and a flag read as the entry has them, and none where it
// lacks them or the name is of another kind (which terminfo answers with -1).
TEST_F(Terminfo, CapabilitiesAreReadByNameAndAbsentOnesAreNone) {
  ASSERT_TRUE(WithTerminalType("vt100", fd_, [] {
    EXPECT_EQ(Cap("cup"), "\033[%i%p1%d;%p2%dH$<5>");
    EXPECT_EQ(CapString("rev"), "\033[7m");  // its $<2> worked out, not sent
    EXPECT_EQ(Cap("setaf"), std::nullopt);
    EXPECT_EQ(CapString("setaf"), "");
    EXPECT_EQ(Cap("colors"), std::nullopt);  // a number, not a string
    EXPECT_LT(Num("colors"), 0);
    EXPECT_TRUE(Flag("am"));
    EXPECT_FALSE(Flag("hc"));
  }));
  ASSERT_TRUE(WithTerminalType("xterm-256color", fd_, [] {
    EXPECT_EQ(Num("colors"), 256);
    EXPECT_EQ(plat::terminal::Filled(*Cap("cup"), 4, 9), "\033[5;10H");
  }));
}

// An unknown type runs nothing; a type taken for a while gives the one before back.
TEST_F(Terminfo, ATypeIsCurrentOnlyWhileInUse) {
  int ran = 0;
  EXPECT_FALSE(WithTerminalType("no-such-terminal-type", fd_, [&] { ++ran; }));
  EXPECT_EQ(ran, 0);
  ASSERT_TRUE(WithTerminalType("xterm-256color", fd_, [&] {
    EXPECT_TRUE(WithTerminalType("vt100", fd_, [&] { EXPECT_LT(Num("colors"), 0); }));
    EXPECT_FALSE(WithTerminalType("no-such-terminal-type", fd_, [&] { ++ran; }));
    EXPECT_EQ(Num("colors"), 256);
  }));
  EXPECT_EQ(ran, 0);
}

}  // namespace
