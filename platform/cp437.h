// Code page 437: the character set of every screen cell and record text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The Unicode glyph of a code-page-437 byte; codes 0-31 and 127 map to their
// pictures, NUL to a blank, so no byte ever reaches a terminal as a control code.
char32_t Cp437ToUnicode(uint8_t code);

// The code-page-437 byte of a Unicode character, or -1 when there is none.
int UnicodeToCp437(char32_t ch);

// UTF-8 text of a string of code-page-437 bytes.
std::string Cp437ToUtf8(std::string_view cp437);

// Appends one character as UTF-8.
void AppendUtf8(std::string& out, char32_t ch);

// The well-formed UTF-8 sequence a lead byte begins: its length (0 where the
// byte begins none) and the range of its second byte, which rules out overlong
// forms, surrogates and anything past U+10FFFF; later bytes are 0x80 to 0xBF.
struct Utf8Form {
  int length = 0;
  int secondMin = 0x80, secondMax = 0xBF;
};
Utf8Form Utf8FormOf(uint8_t lead);

// Bytes from outside (a terminal type, a directory's name) as a message on the
// terminal shows them, as the screen shows texts: control codes as their
// code-page-437 pictures where the terminal takes UTF-8, else '?', and '?' for a
// byte that is not a character (and for the 8-bit control codes). The printer's
// texts are cleaned by printer.h's PrintableText.
std::string MessageText(std::string_view bytes, bool utf8);

}  // namespace plat
