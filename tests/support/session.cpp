/*
 * Gives a test a private working directory and a reset screen, then runs programs through
 * plat::RunSession from a chosen first one. The dir member is built before the ScriptedSession
 * body runs, so the directory is already current when the screen and environment are reset. The
 * screen readers query the shared plat::TheScreen(), so they show what the latest run left there.
 */
#include "tests/support/session.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "common/case_file_names.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace testing_support {

TempCaseDir::TempCaseDir() {
  RegisterCaseFileNames();
  previous_ = std::filesystem::current_path();
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            ("talvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    // create_directory returns false when the name already exists, and the loop then draws another
    // number; other failures throw.
    if (std::filesystem::create_directory(path_)) break;
  }
  std::filesystem::current_path(path_);
}

TempCaseDir::~TempCaseDir() {
  std::error_code ec;
  // Leaves the directory before deleting it; the error_code overloads keep these failures from
  // throwing out of the destructor.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

ScriptedSession::ScriptedSession() {
  ::setenv("TALVO_DATE", "12-21-2026", 1);
  ::unsetenv("TALVO_PRINTER");
  // What a previous test left on the machine: screen, text colours and position, mouse.
  plat::TheScreen().Clear();
  plat::TheScreen().SetCursor(false);
  SetColor(7, 0);
  Locate(1, 1);
  MouseReset();
  plat::SetLastAltLetter(0);
}

ScriptedSession::~ScriptedSession() = default;

plat::SessionResult ScriptedSession::Run(const std::string& first, const std::string& stopBefore) {
  plat::SessionOptions options;
  options.maxPrograms = 1000;  // a road that never waits for a key still ends
  options.recordRoad = true;
  // Commas on both sides make whole names match: TRAKT1 is not found in ",TRAKT14,".
  std::string list = "," + stopBefore + ",";
  options.allowSwitch = [list](const std::string& name) {
    return list.find("," + name + ",") == std::string::npos;
  };
  return plat::RunSession(first, options);
}

std::string ScriptedSession::Row(int row) const { return plat::TheScreen().RowUtf8(row); }

std::string ScriptedSession::Text(int row, int col, int len) const {
  return plat::TheScreen().Text(row, col, len);
}

int ScriptedSession::Attr(int row, int col) const { return plat::TheScreen().At(row, col).attr; }

}  // namespace testing_support
