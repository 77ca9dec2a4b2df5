// Entry pages of the data-input programs: a framed list of items with a
// bracketed entry field each, the heading bar, key help, hint line, comment
// window and the event loop that moves between the fields. A program
// describes each page as an EntryPageLayout and runs it with RunEntryPage.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DataInputModule;

// ---- stored values and entry texts ----
constexpr int kEditBufferWidth = 9;

// A stored whole value as its entry text: a leading blank when not negative.
// A value whose text would not fit the edit buffer is limited to the largest
// that fits, so no digit is ever cut off.
std::string EntryTextFromValue(int32_t value);
// The same for a 64-bit value (a sum or a product), saturated to the stored range first.
std::string EntryTextFromWideValue(int64_t value);
// A rate stored as percent x 100, shown in its shortest decimal form without
// a zero before the point (525 " 5.25", 50 " .5", 700 " 7", -250 "-2.5").
std::string EntryTextFromRate(int32_t value);
// The number an entry text begins with; blank or non-numeric gives 0.
int32_t ValueFromEntryText(const std::string& text);
// The same for a rate, times 100, converted exactly and saturated.
int32_t RateFromEntryText(const std::string& text);
// A text cut or blank-padded to the edit buffer's 9 characters.
std::string EditBufferText(const std::string& text);

// ---- page description ----
struct EntryFieldLayout {
  int buffer;     // edit buffer 1..n
  int windowRow;  // window 1 row
  int windowCol;
  int width;
  int maxLength;
  int filter;  // WIN_FIELD_WHOLE or WIN_FIELD_DECIMAL
};

// The hint line of one field (row 23).
struct HintLayout {
  std::string kindWord;  // a second word after the mode word ("Amount", "Return"), or ""
  int kindCol;
  int categoryRow;     // caption shown as the label (0: use label)
  std::string label;   // the page's own label
  int labelCol;
  int noteCol;
};

// The comment window of one field (kit window 5, columns 4 to 76).
struct CommentLayout {
  int top;
  int bottom;
  std::vector<std::string> lines;  // from row top + 1 at the page's comment column
};

struct ScreenText {
  int row;
  int col;
  std::string text;
};

struct EntryPageLayout {
  int page = 1;
  // "Next Page" and "Prior Page" states on entry; -1 leaves the entry as it is.
  int nextState = 1;
  int priorState = 0;
  bool repaintOnCommentClose = true;
  // false: draw into the window the first page opened and print only the page
  // digit over the heading's (the heading and the spot stay from that page).
  bool openWindow = true;
  int boxTop = 3;                        // window rows of the item box's top and bottom lines
  int boxBottom = 14;
  std::string pageText;                  // heading after the mode; "": " Page 1 of 2 Pages"
  std::vector<ScreenText> headings;      // column headings on the box's top line (row 7)
  int firstCategoryRow = 1;              // the page's item rows: category rows from here
  int itemRows = 0;
  int firstItemRow = 4;                  // window row of the first item row
  int captionGap = 0;                    // blanks between an item's code and its caption
  std::string rowPrefix;                 // printed before each item row's code
  std::vector<int> bracketCols;          // "[" and "]" alternately, on every item row
  std::vector<EntryFieldLayout> fields;
  std::string inputModeWord;             // hint line, column 6
  std::string editModeWord;
  std::string note = " Current for This Analysis";
  std::string inputHelpEnding;  // key help ending in input-all mode; "": the program's
  std::vector<HintLayout> hints;           // one per field
  std::vector<CommentLayout> comments;     // one per field
  int commentCol = 6;
  bool commentShadow = true;
  // Input-all: moving on from the last field makes this the page (0: the next page).
  int pageAfterLast = 0;
  // Input-all: moving on from the last field sets the completion mark instead.
  bool completionMarkAfterLast = false;
  // Drawn after the item rows and brackets (captions overwritten, areas cleared).
  std::function<void()> drawExtras;
  // Drawn after the hint line of a field.
  std::function<void(int item)> drawHintExtras;
  // Drawn into the comment window after its lines.
  std::function<void(int item)> drawCommentExtras;
  // F9: puts the field's indicated value into its edit buffer; unset: F9 beeps.
  std::function<void(int item)> indicatedValue;
  // F5 draws the page again from field 1 (the typed text of the current field is dropped).
  bool f5Redraws = false;
  // The field of an item as it is to be defined at this drawing, for a field whose
  // width or filter follows another field's entry; unset: the one in fields.
  std::function<EntryFieldLayout(int item)> fieldShape;
};

// Runs the page until entryPage no longer names it or the program leaves.
void RunEntryPage(DataInputModule& module, const EntryPageLayout& layout);

// text with every mark in it replaced by by (what by brings in is not searched again),
// for the "{name}" and "{key}" marks of the pages' hint and comment texts.
std::string ReplaceMarks(std::string text, const std::string& mark, const std::string& by);

// Columns first to last of a row blanked in the colours.
void BlankColumns(int row, int first, int last, int fg, int bg);

// Key help of the entry pages (row 22), by mode; a page may have its own input-all ending.
void ShowPageKeyHelp(const DataInputModule& module, const std::string& inputEnding = "");

// Row 22 while the options menu is open.
void ShowMenuKeyHelp();
// The item comment window (kit window 5): its title bar, then its lines from column col.
void ShowItemComment(DataInputModule& module, const CommentLayout& comment, int col, bool shadow);
