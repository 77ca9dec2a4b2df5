// The blank DataGuides as data: the subjects TRAKT4 prints (by subject code
// plus 20) and the body of every page, line by line, between its header and
// its footer.
#pragma once
#include <cstdint>
#include <span>

namespace trakt4 {

// What a body line prints.
enum class GuideOp : uint8_t {
  kText,         // text, ended
  kAt,           // text from column a, ended
  kUnderscores,  // b blanks then a underscores, ended
  kRule,         // underscores in columns 1-79, then an empty line
  kShortRule,    // underscores in columns 6-74, then an empty line
  kRows,         // category rows a to b in a row style, each followed by an empty line
  kCaption,      // replaces the caption of category row a for this page
  kChildren,     // the education child blocks of children a to b
  kChildHeading, // "Child#", the child's number, then text, ended
};

// How a category row is printed.
enum class RowStyle : uint8_t {
  kPlain,   // 6 blanks, code, caption, dot leader, answer blank
  kRate,    // 6 blanks, code, caption, short leader, answer and rate blanks
  kAmount,  // 2 blanks, code, caption, the answer blank in columns 44-55
};

// Which analysis a line belongs to.
enum class Wording : uint8_t { kBoth, kUs, kInternational };

struct GuideLine {
  GuideOp op;
  const char* text = "";
  int a = 0;
  int b = 0;
  RowStyle style = RowStyle::kPlain;
  Wording wording = Wording::kBoth;
};

struct DataGuidePage {
  int code;         // subject code + 20 (the budget's guide is 22)
  int pageNumber;   // within the subject's guide
  int subjectDone;  // 1 on the subject's last page
  std::span<const GuideLine> body;
};

struct DataGuideSubject {
  int code;
  const char* title;  // the footer's and status line's name of the guide
  int pageCount;
  const char* categoryFile;
  int firstPageInAll;  // its first page's number in the all-subjects job
};

// The lines of one education child block.
std::span<const GuideLine> ChildBlockLines();

// The subject of a code 21 to 29, or nullptr.
const DataGuideSubject* FindDataGuideSubject(int code);
// The body of a subject's page, or nullptr when the subject has no such page.
const DataGuidePage* FindDataGuidePage(int code, int pageNumber);

inline constexpr int kAllGuidesFirstCode = 22;
inline constexpr int kAllGuidesLastCode = 29;
inline constexpr int kAllGuidesPageCount = 15;

}  // namespace trakt4
