// Seeded result records and a check that an analysis changed exactly the
// slots it owns.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/analysis_engine.h"

namespace engine_test {

enum class File { kMaster, kFile1, kFile2, kFile3 };

struct SlotValue {
  File file;
  int slot;
  int32_t value;
};

inline ValueRecord& Pick(engine::ResultValues& r, File f) {
  switch (f) {
    case File::kMaster: return r.master;
    case File::kFile1: return r.file1;
    case File::kFile2: return r.file2;
    default: return r.file3;
  }
}

inline const char* FileName(File f) {
  switch (f) {
    case File::kMaster: return "vmast.dat";
    case File::kFile1: return "vmas1.dat";
    case File::kFile2: return "vmas2.dat";
    default: return "vmas3.dat";
  }
}

// A distinct value in every slot: 1000 x (file number + 1) + slot.
inline engine::ResultValues SeededResults() {
  engine::ResultValues r;
  int f = 0;
  for (File file : {File::kMaster, File::kFile1, File::kFile2, File::kFile3}) {
    ++f;
    for (int k = 1; k <= 40; ++k) Pick(r, file)[k] = 1000 * f + k;
  }
  return r;
}

inline ValueRecord Inputs(std::initializer_list<int32_t> firstSlots) {
  ValueRecord in;
  int k = 1;
  for (int32_t v : firstSlots) in[k++] = v;
  return in;
}

// One subject's analysis over the seeded records.
inline engine::ResultValues AnalyseSeeded(int subject, const ValueRecord& in, int secondPersonExcluded = 0,
                                          int analysisType = 0) {
  engine::AnalysisEngine e;
  e.results = SeededResults();
  e.inputValues = in;
  e.secondPersonExcluded = secondPersonExcluded;
  e.analysisType = analysisType;
  EXPECT_TRUE(e.AnalyseSubject(subject));
  return e.results;
}

// Every slot of the four records equals the seed except the listed ones.
inline void ExpectOnlyChanged(engine::ResultValues actual, engine::ResultValues before,
                              const std::vector<SlotValue>& changes) {
  for (const SlotValue& c : changes) Pick(before, c.file)[c.slot] = c.value;
  for (File file : {File::kMaster, File::kFile1, File::kFile2, File::kFile3})
    for (int k = 1; k <= 40; ++k)
      EXPECT_EQ(Pick(actual, file)[k], Pick(before, file)[k]) << FileName(file) << " slot " << k;
}

}  // namespace engine_test
