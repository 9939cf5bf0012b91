// The editor window: drawing rows and frame marks, the scroll bar, the current-line bar and the
// cursor and scrolling model.
#include "editor/editor_view.h"

#include <algorithm>
#include <cstdlib>

#include "editor/file_info_line.h"
#include "filesbbs/rescue_file.h"
#include "frame/key_input.h"
#include "platform/dos_path.h"
#include "platform/text.h"
#include "toolkit/frame_chars.h"

namespace kalmo {

using toolkit::CursorShape;
using toolkit::Rect;

namespace {

// Draws the editor's window directly on the text screen and repaints as little as it can. Text
// rows are written in their plain or tagged colour, and the current-line bar is laid over them
// afterwards as a change of attributes, so a redraw has to be followed by ShowCursorPosition. The
// line on window row r is CurrentLine - CursorRow + r throughout. Opening also installs a painter
// for row 1 and a hook that rescues unsaved work; closing removes both before the window goes.
constexpr char kHorizontal = '\xC4';        // ─
constexpr std::string_view kInsertMark = "\xB4 INS \xC3";
constexpr std::string_view kNoInsertMark = "\xC4\xC4\xC4\xC4\xC4\xC4\xC4";
constexpr int kAreaNameColumn = 4;
constexpr int kAreaNameField = 45;          // frame columns reset before a name is written
constexpr int kInsertMarkColumn = 69;
constexpr int kPositionColumn = 3;
constexpr size_t kPositionWidth = 12;
constexpr int kIndicatorColumn = 65;
constexpr int kIndicatorWidth = 13;
constexpr int kDescriptionMarkColumn = 15;  // above text column 14
constexpr int kRightMarkColumn = 63;        // above text column 62
constexpr int kScrollColumn = 80;
constexpr uint8_t kScrollAttr = 0x07;
constexpr uint8_t kThumbAttr = 0x70;
constexpr uint8_t kScrollUpArrow = 24;
constexpr uint8_t kScrollDownArrow = 25;
constexpr uint8_t kScrollTrack = 176;       // ░
// The frame marks, the scroll bar and the fields in the frame are the screen's own drawing.
constexpr toolkit::GlyphSet kDrawing = toolkit::GlyphSet::Drawing;

}  // namespace

EditorView::EditorView(EditorSession& session)
    : session_(session), ui_(session.ui()), state_(session.State()) {
  // The session keeps a pointer to this view, and the view keeps references into the session, so
  // the session has to be made first and outlive it.
  session.SetView(*this);
}

EditorView::~EditorView() { Close(); }

int EditorView::BottomFrameRow() const { return ui_.ScreenRows() - 1; }

bool EditorView::Open() {
  const int rows = ui_.ScreenRows();
  window_ = std::make_unique<toolkit::Window>(
      ui_.console, toolkit::WindowLayout::Outer(1, 2, 80, rows - 1)
                       .Colours(ui_.Colour(Colour::EditScreen), ui_.Colour(Colour::EditBorder))
                       .BottomFromEnd(1));
  // Leaves before the painter and the hook are installed, so a failed Open has registered neither.
  if (!window_->Open()) return false;
  window_->OnReshape([this] { RedrawAfterReshape(); });
  menuBarPainter_ = std::make_unique<toolkit::ScreenPainterScope>(ui_.console, [this] { DrawMenuBarText(); });
  rescueHook_ = std::make_unique<toolkit::EndHookScope>(ui_.console, [this] { return KeepUnsavedWork(); });
  DrawMenuBarText();
  ShowKeyHints();
  DrawFrameMarks();
  DrawInsertMark();
  DrawCopyMoveIndicator();
  DrawScrollBar();
  return true;
}

void EditorView::Close() {
  // Makes a second call harmless, such as the destructor's after an explicit Close.
  if (!window_) return;
  rescueHook_.reset();
  menuBarPainter_.reset();
  ui_.screen().SetCursorShape(CursorShape::Underline);
  window_->Close();
  window_.reset();
}

// The window has another height: the current line keeps its row where it still fits.
void EditorView::RedrawAfterReshape() {
  // Fits the row to the new height before anything is drawn: row 40 of a 50-row screen becomes row
  // 21 on 25 rows, and the line stays current.
  session_.GoToLine(session_.Document().CurrentLine, state_.CursorRow);
  // The window is drawn afresh below, so no row carries the old bar that would have to be taken
  // back.
  state_.PreviousMarkedRow = 0;
  // On 25 rows the thumb is held to 2..20. The inner max keeps the upper bound from falling below
  // the lower one on a very low screen, which std::clamp does not allow.
  thumbRow_ = std::clamp(thumbRow_, 2, std::max(2, ui_.ScreenRows() - 5));
  DrawFrameMarks();
  DrawAreaName();
  DrawInsertMark();
  DrawCopyMoveIndicator();
  RedrawWindow();
  DrawScrollBar();
  session_.RefreshScreen(false);
}

std::string EditorView::KeepUnsavedWork() {
  if (!session_.Document().Modified) return {};
  std::string filesBbs = session_.AreaFilesBbs();
  std::string rescue;
  // The rescue file is written under the area's own name for files.bbs; the name is exchanged for
  // the native one afterwards, for the message alone.
  const platform::DosError error = WriteRescueFile(session_.Document(), filesBbs, &rescue);
  std::string native;
  if (platform::ResolvePath(filesBbs, platform::ResolveFor::Create, &native) == platform::kDosOk)
    filesBbs = native;
  if (error != platform::kDosOk)
    return "kalmo: the unsaved changes to " + filesBbs + " are lost: no rescue file could be written beside it (DOS error " +
           platform::DosErrorText(error) + "); " + filesBbs + " itself was not touched.";
  return "kalmo: the unsaved changes to " + filesBbs + " were kept in " + rescue + ".";
}

void EditorView::ShowRescueFiles() {
  const std::vector<std::string> found = ExistingRescueFiles(session_.AreaFilesBbs());
  if (found.empty()) return;
  std::string names;
  for (const std::string& path : found) names += (names.empty() ? "" : ", ") + platform::FileNamePart(path);
  // The names wrap inside the window, which grows downwards for them (as far as the screen
  // goes), so that every rescue file is named whole.
  constexpr int kTextWidth = 61;
  std::vector<std::string> lines = platform::WrapLines("The unsaved work is kept beside it in " + names + ".", kTextWidth);
  // The text starts in a window whose bottom is row 14 and may grow to the row above the status
  // line: on 25 rows that leaves 11 lines, and further ones are cut off.
  const int roomForLines = std::max(1, ui_.ScreenRows() - 1 - 14 + 1);
  if (static_cast<int>(lines.size()) > roomForLines) lines.resize(static_cast<size_t>(roomForLines));
  const int extra = static_cast<int>(lines.size()) - 1;
  auto window = OpenMessageWindow(ui_, 8, 8, 72, 14 + extra, "\xB4 Rescue file \xC3");
  window->WriteAt(2, 1, "Kalmo was ended before this files.bbs was saved.");
  for (int i = 0; i <= extra; ++i) window->WriteAt(2, 2 + i, lines[static_cast<size_t>(i)]);
  // Moves down with the extra lines, which keeps one empty row between the names and this
  // sentence.
  window->WriteAt(2, 4 + extra, "Nothing has been loaded from it.");
  WaitForKeyMessage(ui_);
  window.reset();
  ShowKeyHints();
}

void EditorView::DrawMenuBarText() {
  ui_.screen().PutText(1, 1, platform::Fit(kEditorMenuBarText, 80), ui_.Colour(Colour::MenuNormal));
}

void EditorView::DrawFrameMarks() {
  toolkit::Screen& screen = ui_.screen();
  const uint8_t border = ui_.Colour(Colour::EditBorder);
  screen.Put(kDescriptionMarkColumn, BottomFrameRow(), toolkit::kFrameUpTee, border, kDrawing);
  screen.Put(kRightMarkColumn, BottomFrameRow(), toolkit::kFrameUpTee, border, kDrawing);
  screen.Put(kRightMarkColumn, 2, toolkit::kFrameDownTee, border, kDrawing);
}

void EditorView::DrawAreaName() {
  toolkit::Screen& screen = ui_.screen();
  const uint8_t border = ui_.Colour(Colour::EditBorder);
  // Puts the frame line back over columns 4 to 48 first, so that a shorter name leaves no rest of
  // the one before.
  screen.PutText(kAreaNameColumn, 2, std::string(kAreaNameField, kHorizontal), border, kDrawing);
  // "┤ name ├": the tees are the frame's, the name is the BBS's (display code page).
  const std::string name = session_.AreaName();
  screen.PutText(kAreaNameColumn, 2, "\xB4 ", border, kDrawing);
  screen.PutText(kAreaNameColumn + 2, 2, name, border);
  screen.PutText(kAreaNameColumn + 2 + static_cast<int>(name.size()), 2, " \xC3", border, kDrawing);
}

void EditorView::DrawInsertMark() {
  ui_.screen().PutText(kInsertMarkColumn, 2, state_.InsertMode ? kInsertMark : kNoInsertMark,
                       ui_.Colour(Colour::EditBorder), kDrawing);
}

void EditorView::DrawCopyMoveIndicator() {
  toolkit::Screen& screen = ui_.screen();
  const uint8_t border = ui_.Colour(Colour::EditBorder);
  // The field is 13 columns wide, exactly the length of the longest text, COPY MOVE with its tees.
  // With no mark active the text stays empty and the plain frame line remains.
  screen.PutText(kIndicatorColumn, BottomFrameRow(), std::string(kIndicatorWidth, kHorizontal), border, kDrawing);
  std::string_view text;
  if (state_.CopyMarkActive && state_.MoveMarkActive) {
    text = "\xB4 COPY MOVE \xC3";
  } else if (state_.CopyMarkActive) {
    text = "\xB4 COPY \xC3";
  } else if (state_.MoveMarkActive) {
    text = "\xB4 MOVE \xC3";
  }
  screen.PutText(kIndicatorColumn, BottomFrameRow(), text, border, kDrawing);
}

// The field runs from column 3 up to the "┴" at 15; a line number of seven digits with a
// column of three ("┤150:1234567├") takes one column more, and starts at column 2.
void EditorView::DrawPositionField(char open, char close) {
  std::string field = std::string(1, open) + std::to_string(state_.CursorColumn) + ":" +
                      std::to_string(session_.Document().CurrentLine) + std::string(1, close);
  const int column = field.size() > kPositionWidth ? kPositionColumn - 1 : kPositionColumn;
  const uint8_t border = ui_.Colour(Colour::EditBorder);
  // A wide field shown earlier may have left its opening character in column 2, so the frame line
  // is restored there.
  if (column == kPositionColumn) ui_.screen().Put(kPositionColumn - 1, BottomFrameRow(), kHorizontal, border, kDrawing);
  field.resize(kPositionWidth + static_cast<size_t>(kPositionColumn - column), kHorizontal);
  ui_.screen().PutText(column, BottomFrameRow(), field, border, kDrawing);
}

void EditorView::PaintCurrentLineBar() {
  toolkit::Screen& screen = ui_.screen();
  const FilesBbsDocument& document = session_.Document();
  const int height = session_.WindowHeight();
  const int top = static_cast<int>(document.CurrentLine) - state_.CursorRow;  // row r shows line top + r
  auto tagged = [&](int line) { return line >= 1 && document.IsTagged(static_cast<uint32_t>(line)); };
  const int previous = state_.PreviousMarkedRow;
  // Row 0 means that no row is highlighted. A row that is still the current one is skipped, as it
  // gets its colour below.
  if (previous >= 1 && previous <= height && previous != state_.CursorRow) {
    // The row takes the colour of the line it shows now (it may have been tagged or untagged
    // since it was highlighted).
    screen.FillAttr(2, ScreenRowOf(previous), kViewWidth,
                    ui_.Colour(tagged(top + previous) ? Colour::TaggedLine : Colour::EditScreen));
  }
  const bool currentTagged = tagged(document.CurrentLine);
  screen.FillAttr(2, ScreenRowOf(state_.CursorRow), kViewWidth,
                  ui_.Colour(currentTagged ? Colour::TaggedLine : Colour::CursorLine));
  // Remembered so that the next call can take the bar off this row again; ScrollRows shifts the
  // number when the text moves.
  state_.PreviousMarkedRow = state_.CursorRow;
  state_.PreviousMarkedWasTagged = currentTagged;
}

void EditorView::DrawScrollBar() {
  toolkit::Screen& screen = ui_.screen();
  const int first = ScrollUpArrowRow();
  const int last = ScrollDownArrowRow();
  for (int row = first + 1; row < last; ++row) screen.Put(kScrollColumn, row, kScrollTrack, kScrollAttr, kDrawing);
  screen.Put(kScrollColumn, first, kScrollUpArrow, kScrollAttr, kDrawing);
  screen.Put(kScrollColumn, last, kScrollDownArrow, kScrollAttr, kDrawing);
  // Drawn after the track, which would otherwise cover it. Thumb row 2 is screen row 4, right
  // below the upper arrow.
  screen.Put(kScrollColumn, thumbRow_ + 2, ' ', kThumbAttr);
}

// The thumb row: 2 + (ScreenRows - 4) * (CurrentLine - 1) div (LineCount - 1), at most
// ScreenRows - 5; with two lines or fewer it stays where it was.
void EditorView::UpdateScrollThumb() {
  const FilesBbsDocument& document = session_.Document();
  const int rows = ui_.ScreenRows();
  int thumb = thumbRow_;
  if (document.LineCount() > 2) {
    const long product = static_cast<long>(rows - 4) * (static_cast<long>(document.CurrentLine) - 1);
    thumb = std::min<int>(2 + static_cast<int>(product / (document.LineCount() - 1)), rows - 5);
  }
  toolkit::Screen& screen = ui_.screen();
  // Gives the old place back to the track before thumbRow_ changes; a thumb that stays put needs
  // no repair.
  if (thumb != thumbRow_) screen.Put(kScrollColumn, thumbRow_ + 2, kScrollTrack, kScrollAttr, kDrawing);
  thumbRow_ = thumb;
  screen.Put(kScrollColumn, thumbRow_ + 2, ' ', kThumbAttr);
}

void EditorView::PlaceCursor() {
  toolkit::Screen& screen = ui_.screen();
  const int column = state_.CursorColumn > kViewWidth ? state_.CursorColumn - kViewWidth : state_.CursorColumn;
  // The 1 added is for the left frame: text column 100 is column 22 of the right half and stands
  // in screen column 23.
  screen.SetCursor(1 + column, ScreenRowOf(state_.CursorRow));
  screen.SetCursorShape(state_.InsertMode ? CursorShape::HalfBlock : CursorShape::Underline);
}

void EditorView::SyncHorizontalHalf() {
  const bool right = state_.CursorColumn > kViewWidth;
  // Columns 1 to 78 belong to the left half and 79 onwards to the right, so the window is redrawn
  // on crossing that border and not on other moves.
  if (right == rightHalfShown_) return;
  // Set before the redraw, because DrawRow reads it to choose the half.
  rightHalfShown_ = right;
  RedrawWindow();
}

void EditorView::ShowCursorPosition(bool blockMarking) {
  PlaceCursor();
  PaintCurrentLineBar();
  UpdateScrollThumb();
  if (blockMarking) {
    DrawPositionField('[', ']');
  } else {
    DrawPositionField();
  }
}

EditorClick EditorView::ClickedAt(const toolkit::InputEvent& click) const {
  // Whatever matches none of the tests counts as Text, including the frame rows and the scroll bar
  // between its arrows, so callers still have to look at the position.
  if (click.row == 1) return EditorClick::MenuBar;
  if (click.row == ui_.ScreenRows()) return EditorClick::StatusLine;
  if (click.column == kScrollColumn && click.row == ScrollUpArrowRow()) return EditorClick::ScrollUp;
  if (click.column == kScrollColumn && click.row == ScrollDownArrowRow()) return EditorClick::ScrollDown;
  return EditorClick::Text;
}

void EditorView::DrawRow(int row, int line) {
  if (row < 1 || row > session_.WindowHeight()) return;
  const FilesBbsDocument& document = session_.Document();
  const uint32_t number = line >= 1 ? static_cast<uint32_t>(line) : 0;  // 0 reads as empty
  const std::string_view text = document.GetText(number);
  const size_t from = rightHalfShown_ ? kViewWidth : 0;
  // substr throws when it starts beyond the end, so a line shorter than 78 characters is shown as
  // empty in the right half.
  const std::string_view shown = from < text.size() ? text.substr(from) : std::string_view();
  const bool tagged = document.IsTagged(number);
  ui_.screen().PutText(2, ScreenRowOf(row), platform::Fit(shown, kViewWidth),
                       ui_.Colour(tagged ? Colour::TaggedLine : Colour::EditScreen));
  ++rowDraws_;
}

void EditorView::RedrawWindow() {
  ++windowRedraws_;
  const int top = static_cast<int>(session_.Document().CurrentLine) - state_.CursorRow;
  for (int row = 1; row <= session_.WindowHeight(); ++row) DrawRow(row, top + row);
}

void EditorView::RedrawCurrentRow() { DrawRow(state_.CursorRow, static_cast<int>(session_.Document().CurrentLine)); }

// The namespace has to be named, as the plain name would find this member, which takes no
// argument.
void EditorView::ShowKeyHints() { kalmo::ShowKeyHints(ui_); }

void EditorView::ShowFileInfo() { UpdateFileInfo(session_); }

void EditorView::ForgetFileInfo() {
  state_.LastInfoName.clear();
  state_.LastInfoText.clear();
}

// A positive shift moves the text up, a negative one down. CurrentLine must already have its new
// value, since the rows that come free are filled from it.
void EditorView::ScrollRows(int shift) {
  const int height = session_.WindowHeight();
  if (shift == 0) return;
  // No row on the screen would still be of use after so long a move.
  if (std::abs(shift) >= height) {
    RedrawWindow();
    return;
  }
  toolkit::Screen& screen = ui_.screen();
  const int first = ScreenRowOf(1);
  // With 21 rows and a shift of 3, 18 rows are kept: screen rows 6 to 23 are copied to 3 to 20,
  // and window rows 19 to 21 are drawn new.
  const int moved = height - std::abs(shift);
  const int from = shift > 0 ? first + shift : first;
  const int to = shift > 0 ? first : first - shift;
  // Saved to a buffer first, because the source and the target overlap.
  const std::vector<toolkit::Cell> cells = screen.Save(Rect{2, from, 1 + kViewWidth, from + moved - 1});
  screen.Restore(Rect{2, to, 1 + kViewWidth, to + moved - 1}, cells);
  const int top = static_cast<int>(session_.Document().CurrentLine) - state_.CursorRow;
  if (shift > 0) {
    for (int row = moved + 1; row <= height; ++row) DrawRow(row, top + row);
  } else {
    for (int row = 1; row <= -shift; ++row) DrawRow(row, top + row);
  }
  // The highlighted row's cells moved with the text.
  int previous = state_.PreviousMarkedRow - shift;
  // After a shift of 1 the bar from row 21 is on row 20, where the next PaintCurrentLineBar
  // removes it. A row that left the window becomes 0, so no other row is recoloured for it.
  state_.PreviousMarkedRow = static_cast<uint16_t>(previous >= 1 && previous <= height ? previous : 0);
}

toolkit::InputEvent EditorView::StatusUntilKey(std::string_view text, int column) {
  // Brings cursor, bar and position up to date before the wait, but without the file information,
  // as the message takes the status line.
  session_.RefreshScreen(false);
  StatusMessageAt(ui_, column, text);
  const toolkit::InputEvent key = ReadEvent(ui_);
  ShowKeyHints();
  return key;
}

void EditorView::AreaLoading() {
  window_->ClearInside();
  DrawAreaName();
}

void EditorView::AreaLoaded() {
  // The cache goes by file name, and the newly loaded area may have a file of the same name.
  ForgetFileInfo();
  // Matches the cursor column, which the load has set to 1, and has to precede the redraw.
  rightHalfShown_ = false;
  RedrawWindow();
  ShowKeyHints();
  // Comes last because it waits for a key over the finished window.
  ShowRescueFiles();
}

}  // namespace kalmo
