// Reading back what a job printed.
#pragma once
#include <string>
#include <string_view>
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

// The line of a page that holds its footer, counted from 1: the last line
// holding the marker; 0 when none does.
inline int FooterLine(const std::vector<std::string>& page, std::string_view marker) {
  for (size_t i = page.size(); i-- > 0;)
    if (page[i].find(marker) != std::string::npos) return static_cast<int>(i + 1);
  return 0;
}
