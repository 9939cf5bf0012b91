// The data-entry screen: pictures, number ranges, the leave hook, choice fields, scrolling and
// zoom, how F2 and Esc end it; and the framed one-row question.
#include "toolkit/entry_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/toolkit/widget_screen.h"
#include "toolkit/row_question.h"

namespace kalmo::toolkit {
namespace {

using testing::Glyphs;

// A BIOS key code: the scan code of Z (0x2C) in the high byte and a zero character byte, as Alt
// combinations have no character.
constexpr KeyCode kKeyAltZ = 0x2C00;
// The inactive prompt and the inactive field share 0x03, so an attribute check tells them apart by
// position only; the active pair differs (0x05 and 0x4F).
constexpr uint8_t kPrompt = 0x03, kPromptActive = 0x05, kField = 0x03, kFieldActive = 0x4F, kHelp = 0x1E;

// Values the fields are bound to, by name.
struct Record {
  // Both maps are read with operator[], so a name no test has set reads as an empty text or as 0.
  std::map<std::string, std::string> texts;
  std::map<std::string, int32_t> numbers;
  // Counts setter calls of both kinds, which lets a test tell a field left alone from one stored
  // again with the same value.
  int stores = 0;
};

// Builds a field bound to record under name. The lambdas hold record by reference, so it must
// outlive each screen made from the field; name is copied into them. In the window of Layout,
// field column 16 is screen column 8 + 16 - 1 = 23, and field row 2 is screen row 9.
EntryField TextField(Record& record, const std::string& name, int row, int width, std::string picture = {}) {
  EntryField field;
  field.prompt = name + " : ";
  field.row = row;
  field.column = 16;
  field.width = width;
  field.picture = std::move(picture);
  field.helpLine = "help of " + name;
  field.getText = [&record, name] { return record.texts[name]; };
  field.setText = [&record, name](const std::string& text) {
    record.texts[name] = text;
    ++record.stores;
  };
  return field;
}

// Starts from a text field as wide as its picture and switches it to numbers. The picture is
// copied rather than moved in the call, because its size is read in the same argument list and the
// order of evaluation is not fixed.
EntryField NumberField(Record& record, const std::string& name, int row, int32_t minimum, int32_t maximum,
                       std::string picture) {
  EntryField field = TextField(record, name, row, static_cast<int>(picture.size()), picture);
  field.kind = EntryFieldKind::Number;
  field.minimum = minimum;
  field.maximum = maximum;
  field.getNumber = [&record, name] { return record.numbers[name]; };
  field.setNumber = [&record, name](int32_t value) {
    record.numbers[name] = value;
    ++record.stores;
  };
  return field;
}

// Inside gives the content area, and the frame lies one cell outside it: content row 1 is screen
// row 8, while the title is in row 7. Tests change the returned layout before they hand it to the
// screen.
EntryScreenLayout Layout(std::vector<EntryField> fields) {
  EntryScreenLayout layout;
  layout.window = WindowLayout::Inside(8, 8, 72, 20).Colours(kPrompt, kPromptActive);
  layout.window.WithText(FrameText::TopLeft(" General Items "));
  layout.fields = std::move(fields);
  layout.colours = EntryColours{kPrompt, kPromptActive, kField, kFieldActive};
  layout.help = HelpLine{25, 0, kHelp};
  return layout;
}

class EntryScreenTest : public testing::WidgetTest {
 protected:
  // Runs the screen over the keys (the script ends with F2 unless told otherwise).
  EntryResult RunKeys(EntryScreen& screen, std::initializer_list<KeyCode> keys, bool acceptAtEnd = true) {
    // These keys go behind whatever the test has queued already, so text queued before the call is
    // typed first and F2 comes last.
    backend.QueueKeys(keys);
    if (acceptAtEnd) backend.QueueKey(kKeyF2);
    return screen.Run();
  }
  // Fresh for each test, but shared by all screens within one; tests that loop over cases use a
  // local Record instead.
  Record record;
};

TEST_F(EntryScreenTest, LaysOutPromptsAndFieldsAndShowsTheHelpOfTheFieldBeingEdited) {
  record.texts["Path"] = "D:\\RA\\";
  record.numbers["Style"] = 1;
  EntryScreen screen(console, Layout({TextField(record, "Path", 2, 40), NumberField(record, "Style", 3, 0, 3, "99")}));
  ASSERT_TRUE(screen.Open());
  // Open, Begin and HandleKey drive the screen without Run, so the display can be checked between
  // two keys.
  screen.Begin();
  EXPECT_EQ(Glyphs(this->screen(), 7, 7, 17), "┌ General Items ─") << Dump();
  EXPECT_EQ(Glyphs(this->screen(), 9, 9, 7), "Path : ") << Dump();
  EXPECT_EQ(this->screen().Text(23, 9, 6), "D:\\RA\\");
  EXPECT_EQ(this->screen().AttrAt(23, 9), kFieldActive);
  EXPECT_EQ(this->screen().AttrAt(9, 9), kPromptActive);
  EXPECT_EQ(this->screen().Text(23, 10, 2), "1 ");
  EXPECT_EQ(this->screen().AttrAt(23, 10), kField);
  EXPECT_EQ(this->screen().AttrAt(9, 10), kPrompt);
  EXPECT_NE(Row(25).find("help of Path"), std::string::npos);
  // Moving on must change the help line and also give the field just left its inactive colour
  // again.
  screen.HandleKey(kKeyDown);
  EXPECT_NE(Row(25).find("help of Style"), std::string::npos);
  EXPECT_EQ(this->screen().AttrAt(23, 9), kField);
}

// Shows what each picture character lets through: '!' turns letters to capitals, 'X' takes
// characters as they are, '9' takes digits only and '#' also a minus sign. A refused character
// uses up no position: "1a2" under "999" gives "12".
TEST_F(EntryScreenTest, PicturesFilterWhatIsTyped) {
  struct Case {
    std::string picture;
    std::string typed;
    std::string stored;
  } cases[] = {
      {std::string(12, '!'), "c:\\temp\x94", "C:\\TEMP\x99"},  // ö -> Ö in code page 437
      {"", "Mixed Case", "Mixed Case"},
      {"XXXX", "a1-b", "a1-b"},
      {"999", "1a2", "12"},
      {"###", "-9x9", "-99"},
  };
  for (const Case& c : cases) {
    // A new record for each case, so the field starts empty and the stored text comes from the
    // typing alone.
    Record values;
    EntryScreen screen(console, Layout({TextField(values, "Field", 2, 12, c.picture)}));
    backend.QueueText(c.typed);
    RunKeys(screen, {});
    EXPECT_EQ(values.texts["Field"], c.stored) << "picture '" << c.picture << "' typed " << c.typed;
  }
}

TEST_F(EntryScreenTest, NumberOutsideItsRangeIsRefusedAndTheFieldStays) {
  record.numbers["Days"] = 30;
  std::vector<std::string> refused;
  // "###" has room for all of "100", so it is the range up to 99 that refuses it, not the width.
  EntryScreenLayout layout = Layout({NumberField(record, "Days", 2, -99, 99, "###"), TextField(record, "Next", 3, 10)});
  layout.onRefused = [&refused](const EntryField&, const std::string& text) { refused.push_back(text); };
  EntryScreen screen(console, std::move(layout));
  backend.QueueText("100");  // the first character typed replaces the old number
  backend.QueueKey(kKeyDown);
  // The refused 100 is still in the field; one Backspace for each of its characters empties it
  // before -99 is typed.
  backend.QueueKeys({kKeyBackspace, kKeyBackspace, kKeyBackspace});
  backend.QueueText("-99");
  backend.QueueKey(kKeyDown);
  const EntryResult result = RunKeys(screen, {});
  EXPECT_EQ(result.end, EntryEnd::Accepted);
  EXPECT_EQ(refused, std::vector<std::string>{"100"});
  EXPECT_EQ(record.numbers["Days"], -99);
  EXPECT_EQ(result.field, 1) << "the Down after -99 reached the next field";
}

TEST_F(EntryScreenTest, RangeLimitsAreInclusiveAndAStoredValueOutsideCanBeLeftAlone) {
  for (const auto& [typed, accepted] : std::vector<std::pair<std::string, bool>>{
           {"99", true}, {"-99", true}, {"100", false}, {"-100", false}, {"", false}}) {
    Record values;
    values.numbers["N"] = 5;
    int refusals = 0;
    // Four positions let "-100" be typed whole, so that the range check gets to see it.
    EntryScreenLayout layout = Layout({NumberField(values, "N", 2, -99, 99, "####"), TextField(values, "T", 3, 4)});
    layout.onRefused = [&refusals](const EntryField&, const std::string&) { ++refusals; };
    EntryScreen screen(console, std::move(layout));
    // Deletes the single digit 5. An empty number field is refused like one out of range.
    if (typed.empty()) backend.QueueKey(kKeyBackspace);
    backend.QueueText(typed);  // the first character typed replaces the old number
    backend.QueueKey(kKeyDown);
    if (!accepted) backend.QueueKey(kKeyEsc);
    screen.Run();
    // One refusal, although Esc meets the same bad value again after the Down: only the Down
    // reports through onRefused.
    EXPECT_EQ(refusals, accepted ? 0 : 1) << "typed '" << typed << "'";
    // std::stoi runs for accepted cases only; it would throw on the empty text.
    EXPECT_EQ(values.numbers["N"], accepted ? std::stoi(typed) : 5) << typed;
  }
  // 0 is no legal "Indent to Column", but leaving it untouched is no reason to trap the operator.
  Record damaged;
  damaged.numbers["Indent"] = 0;
  EntryScreen screen(console, Layout({NumberField(damaged, "Indent", 2, 2, 77, "99"), TextField(damaged, "T", 3, 4)}));
  // Down gets past the 0, below the minimum of 2, because an unedited field is neither checked nor
  // stored.
  EXPECT_EQ(RunKeys(screen, {kKeyDown}).field, 1);
  EXPECT_EQ(damaged.stores, 0);
}

TEST_F(EntryScreenTest, LeaveHookRewritesTheTextThatIsStoredAndShown) {
  EntryField field = TextField(record, "Temp", 2, 10, std::string(10, '!'));
  // Adds a closing backslash, but leaves an empty text and a bare drive such as "C:" alone. It
  // gets the text after the picture's capitals: "c:\temp" becomes "C:\TEMP" and is stored as
  // "C:\TEMP\", eight characters and two blanks in the field of ten.
  field.onLeave = [](const std::string& text) { return text.empty() || text.back() == ':' ? text : text + "\\"; };
  EntryScreen screen(console, Layout({field, TextField(record, "Other", 3, 10)}));
  backend.QueueText("c:\\temp");
  RunKeys(screen, {kKeyDown}, false);
  EXPECT_EQ(record.texts["Temp"], "C:\\TEMP\\");
  EXPECT_EQ(this->screen().Text(23, 9, 10), "C:\\TEMP\\  ") << Dump();
}

TEST_F(EntryScreenTest, ChoiceFieldStepsWithEnterPlusAndMinus) {
  EntryField field = NumberField(record, "Style", 2, 0, 1, "XXXXXXXXX");
  // A choice keeps the number accessors; the number is the index into choices, counted from 0.
  field.kind = EntryFieldKind::Choice;
  field.choices = {"FrontDoor ", "Binkley  "};
  record.numbers["Style"] = 7;  // outside: shown and treated as the last choice
  EntryScreen screen(console, Layout({field}));
  ASSERT_TRUE(screen.Open());
  screen.Begin();
  EXPECT_EQ(this->screen().Text(23, 9, 9), "Binkley  ");
  const struct {
    KeyCode key;
    int32_t value;
    const char* shown;
  } steps[] = {{kKeyEnter, 0, "FrontDoor"}, {KeyForCharacter('+'), 1, "Binkley  "},
               {KeyForCharacter('-'), 0, "FrontDoor"}, {KeyForCharacter('-'), 1, "Binkley  "}};
  // Each key stores at once, without leaving the field. The steps wrap both ways: Enter goes from
  // the last choice (1) to 0, and the final minus from 0 back to 1.
  for (const auto& step : steps) {
    screen.HandleKey(step.key);
    EXPECT_EQ(record.numbers["Style"], step.value);
    EXPECT_EQ(this->screen().Text(23, 9, 9), step.shown);
  }
}

TEST_F(EntryScreenTest, TallContentScrollsWithTheFieldAndZoomsToTheFullScreen) {
  std::vector<EntryField> fields;
  for (int row : {3, 4, 19, 33}) fields.push_back(TextField(record, "Row" + std::to_string(row), row, 20));
  EntryScreenLayout layout = Layout(std::move(fields));
  // Content rows 1 to 16 fit in screen rows 5 to 20, so 33 rows have to scroll.
  layout.window = WindowLayout::Inside(5, 5, 75, 20).Colours(kPrompt, kPromptActive);
  layout.contentRows = 33;
  layout.zoomable = true;
  // Row comes before column here: the headings stand in content rows 2 and 32, each just above a
  // field.
  layout.labels = {{2, 2, "Main lists", kPromptActive}, {32, 2, "Reports", kPromptActive}};
  EntryScreen screen(console, std::move(layout));
  ASSERT_TRUE(screen.Open());
  screen.Begin();
  EXPECT_EQ(this->screen().Text(6, 6, 10), "Main lists");
  screen.HandleKey(kKeyCtrlEnd);
  // 33 - 16 + 1 = 18, which puts the heading of row 32 in screen row 19.
  EXPECT_EQ(screen.TopRow(), 18) << "row 33 is the window's last row";
  EXPECT_EQ(Glyphs(this->screen(), 6, 19, 7), "Reports") << Dump();
  EXPECT_EQ(this->screen().Text(6, 20, 5), "Row33");
  screen.HandleKey(kKeyAltZ);
  EXPECT_TRUE(screen.Zoomed());
  EXPECT_EQ(screen.window()->Outer().bottom, 24);
  // The zoomed window shows 22 rows, and 33 - 22 + 1 = 12 keeps the last content row at its bottom
  // edge.
  EXPECT_EQ(screen.TopRow(), 12);
  screen.HandleKey(kKeyDown);  // wraps to the first field, the heading above it in view
  EXPECT_EQ(screen.TopRow(), 1);
  screen.HandleKey(kKeyAltZ);
  EXPECT_FALSE(screen.Zoomed());
  EXPECT_EQ(screen.window()->Outer().bottom, 21);
  EXPECT_EQ(this->screen().Text(6, 6, 10), "Main lists") << Dump();
}

TEST_F(EntryScreenTest, EscapeStoresWhatItCanAndTellsAboutARefusedEdit) {
  record.numbers["N"] = 3;
  EntryScreenLayout layout = Layout({NumberField(record, "N", 2, 0, 3, "99"), TextField(record, "T", 3, 5)});
  EntryScreen screen(console, std::move(layout));
  backend.QueueText("9");
  // Unlike Down, Esc is not held back by an illegal value (9 is above 3): the screen ends, the
  // record keeps its 3, and UnstoredEdit tells the caller that an edit was not stored.
  EXPECT_EQ(RunKeys(screen, {kKeyEsc}, false).end, EntryEnd::Left);
  EXPECT_TRUE(screen.UnstoredEdit());
  EXPECT_EQ(record.numbers["N"], 3);
  // Run goes on at the same field; a legal value is stored by Escape.
  backend.QueueKeys({kKeyBackspace});
  backend.QueueText("2");
  EXPECT_EQ(RunKeys(screen, {kKeyEsc}, false).end, EntryEnd::Left);
  EXPECT_FALSE(screen.UnstoredEdit());
  EXPECT_EQ(record.numbers["N"], 2);
}

TEST_F(EntryScreenTest, KeyHookSeesKeysFirstAndF2LeavesTheFieldBeforeAccepting) {
  std::vector<int> hooked;
  EntryScreenLayout layout = Layout({TextField(record, "A", 2, 5), TextField(record, "B", 3, 5)});
  // NotMine passes a key on to the screen, so Tab and the typed text still work; current is the
  // index of the field being edited.
  layout.keyHook = [&hooked](KeyCode key, int current) {
    if (key != kKeyF1) return HookAnswer::NotMine;
    hooked.push_back(current);
    return HookAnswer::Handled;
  };
  EntryScreen screen(console, std::move(layout));
  backend.QueueKeys({kKeyF1, kKeyTab, kKeyF1});
  backend.QueueText("xy");
  // F2 arrives while B is being edited, so "xy" is in the record only if accepting leaves the
  // field first.
  const EntryResult result = RunKeys(screen, {});
  EXPECT_EQ(hooked, (std::vector<int>{0, 1}));
  EXPECT_EQ(result.end, EntryEnd::Accepted);
  EXPECT_EQ(record.texts["B"], "xy");
  EXPECT_EQ(record.stores, 1) << "A was left unchanged and is not stored again";
}

class RowQuestionTest : public testing::WidgetTest {};

TEST_F(RowQuestionTest, YAnswersYesNAndEnterNoOtherKeysAreIgnored) {
  // Ignored keys come before the answer in the last two cases: Esc does not count as no, nor F2 as
  // yes, and the question waits for N or Enter.
  const struct {
    std::vector<KeyCode> keys;
    bool yes;
  } cases[] = {{{KeyForCharacter('y')}, true},
               {{KeyForCharacter('Y')}, true},
               {{KeyForCharacter('x'), kKeyEsc, KeyForCharacter('N')}, false},
               {{kKeyF2, kKeyEnter}, false}};
  for (const auto& c : cases) {
    for (KeyCode key : c.keys) backend.QueueKey(key);
    backend.RecordScreens(true);
    EXPECT_EQ(AskRowQuestion(console, RowQuestionLayout{}), c.yes);
    ASSERT_FALSE(backend.Screens().empty());
    // The question is gone once the call returns, so its frame is looked up in the last recorded
    // screen; screen() then shows blanks in the same place.
    EXPECT_EQ(Glyphs(backend.Screens().back(), 44, 15, 24), "┌──────────────────────┐");
    EXPECT_EQ(Glyphs(backend.Screens().back(), 44, 16, 24), "│ Skip changes? (y/N)  │");
    EXPECT_EQ(Glyphs(screen(), 44, 16, 5), "     ") << "the window is closed afterwards";
  }
}

}  // namespace
}  // namespace kalmo::toolkit
