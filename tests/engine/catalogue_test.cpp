// The catalogue run of TRAKT3: the six category files as the readers see
// them, byte for byte where the layout matters, and how the run ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/category_file.h"
#include "common/handover.h"
#include "platform/files/record_file.h"
#include "platform/kit/screen.h"
#include "tests/support/session.h"

namespace {

const char* const kFiles[] = {"vcat1.cat", "vcat2.cat", "vcat5.cat", "vcat6.cat", "vcat7.cat", "vcat9.cat"};

// The whole contents keyed by file name, so two runs can be compared with one equality test.
std::map<std::string, plat::Bytes> ReadAll() {
  std::map<std::string, plat::Bytes> all;
  for (const char* f : kFiles) all[f] = plat::ReadWholeFile(f);
  return all;
}

// The code the item tables give row `row` of a file: "", or letters and number as "D(7)", "I(3)S".
std::string ExpectedItem(const std::string& file, int row) {
  auto item = [](const char* letters, int n, bool second = false) {
    return std::string(letters) + "(" + std::to_string(n) + ")" + (second ? "S" : "");
  };
  // Row 13 of vcat1.cat is C(10), as 13 - 3 = 10; rows 20 to 40 have no item.
  if (file == "vcat1.cat") {
    if (row <= 3) return item("B", row);
    if (row <= 15) return item("C", row - 3);
    if (row <= 19) return item("F", row - 15);
    return "";
  }
  // From row 16 on, vcat5.cat carries the same item numbers as vcat2.cat, so the row is used
  // unshifted: 16 gives D(16) and 19 gives E(1).
  if (file == "vcat2.cat" || (file == "vcat5.cat" && row >= 16)) {
    if (row <= 18) return item("D", row);
    if (row <= 24) return item("E", row - 18);
    return "";
  }
  if (file == "vcat5.cat") return item("G", row - 1);
  // The carried rows must be caught before the rules below, or row 21 of vcat7.cat would be taken
  // for I(11)S. An H item keeps its row number in all three files: row 30 is H(30).
  if (file == "vcat6.cat" || (file == "vcat7.cat" && row >= 21) || (file == "vcat9.cat" && row >= 30))
    return row <= 37 ? item("H", row) : "";
  // Rows 19 and 20 of vcat9.cat are I(9)S and I(10)S, the same rows as in vcat7.cat.
  if (file == "vcat7.cat" || (file == "vcat9.cat" && (row == 19 || row == 20)))
    return row <= 10 ? item("I", row) : item("I", row - 10, true);
  // Only vcat9.cat gets this far: rows 1 to 9 are J(1) to J(9), 10 to 18 the same with S, and 21
  // to 29 are ES(1) to ES(9).
  if (row <= 9) return item("J", row);
  if (row <= 18) return item("J", row - 9, true);
  return item("ES", row - 20);
}

class CatalogueRun : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
};

// With no hand-over written, the run visits TRAKT3 alone, ends there and leaves its notice in
// columns 7 to 15 of row 22.
TEST_F(CatalogueRun, StartedByHandWritesTheSixFilesAndShowsReady) {
  plat::SessionResult result = session.Run("TRAKT3");
  EXPECT_EQ(result.how, plat::SessionResult::kEnded);
  EXPECT_EQ(result.road, std::vector<std::string>{"TRAKT3"});
  EXPECT_EQ(session.Text(22, 7, 9), "| Ready |");
  EXPECT_EQ(session.Attr(22, 7), plat::MakeAttr(7, 1));
  EXPECT_EQ(session.Attr(22, 15), plat::MakeAttr(7, 1));
  EXPECT_EQ(session.Text(22, 1, 6), "      ");
  for (const char* f : kFiles) EXPECT_EQ(plat::ReadWholeFile(f).size(), 1664u) << f;
  // A catalogue run reads nothing but the control records.
  for (const char* f : {"vmast.dat", "vmas1.dat", "vmas2.dat", "vmas3.dat", "vmod1.dat", "vmod5.dat"})
    EXPECT_FALSE(std::filesystem::exists(f)) << f;

  auto first = ReadAll();
  EXPECT_EQ(session.Run("TRAKT3").how, plat::SessionResult::kEnded);
  EXPECT_EQ(ReadAll(), first) << "a second run must give the same bytes";
}

TEST_F(CatalogueRun, EveryRowHasTheCodeOfItsItemTable) {
  session.Run("TRAKT3");
  for (const char* f : kFiles) {
    CategoryRecord record = LoadCategoryFile(f);
    for (int row = 1; row <= 40; ++row) {
      SCOPED_TRACE(std::string(f) + " row " + std::to_string(row));
      std::string item = ExpectedItem(f, row);
      const std::string& code = record.Code(row);
      const std::string& caption = record.Caption(row);
      ASSERT_EQ(code.size(), 9u);
      ASSERT_EQ(caption.size(), 30u);
      // Rows without an item hold spaces, not zero bytes.
      if (item.empty()) {
        EXPECT_EQ(code, std::string(9, ' '));
        EXPECT_EQ(caption, std::string(30, ' '));
        continue;
      }
      // The item may stand anywhere from index 2 on in its nine columns, with nothing but spaces
      // on either side; the exact column differs between files and is pinned by the sample rows of
      // the next test.
      size_t at = code.find(item);
      ASSERT_NE(at, std::string::npos) << "'" << code << "'";
      EXPECT_GE(at, 2u);
      EXPECT_EQ(code.find_first_not_of(' '), at);
      EXPECT_EQ(code.find_last_not_of(' '), at + item.size() - 1);
      EXPECT_NE(caption.find(':'), std::string::npos) << caption;
      // Dots fill the caption after its colon, so it ends in one unless the colon itself takes the
      // last of the 30 places, as in "Monthly Retired Salary Income:".
      EXPECT_EQ(caption.back(), caption.find(':') == 29 ? ':' : '.') << caption;
    }
  }
}

// The samples pin the spacing: B, C, D and ES items begin at index 3, H items and those marked S
// at index 2. Rows 18 and 31 of vcat6.cat share a caption, so a caption alone doesn't identify a
// row.
TEST_F(CatalogueRun, CodesAndCaptionsAsTheReadersShowThem) {
  session.Run("TRAKT3");
  struct Row {
    const char* file;
    int row;
    const char* code;
    const char* caption;
  };
  const Row rows[] = {
      {"vcat1.cat", 1, "   B(1)  ", "Client Salary Income:........."},
      {"vcat1.cat", 13, "   C(10) ", "Income Taxes:................."},
      {"vcat1.cat", 19, "   F(4)  ", "Emergency Fund Requirements:.."},
      {"vcat2.cat", 2, "   D(2)  ", "Savings/Money Mkt/CD's:......."},
      {"vcat2.cat", 10, "   D(10) ", "Retire Annuities/Pension:....."},
      {"vcat2.cat", 24, "   E(6)  ", "Other Debts/Loans:............"},
      {"vcat5.cat", 1, "   G(0)  ", "Number of Children:..........."},
      {"vcat5.cat", 11, "   G(10) ", "Marginal Tax Rate:............"},
      {"vcat5.cat", 16, "   D(16) ", "Collectible Debts:............"},
      {"vcat6.cat", 1, "  H(1)   ", "Pre-Retired Rate of Return:..."},
      {"vcat6.cat", 10, "  H(10)  ", "Spouse Age Desired to Retire:."},
      {"vcat6.cat", 18, "  H(18)  ", "Monthly Retired Salary Income:"},
      {"vcat6.cat", 31, "  H(31)  ", "Monthly Retired Salary Income:"},
      {"vcat7.cat", 7, "   I(7)  ", "Emerg Fund & Other Debts:....."},
      {"vcat7.cat", 20, "  I(10)S ", "Sale of Assets:..............."},
      {"vcat7.cat", 37, "  H(37)  ", "Sale of Assets at Retirement:."},
      {"vcat9.cat", 14, "  J(5)S  ", "Client Income:................"},
      {"vcat9.cat", 19, "  I(9)S  ", "Other Life Insurance:........."},
      {"vcat9.cat", 29, "   ES(9) ", "Method Computation Data:......"},
      {"vcat9.cat", 30, "  H(30)  ", "Monthly Income Desired:......."},
  };
  for (const Row& r : rows) {
    CategoryRecord record = LoadCategoryFile(r.file);
    EXPECT_EQ(record.Code(r.row), r.code) << r.file << " row " << r.row;
    EXPECT_EQ(record.Caption(r.row), r.caption) << r.file << " row " << r.row;
  }
  // Carried rows are the very texts of the file they come from.
  CategoryRecord netWorth = LoadCategoryFile("vcat2.cat"), education = LoadCategoryFile("vcat5.cat");
  CategoryRecord retirement = LoadCategoryFile("vcat6.cat"), life = LoadCategoryFile("vcat7.cat");
  CategoryRecord protection = LoadCategoryFile("vcat9.cat");
  for (int row = 16; row <= 24; ++row) EXPECT_EQ(education.Caption(row), netWorth.Caption(row)) << row;
  for (int row = 21; row <= 37; ++row) EXPECT_EQ(life.Caption(row), retirement.Caption(row)) << row;
  for (int row = 30; row <= 37; ++row) EXPECT_EQ(protection.Caption(row), retirement.Caption(row)) << row;
  for (int row = 19; row <= 20; ++row) EXPECT_EQ(protection.Caption(row), life.Caption(row)) << row;
}

// Codes take 9 bytes each: 1 to 20 fill bytes 0 to 179, ten unused places follow up to 269, and 21
// to 40 run from 270 to 449. Forty captions of 30 bytes then reach 1649, and 14 zero bytes bring
// the file to 1664. Code 20 is thus at 19 x 9 = 171 and the caption of row 24 at 450 + 23 x 30 =
// 1140.
TEST_F(CatalogueRun, RecordLayoutOnDisk) {
  session.Run("TRAKT3");
  plat::Bytes b = plat::ReadWholeFile("vcat2.cat");
  EXPECT_EQ(plat::GetRaw(b, 0, 9), "   D(1)  ");
  EXPECT_EQ(plat::GetRaw(b, 171, 9), "   E(2)  ");   // code 20
  EXPECT_EQ(plat::GetRaw(b, 270, 9), "   E(3)  ");   // code 21, after the unused gap
  EXPECT_EQ(plat::GetRaw(b, 450, 30), "Checking Accounts:............");
  EXPECT_EQ(plat::GetRaw(b, 450 + 23 * 30, 30), "Other Debts/Loans:............");
  EXPECT_EQ(plat::GetRaw(b, 360, 9), std::string(9, ' '));  // code 31: blank
  for (size_t i = 180; i < 270; ++i) EXPECT_EQ(b[i], 0) << i;
  for (size_t i = 1650; i < 1664; ++i) EXPECT_EQ(b[i], 0) << i;
}

// With the marker already at SETUP_DONE there is nothing to mark, so the hand-over must keep its
// bytes. Unlike a run started by hand, this one goes on to VTALVO, where the session stops, and
// leaves no notice on row 22.
TEST_F(CatalogueRun, AfterTheInstallationAlertItReturnsToTheMainProgram) {
  HandOverRecord handOver;
  handOver.actionCode = ACTION_RUN_SETUP;
  handOver.setupMarker = SETUP_DONE;
  handOver.subjectCode = SUBJECT_BUDGET;
  WriteHandOverRecord(handOver);
  plat::Bytes before = plat::ReadWholeFile(kHandOverFile);

  plat::SessionResult result = session.Run("TRAKT3", "VTALVO");
  EXPECT_EQ(result.how, plat::SessionResult::kStopped);
  EXPECT_EQ(result.stoppedAt, "VTALVO");
  EXPECT_EQ(session.Text(22, 7, 9), std::string(9, ' '));
  for (const char* f : kFiles) EXPECT_EQ(plat::ReadWholeFile(f).size(), 1664u) << f;
  EXPECT_EQ(plat::ReadWholeFile(kHandOverFile), before);
  EXPECT_FALSE(std::filesystem::exists("vmast.dat"));
}

// The run the installation alert starts marks the case installed, changing nothing
// else of the hand-over, and returns to the main program.
TEST_F(CatalogueRun, TheInstallationRunMarksTheCaseInstalled) {
  HandOverRecord handOver;
  handOver.actionCode = ACTION_RUN_SETUP;
  handOver.subjectCode = SUBJECT_BUDGET;
  // A value in a field the run has no business with, so that its loss would show when the whole
  // records are compared.
  handOver.spareText = "carried";
  WriteHandOverRecord(handOver);

  plat::SessionResult result = session.Run("TRAKT3", "VTALVO");
  EXPECT_EQ(result.stoppedAt, "VTALVO");
  for (const char* f : kFiles) EXPECT_EQ(plat::ReadWholeFile(f).size(), 1664u) << f;
  HandOverRecord marked = handOver;
  marked.setupMarker = SETUP_DONE;
  EXPECT_EQ(ReadHandOverRecord(), marked);
}

TEST_F(CatalogueRun, AnyActionButRecomputeBuildsTheCatalogue) {
  for (int action : {ACTION_NONE, ACTION_EXIT, ACTION_EDIT_DATA, 98, 100}) {
    SCOPED_TRACE(action);
    // Taken away on each pass, as the file from the pass before would otherwise satisfy the check
    // below.
    std::filesystem::remove("vcat1.cat");
    HandOverRecord handOver;
    handOver.actionCode = static_cast<int16_t>(action);
    handOver.subjectCode = SUBJECT_BUDGET;
    WriteHandOverRecord(handOver);
    EXPECT_EQ(session.Run("TRAKT3").how, plat::SessionResult::kEnded);
    EXPECT_EQ(LoadCategoryFile("vcat1.cat").Code(1), "   B(1)  ");
    // No result file appears, which shows that the recompute path was not entered.
    EXPECT_FALSE(std::filesystem::exists("vmod1.dat"));
    EXPECT_FALSE(std::filesystem::exists("vmast.dat"));
  }
}

TEST(CategoryFile, AMissingFileReadsAsBlankRowsAndIsCreated) {
  testing_support::TempCaseDir dir;
  CategoryRecord record = LoadCategoryFile("vcat6.cat");
  EXPECT_TRUE(std::filesystem::exists("vcat6.cat"));
  for (int row = 1; row <= 40; ++row) {
    EXPECT_EQ(record.Code(row), std::string(9, ' '));
    EXPECT_EQ(record.Caption(row), std::string(30, ' '));
  }
  // Row numbers just outside 1 to 40 answer with blanks and not with a neighbouring row.
  EXPECT_EQ(record.Code(0), std::string(9, ' '));
  EXPECT_EQ(record.Caption(41), std::string(30, ' '));
}

TEST(CategoryFile, WrittenRecordReadsBack) {
  testing_support::TempCaseDir dir;
  CategoryRecord record;
  // Texts are fitted to their width: the code of 6 characters gains 3 spaces, and the caption is
  // cut after the comma, its 30th character.
  record.Set(1, "  X(1)", "Longer than thirty characters, cut here");
  record.Set(40, "   Y(40)S", "Last:");
  WriteCategoryFile(kBudgetCategoryFile, record);
  CategoryRecord back = LoadCategoryFile(kBudgetCategoryFile);
  EXPECT_EQ(back.Code(1), "  X(1)   ");
  EXPECT_EQ(back.Caption(1), "Longer than thirty characters,");
  EXPECT_EQ(back.Code(40), "   Y(40)S");
  EXPECT_EQ(back.Caption(40), std::string("Last:") + std::string(25, ' '));
}

}  // namespace
