// Children as the education input leaves them, for tests that start from a
// case with children already saved.
#pragma once
#include <string>
#include <vector>

#include "common/education_files.h"
#include "input/education/education_funding.h"
#include "platform/convert.h"
#include "platform/session/script_backend.h"

namespace input_test {

// The worked child of the funding calculation: 718 to pay, 260 in the fund.
inline ChildWorkingTexts WorkedChild(const std::string& name, const std::string& cost = "100") {
  ChildWorkingTexts t;
  t.name = name;
  t.age = "6";
  t.schoolName = "State U";
  t.startAge = "18";
  t.years = "4";
  t.cost = cost;
  t.costIncrease = "5";
  t.fund = {"50", "8", "28", "10", "2", "20", "5"};
  return t;
}

// Children as an earlier saving run leaves them: records, summary and totals
// (the child count in the case options is the caller's).
inline void StoreChildren(const std::vector<ChildWorkingTexts>& children) {
  ChildrenSummaryRecord summary;
  for (int s = 1; s <= static_cast<int>(children.size()); ++s) {
    const ChildWorkingTexts& t = children[static_cast<size_t>(s - 1)];
    EducationFunding f = ComputeEducationFunding(t);
    WriteChildRecord(s, 1, ChildRecordFromTexts(t, f));
    summary[SummaryField::childName(s)] = t.name;
    summary[SummaryField::childAge(s)] = t.age;
    summary[SummaryField::childYears(s)] = EducationNumberText(plat::WholeFromText(t.years), 9);
    SetSummaryResults(summary, s, f);
  }
  SaveEducationSummary(summary, true, static_cast<int>(children.size()), 1);
}

// The worked child typed through both pages, each field typed over, then Enter.
inline void TypeWorkedChild(plat::ScriptBackend& keys, const std::string& name) {
  keys.Type(name).Key(WIN_KEY_ENTER);
  for (const char* text : {"6", "State U", "18", "4", "100", "5", "50", "8", "28", "10", "2", "20", "5"})
    keys.Type(text).Key(WIN_KEY_ENTER);
}

}  // namespace input_test
