// Every file a case holds, for the record files to know which names are the
// case's own: the only ones written, and the only ones whose temporary files a
// start clears (any other name in the directory is the user's).
#pragma once
#include <string>
#include <vector>

inline constexpr const char* kCaseControlFile = "vcse1.ctr";

const std::vector<std::string>& CaseFileNames();
// Gives the record files the names (main and the test harness, before a session).
void RegisterCaseFileNames();
