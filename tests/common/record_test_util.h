// Small helpers for the byte-layout tests of the shared records.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/files/record_file.h"

namespace record_test {

// The bytes at [offset, offset + n) as lower-case hex pairs separated by blanks.
inline std::string Hex(const plat::Bytes& b, size_t offset, size_t n) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", offset + i < b.size() ? b[offset + i] : 0);
    if (i) out += ' ';
    out += buf;
  }
  return out;
}

// Blank-padded text as the file holds it.
inline std::string Padded(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

inline std::string Raw(const plat::Bytes& b, size_t offset, size_t n) {
  return std::string(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + n));
}

inline void WriteRaw(const std::string& fileName, const std::string& contents) {
  plat::ReplaceFile(fileName, plat::Bytes(contents.begin(), contents.end()));
}

}  // namespace record_test
