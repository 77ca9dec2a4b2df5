// Save This Case, Edit Case Name/Memo and Edit Your Name: what they store in
// the case header and what they leave alone.
#include "platform/files/record_file.h"
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

// The tests compare what a run leaves on disk with a header whose fields all hold known values, so
// a stray write to a field the action does not own shows up.
class CaseActionTest : public MainProgramTest {
 protected:
  void SetUp() override {
    WriteControl(Installed());
    header.caseName = "Old Name";
    header.caseMemo = "old memo";
    header.lastAccessDate = "01-02-2020";
    header.newCaseFlag = " 0";
    header.spareCaseText = "spare";
    header.personalDate = "03-04-1990";
    header.spouseFirstName = "Sue";
    WriteHeader(header);
  }
  // The hand-over file is not written by a case action.
  void ExpectControlRecordsUntouched() {
    // The hand-over must still ask for no action and no printing, or the next program would find a
    // request the user never made.
    EXPECT_EQ(SavedHandOver().actionCode, ACTION_NONE);
    EXPECT_EQ(SavedHandOver().printChoice, PRINT_NONE);
  }
  // Holds what SetUp wrote. A test that changes it must write it again before the run.
  CaseHeaderRecord header;
};

TEST_F(CaseActionTest, SaveThisCaseStampsTheDateOnly) {
  script.Alt('c').Key('s');
  RunMain();
  EXPECT_EQ(script.sleepsMs, (std::vector<int>{2000, 1000}));
  CaseHeaderRecord saved = SavedHeader();
  // Copying the whole header and changing one field makes the comparison fail if saving alters
  // anything else.
  CaseHeaderRecord expected = header;
  expected.lastAccessDate = "12-21-2026";
  EXPECT_EQ(saved, expected);
  ExpectControlRecordsUntouched();
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(5, 14, 49), "US-Analysis Summary-Last Access/Saved: 12-21-2026");
}

TEST_F(CaseActionTest, EditCaseNameAndMemoStoresBoth) {
  script.Alt('c').Key('e').Type("New Name").Key(WIN_KEY_ENTER).Type("new memo").Key(WIN_KEY_ENTER);
  RunMain();
  CaseHeaderRecord saved = SavedHeader();
  EXPECT_EQ(saved.caseName, "New Name");
  EXPECT_EQ(saved.caseMemo, "new memo");
  EXPECT_EQ(saved.newCaseFlag, " 0");
  EXPECT_EQ(saved.lastAccessDate, "12-21-2026");
  EXPECT_EQ(saved.spouseFirstName, "Sue");
  // Column 13 holds the opening bracket during the edit, so the blank after the colon also shows
  // that the field's frame is gone.
  EXPECT_EQ(Text(3, 12, 12), ": New Name  ");
  EXPECT_EQ(Text(3, 53, 8), "new memo");
  ExpectControlRecordsUntouched();
}

TEST_F(CaseActionTest, EditCaseNameScreenShowsTheFieldsOverTheCaseLine) {
  script.Alt('c').Key('e');
  RunMain();
  EXPECT_EQ(Text(3, 13, 1), "[");
  EXPECT_EQ(Text(3, 14, 8), "Old Name");
  EXPECT_EQ(Fg(3, 14), 15);
  EXPECT_EQ(Bg(3, 14), 1);
  // The brackets at columns 13 and 45 enclose 31 columns, one more than the 30 characters a name
  // may have.
  EXPECT_EQ(Text(3, 45, 1), "]");
  EXPECT_EQ(Text(3, 53, 8), "old memo");
  EXPECT_EQ(Text(5, 65, 12), "[Esc=Cancel]");
  EXPECT_EQ(Text(23, 6, 65),
            "Enter/Edit Master Case Name (Up to 30 Charactors) Used in Reports");
  EXPECT_NE(Row(22).find("Enter Data (Use Arrows/Ins to Edit)-Then Enter(Return)=Select"),
            std::string::npos);
}

TEST_F(CaseActionTest, ANewCaseStartsWithEmptyFields) {
  // The old name and memo stay in the record, so the blank fields come from this flag and not from
  // missing data.
  header.newCaseFlag = " 1";
  WriteHeader(header);
  script.Alt('c').Key('e');
  RunMain();
  EXPECT_EQ(Text(3, 14, 31), std::string(31, ' '));
  EXPECT_EQ(Text(3, 53, 21), std::string(21, ' '));
}

TEST_F(CaseActionTest, EscInTheMemoKeepsTheStoredName) {
  // The second pass starts from the file the first one left, which works only because cancelling
  // writes nothing, not even the access date. The click at column 66 falls inside the [Esc=Cancel]
  // text that starts at column 65.
  for (bool click : {false, true}) {
    script.Alt('c').Key('e').Type("Changed").Key(WIN_KEY_ENTER);
    if (click)
      script.Click(5, 66);
    else
      script.Key(WIN_KEY_ESC);
    RunMain();
    EXPECT_EQ(SavedHeader(), header);
    EXPECT_EQ(Text(3, 12, 10), ": Old Name");
    EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  }
}

TEST_F(CaseActionTest, ANameLongerThanItsFieldIsRefused) {
  // The field takes 30 of the 35 letters and beeps for each of the other 5. The second Enter
  // accepts the memo unchanged, without which nothing would be stored.
  script.Alt('c').Key('e').Type(std::string(35, 'N')).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  RunMain();
  EXPECT_EQ(script.beeps, 5);
  EXPECT_EQ(SavedHeader().caseName, std::string(30, 'N'));
}

TEST_F(CaseActionTest, EditYourNameStoresTheFirstNameAndShowsIt) {
  script.Alt('c').Key('y');
  RunMain();
  EXPECT_EQ(Text(10, 51, 8), "Yourself");  // no names set yet
  EXPECT_EQ(Text(10, 50, 1), "[");
  EXPECT_EQ(Text(10, 62, 1), "]");

  // "Ann" is shorter than "Yourself", so the stored name shows that typing replaces the default
  // text instead of overwriting its first letters.
  script.Alt('c').Key('y').Type("Ann").Key(WIN_KEY_ENTER);
  RunMain();
  EXPECT_EQ(SavedHeader().yourFirstName, "Ann");
  EXPECT_EQ(SavedHeader().namesSetFlag, " 1");
  EXPECT_EQ(SavedHeader().caseName, "Old Name");
  EXPECT_EQ(Text(10, 50, 11), " Ann       ");
}

TEST_F(CaseActionTest, AnEmptyFirstNameIsStoredAsBlanks) {
  script.Alt('c').Key('y').Key(WIN_KEY_BACKSPACE, 8).Key(WIN_KEY_ENTER);
  script.Alt('x').Key('x');
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kEnded) << Where(r);
  // The parsed header returns names without their padding, so the raw bytes are read to see that
  // all ten positions hold spaces.
  plat::Bytes raw = plat::ReadRecord(kCaseHeaderFile, 1, kCaseHeaderRecordLength);
  EXPECT_EQ(plat::GetRaw(raw, 102, 10), std::string(10, ' '));
  EXPECT_EQ(plat::GetRaw(raw, 122, 2), " 1");
  // The report name follows the blank name, not "Yourself".
  plat::Bytes options = plat::ReadRecord(kCaseOptionsFile, 1, kControlRecordLength);
  EXPECT_EQ(plat::GetRaw(options, 40, 10), std::string(10, ' '));
  EXPECT_EQ(plat::GetRaw(options, 50, 10), "Sue       ");
}

}  // namespace
}  // namespace main_test
