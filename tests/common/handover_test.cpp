/*
 * Checks the two 128-byte records that carry state between programs, the hand-over record and the
 * case options, together with the code tables and switch rules that work on them. The layout tests
 * compare exact bytes and then read the record back, so writer and reader cannot drift together
 * unnoticed. Other tests feed short files, odd numbers and unknown codes and expect a defined
 * value. The file tests use temporary case directories; the table and rule tests need none.
 */
#include "common/handover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/case_header.h"
#include "tests/common/record_test_util.h"
#include "tests/support/session.h"

using record_test::Hex;
using record_test::Padded;
using record_test::Raw;

namespace {

struct ByteCase {
  const char* field;
  size_t offset;
  const char* hex;
};

// No two number fields share a value, so a swap would show, and the negative ones check that the
// sign survives.
HandOverRecord SampleHandOver() {
  HandOverRecord h;
  h.helpRequest = 11;
  h.helpTopic = -2;
  h.spareInt3 = 300;
  h.spareInt4 = -1;
  h.screenForeground = 15;
  h.screenBackground = 7;
  h.reservedNumber = 2;
  h.actionCode = 99;
  h.printChoice = 37;
  h.backgroundFillChar = 176;
  h.setupMarker = 100;
  h.subjectCode = 5;
  h.caseNumber = 1;
  h.spareNumber = -3;
  h.spareText = "ABC";
  return h;
}

TEST(HandOverRecordTest, GoldenLayoutWrittenAndReadBack) {
  testing_support::TempCaseDir dir;
  HandOverRecord h = SampleHandOver();
  OpenHandOverFile();
  WriteHandOverRecord(h);
  plat::Bytes file = plat::ReadWholeFile(kHandOverFile);
  ASSERT_EQ(file.size(), 128u);
  // The fields up to offset 11 are 16-bit integers with the low byte first, so 300 is 2c 01 and -2
  // is fe ff. From offset 12 the numbers are four-byte singles: 15 is 00 00 70 41.
  const ByteCase cases[] = {
      {"helpRequest", 0, "0b 00"},           {"helpTopic", 2, "fe ff"},
      {"spareInt3", 4, "2c 01"},             {"spareInt4", 6, "ff ff"},
      {"reserved 5 and 6", 8, "00 00 00 00"}, {"screenForeground", 12, "00 00 70 41"},
      {"screenBackground", 16, "00 00 e0 40"}, {"reservedNumber", 20, "00 00 00 40"},
      {"actionCode", 24, "00 00 c6 42"},      {"printChoice", 28, "00 00 14 42"},
      {"backgroundFillChar", 32, "00 00 30 43"}, {"setupMarker", 36, "00 00 c8 42"},
      {"subjectCode", 40, "00 00 a0 40"},     {"caseNumber", 44, "00 00 80 3f"},
      {"spareNumber", 48, "00 00 40 c0"},
  };
  for (const ByteCase& c : cases) {
    // The hex text has two digits for each byte and a space between bytes, so "0b 00" with 5
    // characters gives (5 + 1) / 3 = 2 bytes.
    size_t n = (std::string(c.hex).size() + 1) / 3;
    EXPECT_EQ(Hex(file, c.offset, n), c.hex) << c.field;
  }
  EXPECT_EQ(Raw(file, 52, 18), Padded("ABC", 18));
  // The spare text ends at 52 + 18 = 70, and the 58 bytes up to 128 stay zero.
  EXPECT_EQ(Raw(file, 70, 58), std::string(58, '\0'));
  EXPECT_EQ(LoadHandOver(), h);
}

TEST(HandOverRecordTest, MissingFileIsCreatedAndReadsAsZeros) {
  testing_support::TempCaseDir dir;
  // Loading creates the file when it is missing, so a program started in a fresh directory gets a
  // zero record and not an error.
  HandOverRecord h = LoadHandOver();
  EXPECT_TRUE(plat::FileExists(kHandOverFile));
  EXPECT_EQ(h, HandOverRecord{});
  EXPECT_LT(h.setupMarker, SETUP_DONE);  // a fresh directory asks for the installation run
  EXPECT_EQ(ReadCaseOptionsRecord(1), CaseOptionsRecord{});
}

TEST(HandOverRecordTest, ShortFileReadsItsBytesAndZerosBeyond) {
  testing_support::TempCaseDir dir;
  // Only helpRequest and half of helpTopic survive.
  record_test::WriteRaw(kHandOverFile, std::string("\x14\x00\x07", 3));
  HandOverRecord h = LoadHandOver();
  EXPECT_EQ(h.helpRequest, 20);
  // The third byte is the low half of helpTopic. Its missing high half counts as zero, which gives
  // 7.
  EXPECT_EQ(h.helpTopic, 7);
  EXPECT_EQ(h.actionCode, 0);
  EXPECT_EQ(h.spareText, "");
}

// Numbers are singles on disk; reading rounds half away from zero and saturates to 16 bits.
TEST(HandOverRecordTest, NumberFieldsReadSafely) {
  testing_support::TempCaseDir dir;
  struct Case {
    float stored;
    int16_t read;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // A value that is not a number reads as 0, and infinity saturates like any other value that is
  // too large.
  const Case cases[] = {
      {14.0f, 14},   {-7.0f, -7},     {2.5f, 3},        {-2.5f, -3},     {98.6f, 99},
      {0.49f, 0},    {1e9f, 32767},   {-1e9f, -32768},  {inf, 32767},    {std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    plat::Bytes b(128, 0);
    // The single is put straight at offset 24, the place of actionCode, because the record's own
    // 16-bit field could not hold values such as 2.5 or 1e9.
    plat::PutSingle(b, 24, c.stored);
    plat::WriteRecord(kHandOverFile, 1, b);
    EXPECT_EQ(LoadHandOver().actionCode, c.read) << c.stored;
  }
  // Every whole value written from a 16-bit variable reads back unchanged.
  for (int v : {-32768, -1000, -1, 0, 1, 66, 32767}) {
    HandOverRecord h;
    // A single has 24 bits for its digits, so it holds any 16-bit whole number exactly.
    h.caseNumber = static_cast<int16_t>(v);
    WriteHandOverRecord(h);
    EXPECT_EQ(LoadHandOver().caseNumber, v);
  }
}

TEST(HandOverRecordTest, LongSpareTextIsCut) {
  testing_support::TempCaseDir dir;
  HandOverRecord h;
  h.spareText = "0123456789ABCDEFGHIJ";
  WriteHandOverRecord(h);
  EXPECT_EQ(LoadHandOver().spareText, "0123456789ABCDEFGH");
}

CaseOptionsRecord SampleOptions() {
  CaseOptionsRecord o;
  o.bypassOption = 4;
  o.secondPersonExcluded = 1;
  o.spareOption3 = -5;
  o.printerType = 6;
  o.analysisType = 3;
  o.educationChildCount = 2;
  o.spareLabel = "label";
  o.checkUpDate = "12-21-2026";
  o.firstNameForReports = "Ann";
  o.spouseNameForReports = "Robert";
  return o;
}

TEST(CaseOptionsRecordTest, GoldenLayoutWrittenAndReadBack) {
  testing_support::TempCaseDir dir;
  CaseOptionsRecord o = SampleOptions();
  WriteCaseOptionsRecord(o, 2);  // a damaged case number is case 1, the only one
  plat::Bytes rec = plat::ReadWholeFile(kCaseOptionsFile);
  // A size of one record shows that case 2 was not given a place of its own, which would have made
  // the file longer.
  ASSERT_EQ(rec.size(), 128u);
  // The analysis type is a four-byte single between 16-bit integers: 3 is stored as 00 00 40 40,
  // and the child count therefore starts at 12 and not at 10.
  const ByteCase cases[] = {
      {"bypassOption", 0, "04 00"}, {"secondPersonExcluded", 2, "01 00"},
      {"spareOption3", 4, "fb ff"}, {"printerType", 6, "06 00"},
      {"analysisType", 8, "00 00 40 40"}, {"educationChildCount", 12, "02 00"},
  };
  for (const ByteCase& c : cases) {
    size_t n = (std::string(c.hex).size() + 1) / 3;
    EXPECT_EQ(Hex(rec, c.offset, n), c.hex) << c.field;
  }
  EXPECT_EQ(Raw(rec, 14, 14), Padded("label", 14));
  EXPECT_EQ(Raw(rec, 28, 12), Padded("12-21-2026", 12));
  EXPECT_EQ(Raw(rec, 40, 10), Padded("Ann", 10));
  EXPECT_EQ(Raw(rec, 50, 10), Padded("Robert", 10));
  EXPECT_EQ(Raw(rec, 60, 68), std::string(68, '\0'));
  EXPECT_EQ(ReadCaseOptionsRecord(1), o);
}

TEST(CaseOptionsRecordTest, CaseNumberZeroMeansCaseOne) {
  testing_support::TempCaseDir dir;
  WriteCaseOptionsRecord(SampleOptions(), 0);
  EXPECT_EQ(plat::ReadWholeFile(kCaseOptionsFile).size(), 128u);
  EXPECT_EQ(ReadCaseOptionsRecord(1), SampleOptions());
}

// The report names the main program derives from the case header when it saves.
TEST(ReportNamesTest, DerivedFromTheCaseHeader) {
  struct Case {
    const char* namesSet;
    const char* your;
    const char* spouse;
    const char* stored;  // bytes 40-59 of the options record
  };
  // A flag of 0 or an empty one gives the two stock names; 1 and 2 both give the real ones. The
  // fallback then differs: an empty spouse name becomes Spouse, while an empty first name stays
  // blank. A name of ten letters fills its field, so the next one follows without a gap.
  const Case cases[] = {
      {" 0", "Ann", "Bob", "Yourself  Spouse    "},
      {"", "Ann", "Bob", "Yourself  Spouse    "},
      {" 1", "Ann", "Bob", "Ann       Bob       "},
      {" 1", "Ann", "", "Ann       Spouse    "},
      {" 1", "", "Bob", "          Bob       "},
      {" 2", "Bartholome", "Chris", "BartholomeChris     "},
  };
  for (const Case& c : cases) {
    testing_support::TempCaseDir dir;
    CaseHeaderRecord header;
    header.namesSetFlag = c.namesSet;
    header.yourFirstName = c.your;
    header.spouseFirstName = c.spouse;
    HandOverRecord h;
    h.caseNumber = 1;
    CaseOptionsRecord o = SampleOptions();
    SaveHandOver(h, o, header);
    plat::Bytes file = plat::ReadWholeFile(kCaseOptionsFile);
    EXPECT_EQ(Raw(file, 40, 20), c.stored) << c.namesSet << "/" << c.your << "/" << c.spouse;
    // The sample starts with the names Ann and Robert. The comparison holds because SaveHandOver
    // puts the derived names into the caller's options as well as into the file.
    EXPECT_EQ(ReadCaseOptionsRecord(1), o);
    EXPECT_EQ(LoadHandOver(), h);
  }
}

TEST(CodeTablesTest, UnknownCodesTakeTheirDefaults) {
  EXPECT_EQ(CaseNumberOrDefault(0), 1);
  EXPECT_EQ(CaseNumberOrDefault(-4), 1);
  EXPECT_EQ(CaseNumberOrDefault(3), 1);
  EXPECT_EQ(CaseNumberOrDefault(30000), 1);
  // The offset of 20 is taken off only above 20: 23 becomes 3, while 20 itself stays.
  EXPECT_EQ(SubjectWithoutDataGuideOffset(23), 3);
  EXPECT_EQ(SubjectWithoutDataGuideOffset(20), 20);
  for (int v : {-1, 0, 5, 32767}) EXPECT_EQ(BypassOptionOrDefault(v), BYPASS_NONE) << v;
  EXPECT_EQ(BypassOptionOrDefault(BYPASS_BOTH), BYPASS_BOTH);
  for (int v : {-3, 0, 1, 2}) EXPECT_FALSE(IsInternationalAnalysis(v)) << v;
  for (int v : {3, 4, 32767}) EXPECT_TRUE(IsInternationalAnalysis(v)) << v;
  EXPECT_EQ(PrinterTypeOrDefault(0), PRINTER_LASER_STOP);
  EXPECT_EQ(PrinterTypeOrDefault(9), PRINTER_LASER_STOP);
}

TEST(CodeTablesTest, PrinterTypeProperties) {
  struct Case {
    int type;
    bool stops;
    int lines;
    const char* start;
  };
  // Odd types stop between pages and even ones do not. Types 1 and 2 have 60 lines, 3 to 8 have
  // 66. Types 3 and 4 share one start sequence, 5 and 6 another, and the rest send none. Type 0 is
  // unknown and takes the values of the default type.
  const Case cases[] = {
      {1, true, 60, ""},        {2, false, 60, ""},       {3, true, 66, "\x1b*0"},
      {4, false, 66, "\x1b*0"}, {5, true, 66, "\x1b*1"}, {6, false, 66, "\x1b*1"},
      {7, true, 66, ""},        {8, false, 66, ""},       {0, true, 60, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterStopsBetweenPages(c.type), c.stops) << c.type;
    EXPECT_EQ(PrinterLinesPerPage(c.type), c.lines) << c.type;
    EXPECT_EQ(PrinterStartSequence(c.type), c.start) << c.type;
  }
}

TEST(SwitchRulesTest, RulesApplyTheirCodesAndKeepTheRest) {
  HandOverRecord h;
  h.actionCode = ACTION_EDIT_DATA;
  h.printChoice = PRINT_SUBJECT_DATAGUIDE;
  const SwitchRule* help = FindSwitchRule("TRAKT7", "return");
  // An unknown program or switch gives a null pointer, so the test has to stop here before the
  // rule is used.
  ASSERT_NE(help, nullptr);
  ApplySwitchRule(*help, h);
  EXPECT_EQ(h.actionCode, ACTION_RETURNED);
  EXPECT_EQ(h.printChoice, PRINT_DONE);
  const SwitchRule* guideForm = FindSwitchRule("TRAKT2", "print form");
  ASSERT_NE(guideForm, nullptr);
  // This rule sets only the action code. The print choice must be in the record before the switch,
  // and the rule leaves it there.
  h.printChoice = PRINT_CHECKUP_FORM;
  ApplySwitchRule(*guideForm, h);
  EXPECT_EQ(h.actionCode, ACTION_PRINT);
  EXPECT_EQ(h.printChoice, PRINT_CHECKUP_FORM);
  EXPECT_EQ(FindSwitchRule("TRAKT99", "return"), nullptr);
}

}  // namespace

TEST(HandOverRecordTest, BlankSpareFormCreatesTheFileAndBlanksOnlySpareText) {
  testing_support::TempCaseDir dir;
  HandOverRecord h = SampleHandOver();
  WriteHandOverRecordBlankSpare(h);
  plat::Bytes file = plat::ReadWholeFile(kHandOverFile);
  ASSERT_EQ(file.size(), 128u);
  // The field holds spaces, neither the sample's ABC nor zero bytes, and spaces read back as an
  // empty text.
  EXPECT_EQ(Raw(file, 52, 18), std::string(18, ' '));
  HandOverRecord expected = h;
  expected.spareText = "";
  EXPECT_EQ(LoadHandOver(), expected);
}
