/*
 * Draws and runs one data-entry page, and turns stored numbers into field text and back.
 * RunEntryPage hands a layout to EntryPageRun, which draws the headings, item rows and fields and
 * then loops: it shows the hint and comment of the current item, edits it, acts on the key or
 * click, and collects the typed texts into the module's edit buffers. The loop ends when entryPage
 * no longer names this page or leavePages is set, and control returns to the module's page loop.
 * Values too long for an edit buffer are limited to the largest that fits.
 */
#include "common/entry_page.h"

#include <algorithm>

#include "common/data_input_module.h"
#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

using namespace pc_colour;
// Field number of the Esc spot. The page's own fields are numbered from 1 in the same window, so a
// page must have fewer than 40 of them, or a click on one would count as a cancel.
constexpr int kSpotItem = 40;

// Digits of a non-negative value, with its decimal point placed `decimals` from the right,
// trailing zeros of the fraction dropped and no zero before the point.
std::string ShortDecimal(int64_t magnitude, int decimals) {
  std::string digits = std::to_string(magnitude);
  if (decimals == 0) return digits;
  // Short numbers get leading zeros so that one digit is left before the point: 5 with two
  // decimals becomes 005, which splits into 0 and 05.
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, decimals - digits.size() + 1, '0');
  std::string whole = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A lone zero before the point is dropped, so 5 gives .05 and 750 gives 7.5, but it is kept when
  // no fraction is left, so 0 gives 0.
  if (whole == "0") whole = fraction.empty() ? "0" : "";
  return fraction.empty() ? whole : whole + "." + fraction;
}

std::string SignedText(int64_t value, int decimals) {
  std::string text = ShortDecimal(value < 0 ? -value : value, decimals);
  return (value < 0 ? "-" : " ") + text;
}

// The largest magnitude whose text fits the edit buffer, so a value is limited, never cut.
std::string FittedText(int32_t value, int decimals) {
  // Widened to 64 bits because the most negative 32-bit value has no positive counterpart in 32
  // bits, and SignedText negates it.
  int64_t v = value;
  std::string text = SignedText(v, decimals);
  if (static_cast<int>(text.size()) <= kEditBufferWidth) return text;
  // Sign (or blank), then eight digit positions: with decimals one goes to the point.
  int digits = kEditBufferWidth - 1 - (decimals > 0 ? 1 : 0);
  int64_t limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  --limit;
  return SignedText(v < 0 ? -limit : limit, decimals);
}

}  // namespace

std::string ReplaceMarks(std::string text, const std::string& mark, const std::string& by) {
  // The search goes on behind the inserted text, so a replacement that contains the mark is not
  // replaced again. The mark must not be empty: an empty one matches at every position and the
  // loop would not end.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

void BlankColumns(int row, int first, int last, int fg, int bg) {
  // Both end columns are included, so 4 to 77 blanks 74 columns.
  PrintBlanks(row, first, last - first + 1, fg, bg);
}

std::string EntryTextFromValue(int32_t value) { return FittedText(value, 0); }
// Limited twice: first to 32 bits, then to the width of an edit buffer.
std::string EntryTextFromWideValue(int64_t value) { return EntryTextFromValue(plat::SaturateInt32(value)); }
std::string EntryTextFromRate(int32_t value) { return FittedText(value, 2); }
int32_t ValueFromEntryText(const std::string& text) { return plat::WholeFromText(text); }
int32_t RateFromEntryText(const std::string& text) { return plat::RateTimes100FromText(text); }
std::string EditBufferText(const std::string& text) {
  return plat::PadRight(text, kEditBufferWidth);
}

void ShowPageKeyHelp(const DataInputModule& module, const std::string& inputEnding) {
  BlankColumns(22, 4, 78, kWhite, kBlue);
  // The caller's ending replaces the program-wide one in input-all mode; in edit mode it is
  // ignored.
  if (module.InputAllMode()) {
    PrintAt(22, 6,
            "Enter Data, (Edit=\x11\xC4),Then Enter\x11\xC4\xD9=OK" +
                (inputEnding.empty() ? module.params.pageInputHelpEnding : inputEnding),
            kBrightWhite, kBlue);
  } else {
    PrintAt(22, 4,
            "Tab/Arrow\x12to Choice, \x11\xC4=Edit, Enter Data, \x11\xC4\xD9=OK," +
                module.params.pageEditHelpEnding,
            kBrightWhite, kBlue);
  }
}

void ShowMenuKeyHelp() {
  BlankColumns(22, 4, 78, kWhite, kBlue);
  PrintAt(22, 6, "HighLighted Letter or Arrows to Choice - Then Enter(Return)\x11\xC4\xD9=Select ",
          kBrightWhite, kBlue);
}

void ShowItemComment(DataInputModule& module, const CommentLayout& c, int col, bool shadow) {
  // Defined again on each call because the rows differ from comment to comment. A comment already
  // showing should be closed first, as the page loop does.
  WinDefine(5, 4, 76, c.top, c.bottom, "", shadow ? 1 : 0, WIN_FRAME_SINGLE);
  WinSetColors(kBlack, kWhite, kBlack, kWhite, kBlack, kWhite, kBrightWhite, kBlack);
  WinOpen(5);
  // CloseCommentWindow does nothing unless this is set, so the window would otherwise stay on the
  // screen.
  module.commentWindowOpen = 1;
  BlankColumns(c.top, 5, 75, kBrightWhite, kMagenta);
  PrintAt(c.top, 6, module.params.commentTitle, kBrightWhite, kMagenta);
  for (size_t i = 0; i < c.lines.size(); ++i)
    PrintAt(c.top + 1 + static_cast<int>(i), col, c.lines[i], kBlack, kWhite);
}

namespace {

// One visit to one page. It keeps references to the module and the layout, so both must outlive
// the run; currentItem_ counts from 1, like the window's fields.
class EntryPageRun {
 public:
  EntryPageRun(DataInputModule& m, const EntryPageLayout& layout) : m_(m), layout_(layout) {}

  void Run() {
    Enter();
    Loop();
    MouseHide();
  }

 private:
  int ItemCount() const { return static_cast<int>(layout_.fields.size()); }
  bool OnThisPage() const { return m_.entryPage == layout_.page && !m_.leavePages; }

  void Enter() {
    // A negative state leaves the menu item as the page before set it.
    if (layout_.nextState >= 0) MenuSetItemState(1, 1, layout_.nextState);
    if (layout_.priorState >= 0) MenuSetItemState(1, 2, layout_.priorState);
    if (m_.commentWindowOpen) {
      m_.CloseCommentWindow();
      if (layout_.repaintOnCommentClose) m_.RepaintScreenFrame();
    }
    Draw();
  }

  // From the page window on: also the redraw after F9.
  void Draw() {
    WinSetColors(kBlack, kWhite, kBlack, kWhite, kBrightWhite, kBlue, kBlue, kCyan);
    if (layout_.openWindow) WinOpen(1);
    ShowPageKeyHelp(m_, layout_.inputHelpEnding);
    // The length of this text also places the page digit on a page that opens no window of its
    // own: column 11, plus this length, plus 6 for the word Page with its blanks.
    const std::string mode =
        m_.InputAllMode() ? " Input All Data Information -" : " Edit Data Information -";
    if (layout_.openWindow) {
      BlankColumns(6, 10, 70, kBrightWhite, kBrown);
      const std::string pageText =
          !layout_.pageText.empty() ? layout_.pageText
                                    : " Page " + std::to_string(layout_.page) + " of " +
                                          std::to_string(m_.params.pageCount) + " Pages";
      PrintAt(6, 11, mode + pageText, kBrightWhite, kBrown);
      WinSetFieldColors(kWhite, kBrown);
      WinDefineField(1, kSpotItem, "[Esc=Cancel]", 2, 50, 12, 12, "", WIN_FIELD_SPOT);
    } else {
      // Only the page digit changes on a page drawn into the first page's window.
      PrintAt(6, 11 + static_cast<int>(mode.size()) + 6, std::to_string(layout_.page),
              kBrightWhite, kBrown);
    }
    WinSetFieldColors(kBlack, kCyan);

    WinDrawBox(1, 3, 61, layout_.boxTop, layout_.boxBottom, WIN_FRAME_SINGLE);
    for (const ScreenText& h : layout_.headings) PrintAt(h.row, h.col, h.text, kBlack, kWhite);
    for (int r = 1; r <= layout_.itemRows; ++r) {
      // Category rows and window rows advance together. With a first category row of 11 and a
      // first item row of 5, the third item shows category 13 in window row 7, with its brackets
      // on screen row 11. The category row must stay within 40, the end of the code and caption
      // arrays.
      int row = layout_.firstCategoryRow + r - 1;
      int windowRow = layout_.firstItemRow + r - 1;
      WinPrint(1, windowRow, 4,
               layout_.rowPrefix + plat::PadRight(m_.itemCodes[row], 9) +
                   std::string(layout_.captionGap, ' ') +
                   plat::PadRight(m_.itemCaptions[row], 30),
               WIN_ALIGN_LEFT);
      // Even positions in bracketCols open a bracket and odd ones close it, so the columns come in
      // pairs.
      for (size_t b = 0; b < layout_.bracketCols.size(); ++b)
        PrintAt(windowRow + 4, layout_.bracketCols[b], b % 2 == 0 ? "[" : "]", kBlack, kWhite);
    }
    if (layout_.drawExtras) layout_.drawExtras();

    for (int k = 1; k <= ItemCount(); ++k) {
      // fieldShape may change a field's place or size but must keep the buffer named in fields,
      // because Collect stores the typed text by that list.
      const EntryFieldLayout f = layout_.fieldShape ? layout_.fieldShape(k) : layout_.fields[k - 1];
      WinDefineField(1, k, plat::TrimRight(m_.editBuffers[f.buffer]), f.windowRow, f.windowCol,
                     f.width, f.maxLength, "", f.filter);
    }
    // After F9 the cursor stays on its item; entering the page or redrawing with F5 starts again
    // at item 1.
    if (redrawMark_) {
      redrawMark_ = false;
    } else {
      currentItem_ = 1;
    }
    MouseShow();
    MouseSetPos(3, 1);
  }

  void Loop() {
    while (OnThisPage()) {
      // Moving past the last item wraps to the first, and moving back from the first wraps to the
      // last.
      if (currentItem_ > ItemCount()) currentItem_ = 1;
      if (currentItem_ < 1) currentItem_ = ItemCount();
      m_.CloseCommentWindow();
      ShowHint(currentItem_);
      ShowComment(currentItem_);

      WinEditItem(currentItem_);
      int eventClass = WinEvent(0);
      if (eventClass == WIN_EVENT_CLICK) {
        int item = WinEvent(1);
        // Cancelling returns before Collect, so text typed since the last pass does not reach the
        // edit buffers.
        if (item == kSpotItem) {
          LeaveWithoutSaving();
          return;
        }
        if (item == WIN_ITEM_MENU_BAR) {
          RunOptionsMenu();
        } else {
          currentItem_ = item;
        }
      } else if (eventClass == WIN_EVENT_KEY) {
        int key = WinEvent(2);
        if (key == WIN_KEY_ENTER || key == WIN_KEY_TAB || key == WIN_KEY_DOWN) {
          MoveOn();
        } else if (key == WIN_KEY_ESC) {
          LeaveWithoutSaving();
          return;
        } else if (key == WIN_KEY_BACKTAB || key == WIN_KEY_UP) {
          --currentItem_;
        } else if (key == WIN_KEY_F9 && layout_.indicatedValue) {
          // The typed texts are not collected first: the redraw shows the edit buffers.
          layout_.indicatedValue(currentItem_);
          redrawMark_ = true;
          Draw();
        } else if (key == WIN_KEY_F5 && layout_.f5Redraws) {
          // As with F9, the fields are filled from the edit buffers again, so what was typed in
          // this pass is replaced.
          Draw();
        } else if (key == WIN_KEY_ALT) {
          RunOptionsMenu();
        } else {
          Beep();
        }
      }
      // Runs before the loop tests OnThisPage again, so the last text typed is stored even when
      // the key or menu choice has just ended the page, as when leaving with a save.
      Collect();
    }
  }

  void MoveOn() {
    ++currentItem_;
    // In edit mode the item number may pass the end here, and Loop wraps it to 1. In input-all
    // mode, passing the last item leaves the page.
    if (currentItem_ <= ItemCount() || !m_.InputAllMode()) return;
    if (layout_.completionMarkAfterLast) m_.completionMark = true;
    // Page 1 leads to page 2 unless the layout names another page. The number is not held to
    // lastPage, so RunPage also receives the one after the last page.
    m_.entryPage = layout_.pageAfterLast != 0 ? layout_.pageAfterLast : layout_.page + 1;
  }

  void LeaveWithoutSaving() {
    m_.saveOnExit = 0;
    m_.leavePages = true;
  }

  void Collect() {
    // Texts are padded to the full buffer width again, the form the buffers are created in; Draw
    // trims them before they go into a field.
    for (int k = 1; k <= ItemCount(); ++k)
      m_.editBuffers[layout_.fields[k - 1].buffer] = EditBufferText(WinFieldText(k));
  }

  void RunOptionsMenu() {
    ShowMenuKeyHelp();
    MenuRun();
    // HandleOptionsMenu reads the choice that MenuRun leaves. The page's key help then goes back
    // over the menu's, since the same page may continue.
    m_.HandleOptionsMenu();
    ShowPageKeyHelp(m_, layout_.inputHelpEnding);
  }

  void ShowHint(int item) {
    // The hint list may be shorter than the field list; an item beyond it leaves row 23 as it was.
    if (item < 1 || item > static_cast<int>(layout_.hints.size())) return;
    const HintLayout& h = layout_.hints[item - 1];
    BlankColumns(23, 4, 77, kBlack, kWhite);
    PrintAt(23, 6, m_.InputAllMode() ? layout_.inputModeWord : layout_.editModeWord, kBlack, kWhite);
    if (!h.kindWord.empty()) PrintAt(23, h.kindCol, h.kindWord, kBlack, kWhite);
    PrintAt(23, h.labelCol,
            h.categoryRow > 0 ? plat::PadRight(m_.itemCaptions[h.categoryRow], 30) : h.label,
            kBlack, kWhite);
    PrintAt(23, h.noteCol, layout_.note, kBlack, kWhite);
    if (layout_.drawHintExtras) layout_.drawHintExtras(item);
  }

  void ShowComment(int item) {
    if (item < 1 || item > static_cast<int>(layout_.comments.size())) return;
    const CommentLayout& c = layout_.comments[item - 1];
    // A top row of 0 marks an item without a comment, which keeps the list in step with the
    // fields.
    if (c.top == 0) return;
    ShowItemComment(m_, c, layout_.commentCol, layout_.commentShadow);
    if (layout_.drawCommentExtras) layout_.drawCommentExtras(item);
  }

  DataInputModule& m_;
  const EntryPageLayout& layout_;
  int currentItem_ = 1;
  bool redrawMark_ = false;
};

}  // namespace

void RunEntryPage(DataInputModule& module, const EntryPageLayout& layout) {
  EntryPageRun(module, layout).Run();
}
