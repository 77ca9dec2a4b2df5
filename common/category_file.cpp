/*
 * Holds the built-in item codes and captions and moves them between tables, memory and disk. The
 * catalogue run takes the tables from CatalogueTables, whose rows go into a CategoryRecord through
 * Set and out through WriteCategoryFile; readers pick a file with CategoryFileForSubject and get
 * the same record back from LoadCategoryFile. In memory the texts are kept at full field width,
 * blank-padded, and rows count from 1. The two offset functions alone define the stored layout,
 * and both the writing and the reading side use them.
 */
#include "common/category_file.h"

#include "platform/convert.h"
#include "platform/files/record_file.h"

namespace {

// The number in front, not the position in the table, names the row of the record. The groups
// follow one another: C(n) is row n + 3, so C(12) is row 15, and F(n) is row n + 15. Rows 20 to 40
// are not listed and stay blank.
constexpr CategoryRow kBudgetRows[] = {
    {1, "   B(1)  ", "Client Salary Income:........."},
    {2, "   B(2)  ", "Spouse Salary Income:........."},
    {3, "   B(3)  ", "Other Income:................."},
    {4, "   C(1)  ", "Food (Groceries):............."},
    {5, "   C(2)  ", "Housing Related:.............."},
    {6, "   C(3)  ", "Transportation Related:......."},
    {7, "   C(4)  ", "Clothing/Personal:............"},
    {8, "   C(5)  ", "Medical Care/Related:........."},
    {9, "   C(6)  ", "Loan/Credit Payments:........."},
    {10, "   C(7)  ", "Insurance (Life & Other):....."},
    {11, "   C(8)  ", "Entertainment/Gifts:.........."},
    {12, "   C(9)  ", "Savings/Investments:.........."},
    {13, "   C(10) ", "Income Taxes:................."},
    {14, "   C(11) ", "Social Security Taxes:........"},
    {15, "   C(12) ", "Miscellaneous Expenses:......."},
    {16, "   F(1)  ", "Before Tax Rate of Return:...."},
    {17, "   F(2)  ", "Annual Inflation Rate:........"},
    {18, "   F(3)  ", "Marginal Tax Rate:............"},
    {19, "   F(4)  ", "Emergency Fund Requirements:.."},
};

// Assets come first, debts after them: D(n) is row n and E(n) is row n + 18, so E(1) is row 19 and
// E(6) is row 24.
constexpr CategoryRow kNetWorthRows[] = {
    {1, "   D(1)  ", "Checking Accounts:............"},
    {2, "   D(2)  ", "Savings/Money Mkt/CD's:......."},
    {3, "   D(3)  ", "Other Cash Items:............."},
    {4, "   D(4)  ", "Stocks/Bonds:................."},
    {5, "   D(5)  ", "Mutual Fund Accounts:........."},
    {6, "   D(6)  ", "Other Investments:............"},
    {7, "   D(7)  ", "Your Retirement Accounts:....."},
    {8, "   D(8)  ", "Retire Annuities/Pensions:...."},
    {9, "   D(9)  ", "Spouse Retirement Accounts:..."},
    {10, "   D(10) ", "Retire Annuities/Pension:....."},
    {11, "   D(11) ", "Real Estate Owned:............"},
    {12, "   D(12) ", "Household Furnishings:........"},
    {13, "   D(13) ", "Motor Vehicles:..............."},
    {14, "   D(14) ", "Jewelry/Art/Antiques:........."},
    {15, "   D(15) ", "Other Personal Property:......"},
    {16, "   D(16) ", "Collectible Debts:............"},
    {17, "   D(17) ", "Business Interests:..........."},
    {18, "   D(18) ", "ALL Other Assets:............."},
    {19, "   E(1)  ", "Real Estate Mortgages:........"},
    {20, "   E(2)  ", "Motor Vehicle Loans:.........."},
    {21, "   E(3)  ", "Bank/Installment Loans:......."},
    {22, "   E(4)  ", "Charge/Credit Card Loans:....."},
    {23, "   E(5)  ", "Business Loans:..............."},
    {24, "   E(6)  ", "Other Debts/Loans:............"},
};

// Education codes are eight characters; the record pads them to nine.
constexpr CategoryRow kEducationRows[] = {
    {1, "   G(0) ", "Number of Children:..........."},
    {2, "   G(1) ", "Child's Name:................."},
    {3, "   G(2) ", "Current Age:.................."},
    {4, "   G(3) ", "School Name:.................."},
    {5, "   G(4) ", "Age Start School:............."},
    {6, "   G(5) ", "Attend for Number of Years:..."},
    {7, "   G(6) ", "Todays Cost Per Year:........."},
    {8, "   G(7) ", "School Cost Inflation Rate:..."},
    {9, "   G(8) ", "Current Education Fund:......."},
    {10, "   G(9) ", "Before Tax Rate of Return:...."},
    {11, "   G(10)", "Marginal Tax Rate:............"},
    {12, "   G(11)", "Add Yearly Amount to Fund:...."},
    {13, "   G(12)", "Start in Years to Add:........"},
    {14, "   G(13)", "Lump-Sum to Add to Fund:......"},
    {15, "   G(14)", "In How Many Years Will Add:..."},
};

// Retirement codes are seven characters. Rows 11-24 belong to the person who
// retires first, rows 25-37 to the person who retires second.
constexpr CategoryRow kRetirementRows[] = {
    {1, "  H(1) ", "Pre-Retired Rate of Return:..."},
    {2, "  H(2) ", "Pre-Retired Inflation Rate:..."},
    {3, "  H(3) ", "Pre-Retired Tax Rate:........."},
    {4, "  H(4) ", "Retired Rate of Return:......."},
    {5, "  H(5) ", "Retired Inflation Rate:......."},
    {6, "  H(6) ", "Retired Tax Rate:............."},
    {7, "  H(7) ", "Your Current Age:............."},
    {8, "  H(8) ", "Your Age Desired to Retire:..."},
    {9, "  H(9) ", "Spouse Current Age:..........."},
    {10, "  H(10)", "Spouse Age Desired to Retire:."},
    {11, "  H(11)", "Special Fund Balance:........."},
    {12, "  H(12)", "Yearly Add to Special Fund:..."},
    {13, "  H(13)", "Rate of Return Expected:......"},
    {14, "  H(14)", "Retirement Plans Balance:....."},
    {15, "  H(15)", "Yearly Add to Retire Plans:..."},
    {16, "  H(16)", "Rate of Return Expected:......"},
    {17, "  H(17)", "Monthly Income Desired:......."},
    {18, "  H(18)", "Monthly Retired Salary Income:"},
    {19, "  H(19)", "Rate Change Expected:........."},
    {20, "  H(20)", "Government Provided Benefits:."},
    {21, "  H(21)", "Rate Change Expected:........."},
    {22, "  H(22)", "Other Sources Income:........."},
    {23, "  H(23)", "Rate Change Expected:........."},
    {24, "  H(24)", "Sale of Assets at Retirement:."},
    {25, "  H(25)", "Retirement Plans Balance:....."},
    {26, "  H(26)", "Yearly Add to Retire Plans:..."},
    {27, "  H(27)", "Rate of Return Expected:......"},
    {28, "  H(28)", "Yearly Add to Special Fund:..."},
    {29, "  H(29)", "Rate of Return Expected:......"},
    {30, "  H(30)", "Monthly Income Desired:......."},
    {31, "  H(31)", "Monthly Retired Salary Income:"},
    {32, "  H(32)", "Rate Change Expected:........."},
    {33, "  H(33)", "Government Provided Benefits:."},
    {34, "  H(34)", "Rate Change Expected:........."},
    {35, "  H(35)", "Other Sources Income:........."},
    {36, "  H(36)", "Rate Change Expected:........."},
    {37, "  H(37)", "Sale of Assets at Retirement:."},
};

// Rows 1-10: the client dies; rows 11-20: the spouse dies.
constexpr CategoryRow kLifeInsuranceRows[] = {
    {1, "   I(1)  ", "Survivors Income Desired:....."},
    {2, "   I(2)  ", "Surviving Spouse Income:......"},
    {3, "   I(3)  ", "Government Provided Benefits:."},
    {4, "   I(4)  ", "Other Monthly Income:........."},
    {5, "   I(5)  ", "Years Expected Shortfall:....."},
    {6, "   I(6)  ", "Final Expenses:..............."},
    {7, "   I(7)  ", "Emerg Fund & Other Debts:....."},
    {8, "   I(8)  ", "Personal Life Insurance:......"},
    {9, "   I(9)  ", "Other Life Insurance:........."},
    {10, "   I(10) ", "Sale of Assets:..............."},
    {11, "  I(1)S  ", "Survivors Income Desired:....."},
    {12, "  I(2)S  ", "Surviving Spouse Income:......"},
    {13, "  I(3)S  ", "Government Provided Benefits:."},
    {14, "  I(4)S  ", "Other Monthly Income:........."},
    {15, "  I(5)S  ", "Years Expected Shortfall:....."},
    {16, "  I(6)S  ", "Final Expenses:..............."},
    {17, "  I(7)S  ", "Emerg Fund & Other Debts:....."},
    {18, "  I(8)S  ", "Personal Life Insurance:......"},
    {19, "  I(9)S  ", "Other Life Insurance:........."},
    {20, "  I(10)S ", "Sale of Assets:..............."},
};

// Rows 1-9: the client is disabled; 10-18: the spouse; 21-29: the estate.
constexpr CategoryRow kProtectionEstateRows[] = {
    {1, "   J(1)  ", "Desired Monthly Income:......."},
    {2, "   J(2)  ", "Personal Insurance Amount:...."},
    {3, "   J(3)  ", "Government Provided Benefits:."},
    {4, "   J(4)  ", "Employer Provided Benefits:..."},
    {5, "   J(5)  ", "Spouse Income:................"},
    {6, "   J(6)  ", "Savings & Investment Income:.."},
    {7, "   J(7)  ", "Retirement Plans Income:......"},
    {8, "   J(8)  ", "Reduction of Expenses:........"},
    {9, "   J(9)  ", "Other Income:................."},
    {10, "  J(1)S  ", "Desired Monthly Income:......."},
    {11, "  J(2)S  ", "Personal Insurance Amount:...."},
    {12, "  J(3)S  ", "Government Provided Benefits:."},
    {13, "  J(4)S  ", "Employer Provided Benefits:..."},
    {14, "  J(5)S  ", "Client Income:................"},
    {15, "  J(6)S  ", "Savings & Investment Income:.."},
    {16, "  J(7)S  ", "Retirement Plans Income:......"},
    {17, "  J(8)S  ", "Reduction of Expenses:........"},
    {18, "  J(9)S  ", "Other Income:................."},
    {21, "   ES(1) ", "Estate Final Expenses:........"},
    {22, "   ES(2) ", "Estate Liquid Assets Amount:.."},
    {23, "   ES(3) ", "Estate Other Assets Amount:..."},
    {24, "   ES(4) ", "Estate Liabilities Amount:...."},
    {25, "   ES(5) ", "Qualified Estate Trusts:......"},
    {26, "   ES(6) ", "Qualified Gifts Designated:..."},
    {27, "   ES(7) ", "Conversion of Estate Assets:.."},
    {28, "   ES(8) ", "Estate Tax Method:............"},
    {29, "   ES(9) ", "Method Computation Data:......"},
};

// The spans point at the arrays above without copying and carry their lengths, so tables of
// different sizes can share one list. The order here is the order in which the files are written.
constexpr CategoryTable kCatalogue[] = {
    {kBudgetCategoryFile, kBudgetRows},
    {kNetWorthCategoryFile, kNetWorthRows},
    {kEducationCategoryFile, kEducationRows},
    {kRetirementCategoryFile, kRetirementRows},
    {kLifeInsuranceCategoryFile, kLifeInsuranceRows},
    {kProtectionEstateCategoryFile, kProtectionEstateRows},
};

// Code and Caption return references, so the blanks for a bad row must outlive the call; a local
// string would leave the reference dangling. Any width other than the code's gives the caption
// blanks.
const std::string& BlankText(size_t width) {
  static const std::string code(kItemCodeWidth, ' ');
  static const std::string caption(kItemCaptionWidth, ' ');
  return width == kItemCodeWidth ? code : caption;
}

// Rows 1 to 40 pass; 0 and 41 do not. The check must come before the row - 1 indexing in the
// accessors, as std::array does not check its index.
bool ValidRow(int row) { return row >= 1 && row <= kCategoryRows; }

}  // namespace

// Starts with blanks of full width, not empty strings, so rows that a table leaves out, such as 19
// and 20 of the protection and estate table, still read as proper fields.
CategoryRecord::CategoryRecord() {
  codes.fill(std::string(kItemCodeWidth, ' '));
  captions.fill(std::string(kItemCaptionWidth, ' '));
}

// Row 1 is codes[0]. A row outside the record gives nine blanks instead of an error, so a page can
// ask for any row without checking first.
const std::string& CategoryRecord::Code(int row) const {
  return ValidRow(row) ? codes[row - 1] : BlankText(kItemCodeWidth);
}

const std::string& CategoryRecord::Caption(int row) const {
  return ValidRow(row) ? captions[row - 1] : BlankText(kItemCaptionWidth);
}

// A row outside 1 to 40 is ignored without a sign to the caller.
void CategoryRecord::Set(int row, std::string_view code, std::string_view caption) {
  if (!ValidRow(row)) return;
  // Padding here lets the tables keep shorter codes: the eight characters of an education code and
  // the seven of a retirement code both become nine.
  codes[row - 1] = plat::PadRight(code, kItemCodeWidth);
  captions[row - 1] = plat::PadRight(caption, kItemCaptionWidth);
}

// Codes follow the forty-slot layout (a gap of 90 bytes after row 20);
// captions are forty contiguous fields after the codes.
size_t ItemCodeOffset(int row) {
  // The row must be at least 1: row 0 would turn into a huge unsigned number. The callers here
  // loop from 1 to 40.
  size_t k = static_cast<size_t>(row - 1);
  // Row 20 starts at 9 * 19 = 171 and ends at byte 179; row 21 starts at 9 * 20 + 90 = 270. Row 40
  // starts at 441 and ends at 449, right before the first caption.
  return kItemCodeWidth * k + (row >= 21 ? 90 : 0);
}

// Captions have no gap: row 1 starts at 450, row 2 at 480 and row 40 at 450 + 30 * 39 = 1620. The
// last one ends at byte 1649, which leaves 14 unused bytes in the 1664-byte record.
size_t ItemCaptionOffset(int row) { return 450 + kItemCaptionWidth * static_cast<size_t>(row - 1); }

plat::Bytes FillCategoryRecord(const CategoryRecord& record) {
  // Starting from zeros settles the bytes that no field covers: the gap from 180 to 269 and the
  // tail from 1650 on.
  plat::Bytes bytes(kCategoryRecordLength, 0);
  // Goes through all forty rows, not just the ones a table fills, so unused rows are stored as
  // blanks rather than zeros.
  for (int row = 1; row <= kCategoryRows; ++row) {
    plat::PutText(bytes, ItemCodeOffset(row), kItemCodeWidth, record.Code(row));
    plat::PutText(bytes, ItemCaptionOffset(row), kItemCaptionWidth, record.Caption(row));
  }
  return bytes;
}

// Trailing NUL bytes of a never-written record become blanks, so every text
// keeps its field width.
CategoryRecord CopyCategoryArrays(const plat::Bytes& bytes) {
  CategoryRecord record;
  for (int row = 1; row <= kCategoryRows; ++row) {
    // The text is trimmed first and Set pads it again, which is what swaps the NUL bytes for
    // blanks. A never-written record filled again therefore differs from its zero bytes on disk,
    // though both read as the same blank texts.
    record.Set(row, plat::TrimRight(plat::GetRaw(bytes, ItemCodeOffset(row), kItemCodeWidth)),
               plat::TrimRight(plat::GetRaw(bytes, ItemCaptionOffset(row), kItemCaptionWidth)));
  }
  return record;
}

// Reads the file on each call and keeps nothing, so a caller that needs many rows should hold on
// to the record. The record number is fixed at 1, whatever the case number.
CategoryRecord LoadCategoryFile(const std::string& fileName) {
  return CopyCategoryArrays(plat::ReadRecord(fileName, 1, kCategoryRecordLength));
}

// Replaces the whole record. To change a single row, load the record, call Set and write it back,
// or the other rows are lost.
void WriteCategoryFile(const std::string& fileName, const CategoryRecord& record) {
  plat::WriteRecord(fileName, 1, FillCategoryRecord(record));
}

// Subjects can share a file, and the digit in a file name is not always the subject code: subject
// 3 uses vcat2.cat and subject 8 uses vcat9.cat.
std::string CategoryFileForSubject(int subjectCode) {
  switch (subjectCode) {
    case 1:
    case 2:
    case 4:
      return kBudgetCategoryFile;
    case 3:
      return kNetWorthCategoryFile;
    case 5:
      return kEducationCategoryFile;
    case 6:
      return kRetirementCategoryFile;
    case 7:
      return kLifeInsuranceCategoryFile;
    // Both subjects get the same file but different parts of it: the disability items are in rows
    // 1 to 18 and the estate items in rows 21 to 29, so the caller has to choose the rows.
    case 8:
    case 9:
      return kProtectionEstateCategoryFile;
    // Any other number, 0 and negative ones included, has no category file; check for the empty
    // name before loading.
    default:
      return "";
  }
}

// The view covers constant tables that last as long as the program, so it may be kept. The rows
// are raw table texts without padding; they get their field width when passed through
// CategoryRecord::Set.
std::span<const CategoryTable> CatalogueTables() { return kCatalogue; }
