/*
 * Gives today's date as ten characters: the backend's fixed date if well formed, else TALVO_DATE
 * if well formed, else the local clock.
 */
#include "platform/date.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "platform/session/backend.h"

namespace {
bool IsDateText(const std::string& s) {
  // The length is tested first, so every position read below exists; text that fails makes
  // TodayDate fall through to its next source.
  if (s.size() != 10 || s[2] != '-' || s[5] != '-') return false;
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  int month = (s[0] - '0') * 10 + (s[1] - '0');
  int day = (s[3] - '0') * 10 + (s[4] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}
}  // namespace

std::string TodayDate() {
  if (plat::HasBackend()) {
    std::string fixed = plat::TheBackend().FixedDate();
    if (IsDateText(fixed)) return fixed;
  }
  const char* env = std::getenv("TALVO_DATE");
  if (env != nullptr && IsDateText(env)) return env;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%m-%d-%Y", &local);
  return buf;
}
