// The six category files: the item code and caption of every data item,
// one 1664-byte record each, written by the catalogue run of TRAKT3 and read
// by the input pages, the report viewers and the DataGuide printer.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/record_codec.h"

constexpr int kCategoryRows = 40;
constexpr size_t kCategoryRecordLength = 1664;
constexpr size_t kItemCodeWidth = 9;
constexpr size_t kItemCaptionWidth = 30;

inline constexpr const char* kBudgetCategoryFile = "vcat1.cat";
inline constexpr const char* kNetWorthCategoryFile = "vcat2.cat";
inline constexpr const char* kEducationCategoryFile = "vcat5.cat";
inline constexpr const char* kRetirementCategoryFile = "vcat6.cat";
inline constexpr const char* kLifeInsuranceCategoryFile = "vcat7.cat";
inline constexpr const char* kProtectionEstateCategoryFile = "vcat9.cat";

// Record 1 of a category file. Rows count from 1; every code is 9 characters
// and every caption 30, blank-padded (a never-written file gives blanks).
struct CategoryRecord {
  std::array<std::string, kCategoryRows> codes;
  std::array<std::string, kCategoryRows> captions;

  CategoryRecord();
  const std::string& Code(int row) const;
  const std::string& Caption(int row) const;
  // Stores a row's texts, blank-padded and cut to the field widths.
  void Set(int row, std::string_view code, std::string_view caption);
};

// Byte offsets of row k's code and caption in the record.
size_t ItemCodeOffset(int row);
size_t ItemCaptionOffset(int row);

// The record laid out as it is stored (unused bytes are zero) and back.
plat::Bytes FillCategoryRecord(const CategoryRecord& record);
CategoryRecord CopyCategoryArrays(const plat::Bytes& bytes);

// Reads record 1 of the named file (created empty when missing).
CategoryRecord LoadCategoryFile(const std::string& fileName);
void WriteCategoryFile(const std::string& fileName, const CategoryRecord& record);

// The category file of a planning subject (1 to 9), or "" for none.
std::string CategoryFileForSubject(int subjectCode);

// One row of a built-in catalogue table, texts exactly as written.
struct CategoryRow {
  int row;
  const char* code;
  const char* caption;
};

// A file of the catalogue and the rows its own table writes.
struct CategoryTable {
  const char* fileName;
  std::span<const CategoryRow> rows;
};

// The six tables in the order the catalogue run writes them.
std::span<const CategoryTable> CatalogueTables();
