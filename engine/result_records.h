// Loading and saving the engine's working values of the four result files.
// Every run reads and rewrites all four; the staging records carry the
// copies between files that the readers rely on: vmas1.dat slot 40 takes
// vmas3.dat's slot 40 as loaded, vmas3.dat slots 12-40 take vmas2.dat's as
// just written, and vmast.dat slots 15 and 27 both hold the estate tax due.
#pragma once
#include "engine/analysis_engine.h"

namespace engine {

class ResultRecords {
 public:
  explicit ResultRecords(int caseNumber) : caseNumber_(caseNumber) {}
  void LoadResultRecords(ResultValues& working);
  void SaveResultRecords(ResultValues& working);

 private:
  int caseNumber_;
  ValueRecord staging_;
  ValueRecord masterStaging_;
};

}  // namespace engine
