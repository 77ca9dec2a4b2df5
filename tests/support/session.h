// Test harness: a fresh case directory and a script back-end per test.
#pragma once
#include <filesystem>
#include <string>

#include "platform/files/record_file_testing.h"
#include "platform/session/runner.h"
#include "platform/session/script_backend.h"

namespace testing_support {

// Makes a new empty directory the current directory for the test's life, with
// a fresh store of the record files that knows the case's file names.
class TempCaseDir {
 public:
  TempCaseDir();
  ~TempCaseDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  plat::FreshRecordStore store_;
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A case directory, a script back-end, a fixed date and a cleared screen.
struct ScriptedSession {
  ScriptedSession();
  ~ScriptedSession();
  TempCaseDir dir;
  plat::ScriptBackend script;
  // Runs the programs from the named one; stops before starting any program in stopBefore
  // (a comma-separated list of names, "" for none).
  plat::SessionResult Run(const std::string& first, const std::string& stopBefore = "");
  std::string Row(int row) const;  // UTF-8 text of a screen row
  std::string Text(int row, int col, int len) const;  // code-page-437 bytes
  int Attr(int row, int col) const;
};

}  // namespace testing_support
