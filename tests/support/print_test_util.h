// Reading back what a job printed.
#pragma once
#include <string>
#include <vector>

// The printed lines, split at each CR LF; the bytes after the last CR LF (an
// unended line) come last when there are any.
inline std::vector<std::string> PrintedLines(const std::string& printed) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = printed.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(printed.substr(start, end - start));
    start = end + 2;
  }
  if (start < printed.size()) lines.push_back(printed.substr(start));
  return lines;
}
