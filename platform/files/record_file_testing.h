// What tests reach into the record files with; production never calls these.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_calls.h"

namespace plat {

struct RecordStore;

// A fresh store of the record files while it lives (no case-file names, no
// batch, nothing pending or held, no kept descriptor, no seam set), the one
// before it put back after: no test inherits another's state.
class FreshRecordStore {
 public:
  FreshRecordStore();
  ~FreshRecordStore();
  FreshRecordStore(const FreshRecordStore&) = delete;
  FreshRecordStore& operator=(const FreshRecordStore&) = delete;

 private:
  std::unique_ptr<RecordStore> store_;
  RecordStore* previous_;
};

// The six characters of each temporary name tried in turn (empty: random
// ones), so that a test can plant something at the name a commit will try.
void SetTempNameSource(std::function<std::string()> source);
// Called with each file's name just before its temporary file is renamed over
// it, so that a crash between two renames can be stood in for.
void SetBeforeRenameHook(std::function<void(const std::string& fileName)> hook);
// The calls used from now on, so that a test can record them or stop dead at
// any one; returns those they replace.
FileCalls SetFileCalls(const FileCalls& calls);
// The intent a commit writes for these renames (temporary name, file, the
// file's new bytes), so that a test can plant one.
struct PlantedRename {
  std::string temp, target, contents;
};
std::string IntentTextFor(const std::vector<PlantedRename>& renames);

}  // namespace plat
