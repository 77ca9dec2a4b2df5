/*
 * Tests fields, spots and controls: items are defined in a window, keys and clicks are queued in
 * the script, and WinEditItem runs until an event ends it. The outcome is read from WinEvent,
 * where element 0 tells a key from a click, 1 holds the clicked item and 2 the key. Input has to
 * close with something that ends the edit, or the call throws ScriptExhausted. Item text and the
 * current field live in the kit between calls, so the order of calls matters within a test.
 */
#include "tests/platform/kit_fixture.h"

using plat::MakeAttr;

namespace {

class KitItems : public KitTest {
 protected:
  // Item positions count from 1 at the window's corner, here row 5, column 9: row 3, column 43 is
  // screen row 5 + 3 - 1 = 7, column 9 + 43 - 1 = 51. A field's text starts one column after its
  // label, so with an empty label it begins at 52.
  void SetUp() override {
    WinDefine(1, 9, 71, 5, 19, "", 1, WIN_FRAME_DOUBLE);
    WinSetFieldColors(0, 3);
  }
};

// One edit: the field starts with initial, receives keys and a closing Enter, and must end with
// text after the given number of beeps. maxLength limits the text apart from the shown width,
// which is 9 for every row.
struct FilterCase {
  const char* name;
  int filter;
  const char* initial;
  int maxLength;
  std::vector<int> keys;
  const char* text;
  int beeps;
};

// The cast keeps characters above 127 from turning into negative key codes where char is signed.
std::vector<int> Chars(const char* s) {
  std::vector<int> out;
  for (; *s; ++s) out.push_back(static_cast<uint8_t>(*s));
  return out;
}
// Takes a by value so it can be extended and returned, which lets a table row join control keys
// and typed text.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A printable key typed first replaces the initial text, while an editing key before it switches
// to inserting. With " 2500", a 7 alone leaves "7", but Backspace and then 7 gives " 250" and then
// " 2507".
TEST_F(KitItems, FiltersEditingKeysAndLongestEntry) {
  const FilterCase cases[] = {
      {"whole refuses letters", WIN_FIELD_WHOLE, "", 8, Chars("12a3"), "123", 1},
      {"whole minus only leading", WIN_FIELD_WHOLE, "", 8, Chars("-12-"), "-12", 1},
      {"whole minus after digit", WIN_FIELD_WHOLE, "", 8, Chars("1-"), "1", 1},
      {"whole refuses point", WIN_FIELD_WHOLE, "", 8, Chars("1.5"), "15", 1},
      {"decimal one point", WIN_FIELD_DECIMAL, "", 5, Chars("-1.5.2"), "-1.52", 1},
      {"any takes everything", WIN_FIELD_ANY, "", 12, Chars("Ab c!-."), "Ab c!-.", 0},
      {"typing past longest beeps", WIN_FIELD_WHOLE, "", 3, Chars("12345"), "123", 2},
      {"first key replaces", WIN_FIELD_WHOLE, " 2500", 8, Chars("7"), "7", 0},
      {"after backspace keys insert", WIN_FIELD_WHOLE, " 2500", 8,
       Concat({WIN_KEY_BACKSPACE}, Chars("7")), " 2507", 0},
      {"home then insert", WIN_FIELD_WHOLE, "2500", 8, Concat({WIN_KEY_HOME}, Chars("1")),
       "12500", 0},
      {"ins turns overtype on", WIN_FIELD_WHOLE, "2500", 8,
       Concat({WIN_KEY_HOME, WIN_KEY_INS}, Chars("9")), "9500", 0},
      {"ins twice inserts again", WIN_FIELD_WHOLE, "2500", 8,
       Concat({WIN_KEY_HOME, WIN_KEY_INS, WIN_KEY_INS}, Chars("9")), "92500", 0},
      {"left and del", WIN_FIELD_WHOLE, "2500", 8, {WIN_KEY_LEFT, WIN_KEY_LEFT, WIN_KEY_DEL},
       "250", 0},
      {"right stops at the end", WIN_FIELD_WHOLE, "25", 8,
       Concat({WIN_KEY_HOME, WIN_KEY_RIGHT, WIN_KEY_RIGHT, WIN_KEY_RIGHT}, Chars("3")), "253", 0},
      {"end after home", WIN_FIELD_ANY, "ab", 8, Concat({WIN_KEY_HOME, WIN_KEY_END}, Chars("c")),
       "abc", 0},
      {"leading blank counts toward longest", WIN_FIELD_WHOLE, " 2500", 5,
       Concat({WIN_KEY_END}, Chars("1")), " 2500", 1},
      {"backspace at start does nothing", WIN_FIELD_ANY, "ab", 8,
       {WIN_KEY_HOME, WIN_KEY_BACKSPACE, WIN_KEY_DEL}, "b", 0},
      {"minus before digits when inserting", WIN_FIELD_WHOLE, "25", 8,
       Concat({WIN_KEY_HOME}, Chars("-")), "-25", 0},
      {"digit before minus refused", WIN_FIELD_WHOLE, "-25", 8,
       Concat({WIN_KEY_HOME}, Chars("1")), "-25", 1},
  };
  for (const FilterCase& c : cases) {
    // The kit keeps state between calls, so each row starts from a reset kit and defines its
    // window again; a mode such as the one Ins sets must not reach the next row.
    plat::ResetKitState();
    SetUp();
    WinDefineField(1, 1, c.initial, 3, 43, 9, c.maxLength, "", c.filter);
    script.beeps = 0;
    for (int k : c.keys) script.Key(k);
    script.Key(WIN_KEY_ENTER);
    WinEditItem(1);
    EXPECT_EQ(WinFieldText(1), c.text) << c.name;
    EXPECT_EQ(script.beeps, c.beeps) << c.name;
    EXPECT_EQ(WinEvent(2), WIN_KEY_ENTER) << c.name;
    // The whole width is compared, blanks included, so that characters deleted from the text must
    // also vanish from the screen.
    std::string shown = c.text;
    shown.resize(9, ' ');
    EXPECT_EQ(Text(7, 52, 9), shown) << c.name;
  }
}

TEST_F(KitItems, FieldStandsAfterItsLabelWithTheCursorAfterItsText) {
  WinDefineField(1, 1, "25", 3, 43, 9, 8, "", WIN_FIELD_WHOLE);
  EXPECT_EQ(Text(7, 52, 9), "25       ");
  EXPECT_EQ(At(7, 52), MakeAttr(0, 3));
  EXPECT_EQ(At(7, 60), MakeAttr(0, 3));
  // The throw comes while the edit waits for input, which leaves the cursor where it stood for the
  // checks below.
  EXPECT_THROW(WinEditItem(1), plat::ScriptExhausted);
  EXPECT_TRUE(plat::TheScreen().cursorVisible());
  EXPECT_EQ(plat::TheScreen().cursorRow(), 7);
  // Two characters from column 52 put the cursor on 54, where the next one would go.
  EXPECT_EQ(plat::TheScreen().cursorCol(), 54);

  // The label takes the second pair, 4 on 7, while the field keeps the colours given to
  // WinSetFieldColors in SetUp.
  WinSetColors(0, 7, 4, 7, 0, 0, 0, 0);
  WinDefineField(1, 2, "ab", 5, 2, 5, 5, "Name:", WIN_FIELD_ANY);
  EXPECT_EQ(Text(9, 10, 11), "Name: ab   ");
  EXPECT_EQ(At(9, 10), MakeAttr(4, 7));
  EXPECT_EQ(At(9, 16), MakeAttr(0, 3));
}

TEST_F(KitItems, TextIsKeptBetweenCallsAndRedefinitionReplacesIt) {
  WinDefineField(1, 1, "", 3, 43, 9, 8, "", WIN_FIELD_WHOLE);
  WinDefineField(1, 2, "", 4, 43, 9, 8, "", WIN_FIELD_WHOLE);
  script.Type("12").Key(WIN_KEY_TAB);
  WinEditItem(1);
  script.Type("5").Key(WIN_KEY_UP);
  WinEditItem(2);
  // Back in field 1: it becomes current again, so typing replaces.
  script.Key(WIN_KEY_BACKSPACE).Type("3").Key(WIN_KEY_F9);
  WinEditItem(1);
  // F9 was reported; editing the same field again goes on where it was.
  script.Type("4").Key(WIN_KEY_ENTER);
  WinEditItem(1);
  // Field 1 went from 12 to 1 by Backspace, to 13 by the 3, and to 134 by the 4 after F9. Had F9
  // ended its turn as the current field, the 4 would have replaced the text.
  EXPECT_EQ(WinFieldText(1), "134");
  EXPECT_EQ(WinFieldText(2), "5");
  // An item that was never defined reads as empty text.
  EXPECT_EQ(WinFieldText(77), "");
  WinDefineField(1, 1, "9", 3, 43, 9, 8, "", WIN_FIELD_WHOLE);
  EXPECT_EQ(WinFieldText(1), "9");
}

TEST_F(KitItems, EveryNonEditingKeyEndsTheEditAndIsReported) {
  WinDefineField(1, 1, "", 3, 43, 9, 8, "", WIN_FIELD_WHOLE);
  WinDefineField(1, 40, "[Esc=Cancel]", 2, 50, 12, 12, "", WIN_FIELD_SPOT);
  WinDefineControl(1, 5, " OK ", 10, 5, WIN_CONTROL_CHOICE, 0);
  // Item 99 is defined nowhere, yet WinEditItem still waits and reports the event; other tests use
  // it to wait without editing a field.
  for (int item : {1, 40, 5, 99}) {
    for (int key : {WIN_KEY_ENTER, WIN_KEY_TAB, WIN_KEY_BACKTAB, WIN_KEY_UP, WIN_KEY_DOWN,
                    WIN_KEY_ESC, WIN_KEY_PGUP, WIN_KEY_PGDN, WIN_KEY_F1, WIN_KEY_F5, WIN_KEY_F9,
                    WIN_KEY_F10, WIN_KEY_ALT, WIN_KEY_CTRL_H}) {
      script.Key(key);
      WinEditItem(item);
      EXPECT_EQ(WinEvent(0), WIN_EVENT_KEY) << item << " " << key;
      EXPECT_EQ(WinEvent(2), key) << item << " " << key;
      EXPECT_EQ(script.pending(), 0u);
    }
  }
  // On a spot, a control or an unknown item a printable key is reported too.
  for (int item : {40, 5, 99}) {
    // Item 1 is left out here because its whole-number filter would refuse the x and go on
    // editing.
    script.Type("x");
    WinEditItem(item);
    EXPECT_EQ(WinEvent(2), 'x') << item;
  }
  EXPECT_EQ(WinFieldText(40), "[Esc=Cancel]");
  EXPECT_EQ(Text(6, 59, 12), "[Esc=Cancel]");
}

TEST_F(KitItems, ClicksReportTheItemRowOneWithTheAltMenuAndNothingElse) {
  WinDefineField(1, 1, "", 3, 43, 9, 8, "", WIN_FIELD_WHOLE);      // row 7, cols 52-60
  WinDefineField(1, 40, "[Esc=Cancel]", 2, 50, 12, 12, "", WIN_FIELD_SPOT);  // row 6, 59-70
  WinDefineControl(1, 5, " OK ", 10, 5, WIN_CONTROL_CHOICE, 0);     // row 14, cols 13-16
  struct Click {
    int row, col, item;
  };
  // Both end columns of each item are hit: nine columns from 52 end at 60, four characters from 13
  // end at 16.
  for (Click c : {Click{7, 52, 1}, {7, 60, 1}, {6, 59, 40}, {6, 70, 40}, {14, 13, 5},
                  {14, 16, 5}}) {
    script.Click(c.row, c.col);
    WinEditItem(99);
    EXPECT_EQ(WinEvent(0), WIN_EVENT_CLICK);
    EXPECT_EQ(WinEvent(1), c.item) << c.row << "," << c.col;
  }
  // Clicks on nothing, and on row 1 while the alt menu is off, are no event.
  script.Click(7, 61).Click(14, 17).Click(1, 5).Key(WIN_KEY_ESC);
  // Columns 61 and 17 lie one past the field and the control. The call skips all three clicks and
  // returns at Esc.
  WinEditItem(1);
  EXPECT_EQ(WinEvent(0), WIN_EVENT_KEY);
  EXPECT_EQ(WinEvent(2), WIN_KEY_ESC);

  WinSetAltMenu(1);
  script.Type("3").Click(1, 40);
  WinEditItem(1);
  EXPECT_EQ(WinEvent(0), WIN_EVENT_CLICK);
  EXPECT_EQ(WinEvent(1), WIN_ITEM_MENU_BAR);
  // A click ends the edit but keeps what was typed before it.
  EXPECT_EQ(WinFieldText(1), "3");

  // The newest definition answers where two items overlap; cleared items answer nothing.
  WinDefineControl(1, 11, std::string(36, ' '), 3, 40, WIN_CONTROL_CHOICE, 0);
  // Control 11 starts at screen column 48 on row 7, so it lies over field 1 at the clicked column.
  script.Click(7, 55);
  WinEditItem(99);
  EXPECT_EQ(WinEvent(1), 11);
  WinClearItems();
  // The Enter is needed because the click no longer ends the call once the items are gone.
  script.Click(7, 55).Key(WIN_KEY_ENTER);
  WinEditItem(99);
  EXPECT_EQ(WinEvent(0), WIN_EVENT_KEY);
  EXPECT_EQ(WinFieldText(1), "");
}

TEST_F(KitItems, MouseVisibilityIsAFlagAndHiddenClicksStillCount) {
  MouseReset();
  EXPECT_FALSE(MouseVisible());
  MouseHide();
  MouseHide();
  MouseShow();
  // Two hides are undone by a single show, so calls need not be paired.
  EXPECT_TRUE(MouseVisible());
  MouseShow();
  MouseHide();
  EXPECT_FALSE(MouseVisible());
  WinDefineControl(1, 5, " OK ", 10, 5, WIN_CONTROL_CHOICE, 0);
  script.Click(14, 14);
  WinEditItem(99);
  EXPECT_EQ(WinEvent(1), 5);
  EXPECT_EQ(MouseState().row, 14);
}

TEST_F(KitItems, ControlsShowTheirStateInTheHighlightColours) {
  WinDefine(3, 2, 79, 3, 21, "", 0, WIN_FRAME_SINGLE);
  // The last pair, 1 on 3, is the highlight for a control whose state is 1; state 0 uses the
  // ordinary text pair, 0 on 7.
  WinSetColors(0, 7, 0, 7, 15, 1, 1, 3);
  WinDefineControl(3, 1, " Budget ", 4, 3, WIN_CONTROL_CHOICE, 1);
  WinDefineControl(3, 2, " Net Worth ", 5, 3, WIN_CONTROL_CHOICE, 0);
  EXPECT_EQ(Text(6, 4, 8), " Budget ");
  EXPECT_EQ(At(6, 4), MakeAttr(1, 3));
  EXPECT_EQ(At(7, 4), MakeAttr(0, 7));
  WinToggleControl(1);
  WinToggleControl(2);
  // Columns 11 and 14 are the last of the two texts, so a toggle must recolour them up to their
  // ends.
  EXPECT_EQ(At(6, 11), MakeAttr(0, 7));
  EXPECT_EQ(At(7, 14), MakeAttr(1, 3));
  WinDefineControl(3, 1, " Budget ", 4, 3, WIN_CONTROL_CHOICE, 1);
  // Control 1 had been toggled off; defining it again takes the state from the argument.
  EXPECT_EQ(At(6, 4), MakeAttr(1, 3));
}

}  // namespace
