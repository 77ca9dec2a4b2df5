// The education report: the summary page, each child's school and analysis pages.
#include <functional>

#include "common/education_files.h"
#include "platform/files/record_file.h"
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// One child's row of the summary page. The four amounts stand in the order of its columns; a
// negative overShort is a shortage.
struct ChildLine {
  const char* name;
  const char* age;
  int32_t totalCost, overShort, lumpSumNow, yearlyDeposit;
};

// Runs TRAKT5 on up to three sources: the case options for the number of children, the summary
// record for the table and the amounts that close a shortage, and a record for each child for the
// school and analysis pages.
class EducationReport : public ViewerCase {
 protected:
  EducationReport() { viewer = "TRAKT5"; }
  void SetUp() override { ControlRecords(SUBJECT_EDUCATION); }
  // Writes the summary and the child count together, because the report takes the number of
  // children from the case options. It writes no child records; a test that looks at a child's own
  // figures adds them with WriteChild.
  void WriteChildren(std::initializer_list<ChildLine> children) {
    ChildrenSummaryRecord summary;
    int slot = 0;
    for (const ChildLine& c : children) {
      // Slots count from 1, so slot is raised before use and holds the number of children after
      // the loop; an empty list gives 0.
      ++slot;
      summary[SummaryField::childName(slot)] = c.name;
      summary[SummaryField::childAge(slot)] = c.age;
      summary[SummaryField::childTotalCost(slot)] = EducationNumberText(c.totalCost, 9);
      summary[SummaryField::childOverShort(slot)] = EducationNumberText(c.overShort, 9);
      summary[SummaryField::childLumpSumNow(slot)] = EducationNumberText(c.lumpSumNow, 9);
      summary[SummaryField::childYearlyDeposit(slot)] = EducationNumberText(c.yearlyDeposit, 9);
    }
    SaveEducationSummary(summary, true, slot, 1);
    SetChildCount(slot);
  }
  void SetChildCount(int count) {
    // The options are read, changed and written back, so that the names and other settings stay as
    // they were.
    CaseOptionsRecord o = ReadCaseOptionsRecord(1);
    o.educationChildCount = static_cast<int16_t>(count);
    WriteCaseOptionsRecord(o, 1);
  }
  // A child record as the education input saves it: texts by field number.
  static void WriteChild(int slot, std::initializer_list<std::pair<int, const char*>> fields) {
    // Starts from a new record, so a field left out of the list is not carried over from an
    // earlier call. To change single fields of a saved child, read its record first, as
    // AfterTaxRateTieRoundsUp does.
    ChildEducationRecord r;
    for (const auto& [k, text] : fields) r[k] = text;
    WriteChildRecord(slot, 1, r);
  }
  // The usual case: two children make 1 + 2 * 2 = 5 pages. Only Ann gets a child record here, so
  // Ben's two pages have no figures prepared for them.
  void WriteTwoChildren() {
    WriteChildren({{"Ann", "10", 40000, -5000, 3000, 400}, {"Ben", "5", 60000, 2000, 0, 0}});
    namespace F = ChildField;
    // Some texts have leading blanks and some do not, and the pages must read both: " 18" is shown
    // as 18 and "5.5" as 5.50%.
    WriteChild(1, {{F::schoolName, "State U"}, {F::schoolStartAge, " 18"}, {F::schoolYears, " 4"},
                   {F::schoolCostPerYear, " 9000"}, {F::schoolCostInflation, "5.5"},
                   {F::fundBalance, " 10000"}, {F::fundReturnRate, "8"}, {F::fundTaxRate, "28"},
                   {F::yearlyAddition, " 500"}, {F::yearsToYearlyAddition, " 2"},
                   {F::lumpSumAddition, " 1000"}, {F::yearsToLumpSum, " 3"},
                   {F::adjustedCost, " 40000"}, {F::totalAdjustedCost, " 40000"},
                   {F::fundAtSchoolStart, " 35000"}});
  }
};

// The same names stand in the net-worth test; the unnamed namespace keeps the two sets apart when
// both are linked into one program.
constexpr int kValueFg = 0, kValueBg = 3;  // black on cyan

TEST_F(EducationReport, SummaryPageOfTwoChildren) {
  WriteTwoChildren();
  ShowPage(1);
  // Children take every second row from row 9, with a rule between them. Two children therefore
  // put the totals on row 13 and the closing line on row 14. The totals are signed sums: -5000 +
  // 2000 = -3000.
  ExpectShown({
      {2, 50, "Education-Page 1 of 5 Pages  "},
      {5, 5, "    Education Funding Analysis for 2 Children" + std::string(24, ' ')},
      {6, 4, "\xBA               \xB3  Adjusted  \xB3  Projected  \xB3  Lump Sum   \xB3 or Yearly  "},
      {7, 5, "     Name      \xB3 Total Cost \xB3 Over/-Short \xB3 To Fund Now \xB3  Deposit   "},
      {8, 4, "\xCC" + std::string(15, '\xCD') + "\xD8" + std::string(12, '\xCD') + "\xD8"},
      {9, 5, " Ann           \xB3     40000  \xB3      -5000  \xB3       3000  \xB3      400   "},
      {10, 4, "\xC7" + std::string(15, '\xC4') + "\xC5" + std::string(12, '\xC4') + "\xC5"},
      {11, 5, " Ben           \xB3     60000  \xB3       2000  \xB3          0  \xB3        0   "},
      {12, 4, "\xCC" + std::string(15, '\xCD') + "\xD8"},
      {13, 5, " Totals:...... \xB3    100000  \xB3      -3000  \xB3       3000  \xB3      400   "},
      {14, 4, "\xCC" + std::string(15, '\xCD') + "\xCF" + std::string(12, '\xCD') + "\xCF"},
      {14, 61, "\xCF" + std::string(12, '\xCD')},
      {15, 20, " "},
      {23, 31, "(Page 1 of 5 Pages)"},
  });
  EXPECT_EQ(Fg(9, 27), kValueFg);
  EXPECT_EQ(Bg(13, 67), kValueBg);
  EXPECT_EQ(Bg(9, 7), 7);  // names in the screen colours
  EXPECT_EQ(Fg(5, 9), 7);  // heading white on blue
  EXPECT_EQ(Bg(5, 9), 1);
  EXPECT_EQ(Bg(2, 50), kValueBg);
}

// With one child the table closes under the child's row and has no totals row, hence the blank row
// 11. With none, the zero totals take row 9.
TEST_F(EducationReport, OneChildAndNoChildren) {
  WriteChildren({{"Cleo", "3", 1000, 0, 0, 0}});
  // One child makes three pages, so five PgDn also show that paging stops at the last one.
  s.script.Key(WIN_KEY_PGDN, 5);
  RunViewer();
  ExpectShown({{2, 50, "Education-Page 3 of 3 Pages"},
               {5, 5, "    Analysis Information on Child# 1 - Cleo         Current Age:  3  "}});
  ShowPage(1);
  ExpectShown({{5, 9, "Education Funding Analysis for 1 Child "},
                {9, 6, "Cleo          \xB3      1000  \xB3          0"},
                {10, 4, "\xCC" + std::string(15, '\xCD') + "\xCF"},
                {11, 5, std::string(69, ' ')}});

  // No children: the summary file is not read, one page of heads, lines and zero totals.
  SetChildCount(0);
  s.script.Key(WIN_KEY_PGDN, 2);
  RunViewer();
  // The title changes to the singular Page and is padded with blanks to its full width, while the
  // line at the foot keeps Pages.
  ExpectShown({{2, 50, "Education-Page 1 of 1 Page   "},
               {5, 9, "Education Funding Analysis for 0 Children"},
               {8, 4, "\xCC" + std::string(15, '\xCD') + "\xD8"},
               {9, 5, "               \xB3         0  \xB3          0  \xB3          0  \xB3        0   "},
               {10, 4, "\xCC" + std::string(15, '\xCD') + "\xCF"},
               {23, 31, "(Page 1 of 1 Pages)"}});
}

// Five children fill the box: the fifth stands on row 17, the totals on row 19, and the closing
// line falls on the box's own foot at row 20. The total cost is 1 + 2 + 3 + 4 + 5 = 15.
TEST_F(EducationReport, FiveChildrenReachTheFootOfTheBox) {
  WriteChildren({{"A", "1", 1, 0, 0, 0}, {"B", "2", 2, 0, 0, 0}, {"C", "3", 3, 0, 0, 0},
                 {"D", "4", 4, 0, 0, 0}, {"E", "5", 5, 0, 0, 0}});
  ShowPage(1);
  ExpectShown({{17, 6, "E            "},
               {18, 4, "\xCC" + std::string(15, '\xCD') + "\xD8"},
               {19, 6, "Totals:......"},
               {19, 23, "      15 "},
               {20, 4, "\xC8" + std::string(15, '\xCD') + "\xCF"},
               {20, 74, "\xCF"}});
  // The summary's joints do not stay on the child pages: the box's left edge and
  // its foot, with the scroll bar's joint, are whole again.
  for (int page : {2, 3, 11}) {
    ShowPage(page);
    const std::string what = "child page " + std::to_string(page);
    for (int row = 5; row <= 19; ++row) ExpectShown({{row, 4, "\xBA"}}, what);
    // The foot is a plain double line for 69 columns; its one joint, in column 74, belongs to the
    // scroll bar.
    ExpectShown({{20, 4, "\xC8" + std::string(69, '\xCD') + "\xCF\xCD\xBC"}}, what);
  }
}

TEST_F(EducationReport, SchoolPage) {
  WriteTwoChildren();
  ShowPage(2);
  ExpectShown({
      {2, 50, "Education-Page 2 of 5 Pages"},
      {5, 5, "    School Information on Child# 1 - Ann            Current Age:  10 "},
      {6, 6, "\xC9" + std::string(19, '\xCD') + "\xD1"},
      {7, 6, "\xBA                   \xB3G(4) Age\xB3G(5)#\xB3 G(6) Cost\xB3G(7) Cost\xB3 Adjusted \xBA"},
      {8, 6, "\xBA G(3) School Name  \xB3  Start \xB3Years\xB3 Per Year \xB3Inflation\xB3Total Cost\xBA"},
      {9, 6, "\xCC" + std::string(19, '\xCD') + "\xD8" + std::string(8, '\xCD') + "\xD8"},
      {9, 73, "\xB9"},
      {10, 6, "\xBA State U           \xB3   18   \xB3  4  \xB3    9000  \xB3  5.50%  \xB3   40000  \xBA"},
      {11, 6, "\xC8" + std::string(19, '\xCD') + "\xCF"},
  });
  EXPECT_EQ(Bg(10, 8), kValueBg);
  EXPECT_EQ(Bg(10, 66), kValueBg);

  // A cost per year above 16 bits is shown in full.
  WriteChild(1, {{ChildField::schoolCostPerYear, "45000"}, {ChildField::schoolCostInflation, "327.9"}});
  ShowPage(2);
  ExpectShown({{10, 42, "   45000 "}, {10, 53, "327.90% "}});
}

TEST_F(EducationReport, AnalysisPageWithAShortage) {
  WriteTwoChildren();
  ShowPage(3);
  // Ann is 10 and starts school at 18, which gives 8 years; additions begin after 2, leaving 6
  // years of adding. The rate is 8.00% less 28% tax, 5.76%. The fund of 10000 grows to 35000, so
  // 25000 is added or earned, and 35000 - 40000 leaves -5000. The 3000 and 400 that close the gap
  // come from the summary record.
  ExpectShown({
      {5, 9, "Analysis Information on Child# 1 - Ann          Current Age:  10 "},
      {6, 8, "\xDA" + std::string(62, '\xC4') + "\xBF"},
      {7, 12, "G(8)  Current Education Fund:....................   10000 "},
      {8, 12, "G(11) Start in  2 Years Add Yearly for  6 Years:.     500 "},
      {9, 12, "G(13) Lump-Sum Amount to Add in  3 Years:........    1000 "},
      {10, 12, "G(9) Rate of Return:...  8.00%  G(10) Tax Rate:.... 28.00%"},
      {11, 12, "Rate Applied to Education Fund & Calc Shortage:....  5.76%"},
      {13, 6, "Start School   Add+Earnings Begin Balance Disbursed Ending Balance"},
      {14, 6, std::string(14, '\xC4') + " " + std::string(12, '\xC4') + " " +
                  std::string(13, '\xC4') + " " + std::string(9, '\xC4') + " " +
                  std::string(14, '\xC4')},
      {15, 6, "in  8 Years:         25000         35000     40000          -5000 "},
      {17, 6, "Shortage: Add LumpSum Now:    3000  or Yearly:     400   ( 8 Years)"},
  });
  EXPECT_EQ(Bg(15, 30), kValueBg);
  EXPECT_EQ(Bg(17, 35), kValueBg);
  // Column 64 lies inside the brackets around the 8 years, so that number has the value colours as
  // well as the two amounts.
  EXPECT_EQ(Bg(17, 64), kValueBg);
  EXPECT_EQ(Bg(17, 6), 7);
}

// 8.5 % at a 33 % tax is 569.5 hundredths: the tie rounds up, as the input computed it.
TEST_F(EducationReport, AfterTaxRateTieRoundsUp) {
  WriteTwoChildren();
  namespace F = ChildField;
  // Reads Ann's record back and changes two fields, so the rest of the page keeps the figures of
  // WriteTwoChildren.
  ChildEducationRecord r = ReadChildRecord(1, 1);
  r[F::fundReturnRate] = "8.5";
  r[F::fundTaxRate] = "33";
  WriteChildRecord(1, 1, r);
  ShowPage(3);
  // 850 hundredths times 67 / 100 is 569.5. Cutting off the half, or a floating-point result
  // slightly below it, would show 5.69%.
  ExpectShown({{11, 12, "Rate Applied to Education Fund & Calc Shortage:....  5.70%"}});
}

// Checks singular and plural and the lines for additions that are not planned. In the first case
// 12 - 10 gives 2 years to school, less 1 year before the first addition, so 1 year of adding. The
// shorter word Year is made up with a blank or one more dot, which keeps the amounts in their
// column.
TEST_F(EducationReport, AnalysisPageWordingByTheYears) {
  namespace F = ChildField;
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, const char*>> fields;
    std::initializer_list<Shown> shown;
  } cases[] = {
      {"one year to the first addition, one year of adding, one year to the lump sum",
       {{F::schoolStartAge, "12"}, {F::yearlyAddition, "300"}, {F::yearsToYearlyAddition, "1"},
        {F::lumpSumAddition, "50"}, {F::yearsToLumpSum, "1"}, {F::adjustedCost, "900"},
        {F::fundAtSchoolStart, "100"}},
       {{8, 12, "G(11) Start in  1 Year  Add Yearly for  1 Year:..     300 "},
        {9, 12, "G(13) Lump-Sum Amount to Add in  1 Year:.........      50 "},
        {15, 6, "in  2 Years:"},
        {17, 62, " ( 2 Years)"}}},
      {"school next year",
       {{F::schoolStartAge, "11"}, {F::adjustedCost, "900"}, {F::fundAtSchoolStart, "100"}},
       {{8, 12, "G(11) Indicated Not Planning to Add Yearly to This Account"},
        {9, 12, "G(13) Indicated Not Planning to Add a Lump Sum to Account "},
        {17, 62, " ( 1 Year) "}}},
      {"exactly funded",
       {{F::schoolStartAge, "18"}, {F::adjustedCost, "900"}, {F::fundAtSchoolStart, "900"}},
       {{15, 63, "       0 "},
        {17, 6, " Funding Indicated to Be Adequate - Monitor Situation Periodically "}}},
  };
  for (const Case& c : cases) {
    // The summary reports a shortage of 800 in every case. The last case has a fund equal to its
    // cost, 900 - 900 = 0, and must still be called adequate, so both the ending balance and the
    // wording have to follow the child record and not the summary.
    WriteChildren({{"Ann", "10", 900, -800, 700, 600}});
    WriteChild(1, c.fields);
    ShowPage(3);
    ExpectShown(c.shown, c.name);
  }
}

TEST_F(EducationReport, PageCounterOfElevenPagesLeavesNothingBehind) {
  WriteChildren({{"A", "1", 1, 0, 0, 0}, {"B", "2", 2, 0, 0, 0}, {"C", "3", 3, 0, 0, 0},
                 {"D", "4", 4, 0, 0, 0}, {"E", "5", 5, 0, 0, 0}});
  // Goes to page 10 and back to 9. The shorter number makes the title and the foot line one
  // character shorter, so each needs a trailing blank to wipe out the last character of the text
  // before. Page 9 is 2 * 4 + 1, the analysis of child 4.
  s.script.Key(WIN_KEY_PGDN, 9).Key(WIN_KEY_PGUP);
  RunViewer();
  ExpectShown({{2, 50, "Education-Page 9 of 11 Pages "},
               {5, 9, "Analysis Information on Child# 4 - D"},
               {23, 31, "(Page 9 of 11 Pages) "}});
}

TEST_F(EducationReport, LeavingWritesNoRecord) {
  WriteTwoChildren();
  // Raw bytes are taken before the run. Unlike the net-worth report, this one must leave even the
  // action code of the hand-over as it was.
  const plat::Bytes handOver = plat::ReadRecord(kHandOverFile, 1, kControlRecordLength);
  const plat::Bytes options = plat::ReadRecord(kCaseOptionsFile, 1, kControlRecordLength);
  // Goes to page 2, back to page 1 with a click on the up arrow, and leaves with Enter, so paging
  // is covered by the comparison too.
  s.script.Key(WIN_KEY_PGDN).Click(5, 74).Key(WIN_KEY_ENTER);
  plat::SessionResult r = RunViewer();
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(plat::ReadRecord(kHandOverFile, 1, kControlRecordLength), handOver);
  EXPECT_EQ(plat::ReadRecord(kCaseOptionsFile, 1, kControlRecordLength), options);
  ExpectShown({{2, 50, "Return to Summary/Mgmt Menu"}, {22, 4, "|  WAIT  |"}});
}

TEST_F(EducationReport, MonochromeDisplay) {
  WriteTwoChildren();
  // Must be set before ShowPage, which runs the viewer. The cyan used for values on a colour
  // screen gives way here to black, white and their reverse.
  s.script.displayType = 1;
  ShowPage(1);
  EXPECT_EQ(Fg(22, 11), 7);  // the prompt white on black
  EXPECT_EQ(Bg(22, 11), 0);
  EXPECT_EQ(Fg(2, 50), 0);  // the title black on white
  EXPECT_EQ(Bg(2, 50), 7);
}

TEST_F(EducationReport, RoadFromTheSummaryAndBack) {
  WriteTwoChildren();
  // Replaces the hand-over that SetUp wrote for the viewer, because this run begins in the main
  // program.
  WriteHandOverRecord(testing_support::InstalledHandOver());
  // Read after WriteTwoChildren and changed in place, so the count of two children is kept; a new
  // record would lose it.
  CaseOptionsRecord o = ReadCaseOptionsRecord(1);
  o.bypassOption = BYPASS_NONE;
  o.analysisType = ANALYSIS_US;
  WriteCaseOptionsRecord(o, 1);
  // [Education Funding] is the eighth button; "View Report Data Details" the first entry of its menu.
  s.script.Key(WIN_KEY_TAB, 7).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_PGDN);
  plat::SessionResult r = s.Run("VTALVO");
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT5"})) << r.message;
  // State U on page 2 shows that the report started from the menu also reads the child's own
  // record.
  ExpectShown({{2, 50, "Education-Page 2 of 5 Pages"}, {10, 8, "State U"}});
  // Back: the main program keeps the button current.
  s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
  r = s.Run("VTALVO");
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT5", "VTALVO"})) << r.message;
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Education-Page"), std::string::npos) << screen;
}

}  // namespace
}  // namespace viewer_test
