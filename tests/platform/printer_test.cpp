// The printer destinations: what the default printer file may be, what only a
// named printer may be, and a destination that takes no data.
#include "platform/files/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PrinterTest : ::testing::Test {
  testing_support::ScriptedSession session;
  int reader = -1;
  std::thread closer;

  void SetUp() override { plat::SetPrinterStallTimeoutMs(300); }
  void TearDown() override {
    if (closer.joinable()) closer.join();
    if (reader >= 0) ::close(reader);
    PrinterDiscard();
    plat::SetPrinterStallTimeoutMs(0);
    ::unsetenv("TALVO_PRINTER");
  }
  // A FIFO with a reader that never reads.
  void StalledFifo(const std::string& name) {
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
  }
};

// Each destination: whether the printer is ready, whether a page goes out, and
// (for a refused one) that nothing outside the case took the page.
TEST_F(PrinterTest, DestinationsTheDefaultFileMayAndMayNotBe) {
  struct Case {
    const char* what;
    std::function<void(PrinterTest&)> make;
    bool ready;
    const char* reason;  // of the failed write; "" when the page goes out
  } cases[] = {
      {"a regular file", [](PrinterTest&) { std::ofstream("printer.txt") << "old\r\n"; }, true, ""},
      {"a link to a file", [](PrinterTest&) { fs::create_symlink("target.txt", "printer.txt"); },
       false, "printer.txt is a link"},
      {"a dangling link", [](PrinterTest&) { fs::create_symlink("made.txt", "printer.txt"); }, false,
       "printer.txt is a link"},
      {"a FIFO with a reader", [](PrinterTest& t) { t.StalledFifo("printer.txt"); }, false,
       "printer.txt is not a plain file"},
      {"a directory", [](PrinterTest&) { fs::create_directory("printer.txt"); }, false,
       "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    for (const char* f : {"printer.txt", "target.txt", "made.txt"}) fs::remove(f);
    std::ofstream("target.txt") << "shell start-up\n";
    SetUp();
    c.make(*this);
    EXPECT_EQ(SysPrinterStatus(1) == -1, c.ready);
    PrinterLine("the report");
    std::string reason;
    EXPECT_EQ(PrinterWrite(reason), *c.reason == '\0');
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(FileText("target.txt"), "shell start-up\n");
    EXPECT_FALSE(fs::exists("made.txt"));
    if (c.ready) {
      EXPECT_EQ(FileText("printer.txt"), "old\r\nthe report\r\n");
    }
  }
}

// A printer the user names may be a link, a device or a FIFO; a FIFO nobody reads is
// not ready at once, and one whose reader stalls or leaves fails the write within
// the stall time instead of freezing the session (or ending it by SIGPIPE).
TEST_F(PrinterTest, ANamedPrinterMayBeALinkOrAFifoAndNeverHangs) {
  {
    SCOPED_TRACE("a link to a file");
    std::ofstream("lpt1.txt") << "";
    fs::create_symlink("lpt1.txt", "lpt1");
    ::setenv("TALVO_PRINTER", "lpt1", 1);
    EXPECT_EQ(SysPrinterStatus(1), -1);
    PrinterLine("page");
    std::string reason;
    EXPECT_TRUE(PrinterWrite(reason)) << reason;
    EXPECT_EQ(FileText("lpt1.txt"), "page\r\n");
  }
  {
    SCOPED_TRACE("a FIFO without a reader");
    ASSERT_EQ(::mkfifo("idle", 0600), 0);
    ::setenv("TALVO_PRINTER", "idle", 1);
    const auto start = Clock::now();
    EXPECT_NE(SysPrinterStatus(1), -1);
    PrinterLine("page");
    std::string reason;
    EXPECT_FALSE(PrinterWrite(reason));
    EXPECT_EQ(reason, "No such device or address");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    PrinterDiscard();
  }
  const std::string big(1 << 20, 'x');
  {
    SCOPED_TRACE("a FIFO whose reader stalls");
    StalledFifo("stalled");
    ::setenv("TALVO_PRINTER", "stalled", 1);
    EXPECT_EQ(SysPrinterStatus(1), -1);
    PrinterSend(big);
    const auto start = Clock::now();
    std::string reason;
    EXPECT_FALSE(PrinterWrite(reason));
    EXPECT_EQ(reason, "the printer takes no data");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    PrinterDiscard();
    ::close(reader);
    reader = -1;
  }
  {
    SCOPED_TRACE("a FIFO whose reader leaves");
    StalledFifo("left");
    ::setenv("TALVO_PRINTER", "left", 1);
    closer = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::close(std::exchange(reader, -1));
    });
    PrinterSend(big);
    std::string reason;
    EXPECT_FALSE(PrinterWrite(reason));
    EXPECT_EQ(reason, "Broken pipe");
  }
}

// Texts lose their control bytes on the way to the printer; nothing else changes.
TEST(PrintableText, ControlBytesBecomeBlanks) {
  EXPECT_EQ(plat::PrintableText("Smith\x1b]2;x\x07 \x1b[31mFamily\x7f"), "Smith ]2;x   [31mFamily ");
  EXPECT_EQ(plat::PrintableText(std::string("a\0b\r\n\f\tc", 8)), "a b    c");
  EXPECT_EQ(plat::PrintableText("\xC4\xB3 caf\xE9 ~"), "\xC4\xB3 caf\xE9 ~");
}

}  // namespace
