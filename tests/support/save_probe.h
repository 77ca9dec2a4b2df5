// Watches the renames of the record files while it lives: the files renamed,
// in order, and how many temporary files stood ready at the first rename (all
// of them when the files were written as one save).
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/record_file.h"
#include "platform/files/record_file_testing.h"

namespace testing_support {

class SaveProbe {
 public:
  // also: called with each file's name before its rename.
  explicit SaveProbe(std::function<void(const std::string&)> also = {}) : also_(std::move(also)) {
    plat::SetBeforeRenameHook([this](const std::string& file) {
      if (renamed.empty())
        for (const auto& entry : std::filesystem::directory_iterator("."))
          readyAtFirstRename += plat::IsTempFileName(entry.path().filename().string()) ? 1 : 0;
      renamed.push_back(file);
      if (also_) also_(file);
    });
  }
  ~SaveProbe() { plat::SetBeforeRenameHook({}); }
  SaveProbe(const SaveProbe&) = delete;
  SaveProbe& operator=(const SaveProbe&) = delete;

  std::vector<std::string> renamed;
  size_t readyAtFirstRename = 0;

 private:
  std::function<void(const std::string&)> also_;
};

}  // namespace testing_support
