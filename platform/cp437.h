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

}  // namespace plat
