#include <gtest/gtest.h>

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/kit/keys.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_input.h"

namespace {

using plat::InputEvent;
using plat::terminal::MapKey;

TEST(TerminalKeys, WhatTheTerminalSendsBecomesTheKitsCodes) {
  struct {
    // Tells a curses KEY_ constant from a character, as the same number can be either.
    bool isKeyCode;
    unsigned code;
    int key;
  } cases[] = {
      {false, '\r', WIN_KEY_ENTER},     {false, '\n', WIN_KEY_ENTER},  {true, KEY_ENTER, WIN_KEY_ENTER},
      {false, 0x1B, WIN_KEY_ESC},       {false, '\t', WIN_KEY_TAB},    {true, KEY_BTAB, WIN_KEY_BACKTAB},
      {true, KEY_UP, WIN_KEY_UP},       {true, KEY_DOWN, WIN_KEY_DOWN}, {true, KEY_LEFT, WIN_KEY_LEFT},
      {true, KEY_RIGHT, WIN_KEY_RIGHT}, {true, KEY_PPAGE, WIN_KEY_PGUP}, {true, KEY_NPAGE, WIN_KEY_PGDN},
      {true, KEY_HOME, WIN_KEY_HOME},   {true, KEY_END, WIN_KEY_END},  {true, KEY_IC, WIN_KEY_INS},
      {true, KEY_DC, WIN_KEY_DEL},      {true, KEY_F(1), WIN_KEY_F1},  {true, KEY_F(5), WIN_KEY_F5},
      {true, KEY_F(9), WIN_KEY_F9},     {true, KEY_F(10), WIN_KEY_F10},
      {true, KEY_BACKSPACE, WIN_KEY_BACKSPACE},                      {false, 0x7F, WIN_KEY_BACKSPACE},
      {false, 0x08, WIN_KEY_CTRL_H},    {false, 'a', 'a'},             {false, ' ', ' '},
      {false, U'é', 130},               {false, U'░', 176},            {false, U'½', 171},
  };
  // Characters beyond ASCII come in as Unicode and leave as code page 437 bytes: é becomes 130 and
  // ½ becomes 171.
  for (const auto& c : cases) {
    InputEvent ev = MapKey(c.isKeyCode, c.code, false);
    EXPECT_EQ(ev.kind, InputEvent::kKey) << c.code;
    EXPECT_EQ(ev.key, c.key) << c.code;
  }
  // Where the terminal's erase key is Ctrl+H, it is Backspace.
  EXPECT_EQ(MapKey(false, 0x08, true).key, WIN_KEY_BACKSPACE);
}

TEST(TerminalKeys, KeysTheKitHasNoUseForAreDropped) {
  for (unsigned code : {0x01u, 0x1Au, 0x85u, unsigned(U'€'), unsigned(U'☺')}) {
    EXPECT_EQ(MapKey(false, code, false).kind, InputEvent::kNone) << code;
  }
  for (int code : {KEY_F(11), KEY_F(12), KEY_B2, KEY_RESIZE + 1000}) {
    EXPECT_EQ(MapKey(true, static_cast<unsigned>(code), false).kind, InputEvent::kNone) << code;
  }
}

TEST(TerminalKeys, EscDelayIsTakenFromTheEnvironmentAsNcursesTakesIt) {
  struct {
    const char* setting;
    int ms;
  } cases[] = {{nullptr, 25}, {"", 25}, {"0", 0}, {"1000", 1000}, {"250", 250},
               {"abc", 25}, {"10ms", 25}, {"-5", 25}, {"99999999999999999999", 25}};
  for (const auto& c : cases) EXPECT_EQ(plat::terminal::EscapeDelay(c.setting), c.ms) << c.setting;
}

// The character set the keys (and the screen) are taken in: the locale's, and
// UTF-8 where no locale is named at all.
TEST(TerminalLocale, UnnamedIsUtf8NamedIsTheLocales) {
  struct {
    const char* lang;
    const char* lcAll;
    bool utf8;
  } cases[] = {{nullptr, nullptr, true}, {"", "", true},       {"C", nullptr, false},
               {nullptr, "C", false},    {"C.UTF-8", nullptr, true}, {"POSIX", "", false}};
  std::vector<std::pair<const char*, std::string>> saved;
  for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE"})
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
  for (const auto& c : cases) {
    for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE"}) ::unsetenv(name);
    if (c.lang != nullptr) ::setenv("LANG", c.lang, 1);
    if (c.lcAll != nullptr) ::setenv("LC_ALL", c.lcAll, 1);
    EXPECT_EQ(plat::SetUpTerminalLocale(), c.utf8) << (c.lang ? c.lang : "-") << " " << (c.lcAll ? c.lcAll : "-");
  }
  for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE"}) ::unsetenv(name);
  for (const auto& [name, value] : saved) ::setenv(name, value.c_str(), 1);
  std::setlocale(LC_CTYPE, "C");
}

// The decoder on a real ncurses screen of a given terminal type whose input is
// a pipe: bytes as a terminal sends them in, kit events out.
class PipedTerminal {
 public:
  explicit PipedTerminal(const char* type, bool utf8 = true) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    in_ = ::fdopen(fds[0], "r");
    writeFd_ = fds[1];
    out_ = std::fopen("/dev/null", "w");
    screen_ = newterm(type, out_, in_);
    EXPECT_NE(screen_, nullptr) << type;
    set_term(screen_);
    raw();
    noecho();
    meta(stdscr, TRUE);  // all eight bits, as on a terminal
    decoder_.SetUp(false, utf8);
  }
  ~PipedTerminal() {
    endwin();
    delscreen(screen_);
    std::fclose(in_);
    std::fclose(out_);
    ::close(writeFd_);
  }
  // Everything the bytes decode to, one entry per event.
  std::string Events(const std::string& bytes) {
    EXPECT_EQ(::write(writeFd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::string shown;
    for (;;) {
      timeout(60);
      int got = getch();
      if (got == ERR) return shown;
      plat::terminal::Decoded d = decoder_.Decode(got);
      if (d.what == plat::terminal::Decoded::kSuspend) shown += "suspend;";
      if (d.what == plat::terminal::Decoded::kUnstorable) shown += "beep;";
      if (d.what != plat::terminal::Decoded::kEvent) continue;
      if (d.event.kind == InputEvent::kClick)
        shown += "click " + std::to_string(d.event.row) + " " + std::to_string(d.event.col) + ";";
      else if (d.event.key == WIN_KEY_ALT)
        shown += std::string("alt ") + static_cast<char>(d.event.altLetter) + ";";
      else
        shown += "key " + std::to_string(d.event.key) + ";";
    }
  }

 private:
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  int writeFd_ = -1;
  SCREEN* screen_ = nullptr;
  plat::terminal::InputDecoder decoder_;
};

std::string Key(int key) { return "key " + std::to_string(key) + ";"; }

struct DecodingCase {
  const char* type;
  std::string bytes;
  std::string events;
  bool utf8 = true;
};
void ExpectDecoded(const std::vector<DecodingCase>& cases) {
  for (const auto& c : cases) {
    PipedTerminal terminal(c.type, c.utf8);
    EXPECT_EQ(terminal.Events(c.bytes), c.events) << c.type << " " << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalDecoding, KeySequencesOfOtherTerminalsAreTheirKeys) {
  const std::string home = Key(WIN_KEY_HOME), end = Key(WIN_KEY_END);
  auto f = [](int n) { return Key(WinKeyF(n)); };
  ExpectDecoded({
      {"xterm-256color", "\033[1~", home},  {"xterm-256color", "\033[7~", home},
      {"xterm-256color", "\033OH", home},   {"xterm-256color", "\033[H", home},
      {"xterm-256color", "\033[4~", end},   {"xterm-256color", "\033[8~", end},
      {"xterm-256color", "\033OF", end},    {"xterm-256color", "\033[F", end},
      {"xterm-256color", "\033OP", f(1)},   {"xterm-256color", "\033OS", f(4)},
      {"xterm-256color", "\033[11~", f(1)}, {"xterm-256color", "\033[14~", f(4)},
      {"xterm-256color", "\033[A", Key(WIN_KEY_UP)}, {"xterm-256color", "\033[6~", Key(WIN_KEY_PGDN)},
      // Keys ncurses knows that the kit has no use for: Ctrl+Home, F12.
      {"xterm-256color", "\033[1;5H", ""},  {"xterm-256color", "\033[24~", ""},
      {"xterm-256color", "\033f", "alt f;"}, {"xterm-256color", "\033O", "alt o;"},
      {"xterm-256color", "\033", Key(27)},  {"xterm-256color", "\033[", Key(27) + Key(91)},
  });
}

// Where the terminal's suspend key is Ctrl+Z, ncurses hands it over as a key of its own.
TEST(TerminalDecoding, CtrlZSuspendsOnEveryTerminal) {
  ExpectDecoded({
      {"xterm-256color", "\032", "suspend;"}, {"linux", "\032", "suspend;"},
      {"putty", "\032", "suspend;"},          {"cygwin", "\032", "suspend;"},
  });
}

// Sequences no terminfo entry lists (bracketed paste, a device report, keys with
// modifiers ncurses has no name for) are dropped whole: none of their bytes is typed.
TEST(TerminalDecoding, SequencesOfKeysNcursesDoesNotKnowAreDroppedWhole) {
  ExpectDecoded({
      {"xterm-256color", "\033[200~ab\033[201~", Key('a') + Key('b')},
      {"xterm-256color", "\033[?1;2cz", Key('z')},
      {"xterm-256color", "\033[99;9Xz", Key('z')},
      {"xterm-256color", "\033[1;2;3;4;5;6;7;8~z", Key('z')},
      {"xterm-256color", "\033Oxz", Key('z')},
      {"vt100", "\033[200~z", Key('z')},
  });
}

// Backspace is 0x7F or, where the entry says the key sends it, Ctrl+H; elsewhere
// Ctrl+H is the hot key.
TEST(TerminalDecoding, CtrlHIsBackspaceWhereTheEntrySaysTheKeySendsIt) {
  ExpectDecoded({
      {"xterm-256color", "\010\177", Key(WIN_KEY_CTRL_H) + Key(WIN_KEY_BACKSPACE)},
      {"vt100", "\010\177", Key(WIN_KEY_BACKSPACE) + Key(WIN_KEY_BACKSPACE)},
      {"linux", "\010\177", Key(WIN_KEY_CTRL_H) + Key(WIN_KEY_BACKSPACE)},
  });
}

TEST(TerminalDecoding, TheKeyboardIsSetUpWithTheEscDelayOfTheEnvironment) {
  ::setenv("ESCDELAY", "300", 1);
  {
    PipedTerminal terminal("xterm-256color");
    EXPECT_EQ(get_escdelay(), 300);
  }
  ::unsetenv("ESCDELAY");
  PipedTerminal terminal("xterm-256color");
  EXPECT_EQ(get_escdelay(), 25);
}

// A byte that is no character costs at most itself: the keys behind it arrive.
TEST(TerminalDecoding, BrokenBytesCostAtMostThemselves) {
  const std::string after = "\t\t\t\t\t\033x\r";
  const std::string keys = Key(WIN_KEY_TAB) + Key(WIN_KEY_TAB) + Key(WIN_KEY_TAB) + Key(WIN_KEY_TAB) +
                           Key(WIN_KEY_TAB) + "alt x;" + Key(WIN_KEY_ENTER);
  const char* x = "xterm-256color";
  ExpectDecoded({
      {x, "\xE9" + after, "beep;" + keys},                  // Latin-1 é
      {x, "\xA9" + after, "beep;" + keys},                  // a continuation byte alone
      {x, "\xC3" + after, "beep;" + keys},                  // a lead cut short
      {x, "\xE2\x94" + after, "beep;" + keys},
      {x, "\xF0\x9F\x98" + after, "beep;" + keys},
      {x, "\xC3\xC3\xA9" + after, "beep;" + Key(130) + keys},  // a lead cut short by another
      {x, "\xC3\033[A", "beep;" + Key(WIN_KEY_UP)},
      {x, "\xC0\xAF" + after, "beep;beep;" + keys},        // overlong forms
      {x, "\xE0\x80\xAF" + after, "beep;beep;beep;" + keys},
      {x, "\xED\xA0\x80" + after, "beep;beep;beep;" + keys},  // a surrogate
      {x, "\xF4\x90\x80\x80" + after, "beep;beep;beep;beep;" + keys},  // past U+10FFFF
      {x, "\xFF\xFE" + after, "beep;beep;" + keys},
      // Characters: é, ░ and ½ have code-page-437 codes, € none.
      {x, "\xC3\xA9\xE2\x96\x91\xC2\xBD" + after, Key(130) + Key(176) + Key(171) + keys},
      {x, "\xE2\x82\xAC" + after, "beep;" + keys},
      // Without UTF-8 a byte is a character of the locale's set, or nothing.
      {x, "\xC3\xA9" + after, "beep;beep;" + keys, false},
      {x, "a\xE9" + after, Key('a') + "beep;" + keys, false},
  });
}

TEST(TerminalDecoding, APressAndItsReleaseAreOneClickWhetherInOneReadOrTwo) {
  PipedTerminal t("xterm-256color");
  EXPECT_EQ(t.Events("\033[<0;7;5M\033[<0;7;5m"), "click 5 7;");
  EXPECT_EQ(t.Events("\033[<0;8;5M"), "click 5 8;");
  EXPECT_EQ(t.Events("\033[<0;8;5m"), "");
  EXPECT_EQ(t.Events("\033[<0;3;2M\033[<0;3;2m"), "click 2 3;");
  EXPECT_EQ(t.Events("\033[<0;90;30M\033[<0;90;30m"), "");  // outside the 80 x 25 screen
}

TEST(TerminalClicks, ALatchCountsEachPressOnce) {
  plat::terminal::ClickLatch latch;
  EXPECT_TRUE(latch.Take(BUTTON1_PRESSED));
  EXPECT_FALSE(latch.Take(BUTTON1_RELEASED));
  EXPECT_TRUE(latch.Take(BUTTON1_RELEASED));  // its press was not reported
  EXPECT_TRUE(latch.Take(BUTTON1_CLICKED));
  // Both bits together are one whole click and leave no press pending, so the lone release after
  // it counts again.
  EXPECT_TRUE(latch.Take(BUTTON1_PRESSED | BUTTON1_RELEASED));
  EXPECT_TRUE(latch.Take(BUTTON1_RELEASED));
  EXPECT_FALSE(latch.Take(BUTTON2_PRESSED));
}

}  // namespace
