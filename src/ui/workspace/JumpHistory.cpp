/*
 * Builds jump records from an editor's caret and keeps them in a bounded history. Each record
 * carries a marker whose line follows edits, and when a full history drops its oldest record, that
 * marker is deleted from its editor.
 */
#include "ui/workspace/JumpHistory.h"

#include <utility>

#include "ui/editor/SyntMemo.h"

namespace zarvo {

namespace {

// The editor's marker that jump starts use; it draws nothing.
constexpr int kJumpMarker = 24;

}  // namespace

// A destroyed editor nulls the QPointer, and Remove sets the handle to -1; either way the line is
// -1.
int TMarker::Line() const { return Editor && Handle >= 0 ? Editor->markerLine(Handle) : -1; }

void TMarker::Remove() {
  if (Editor && Handle >= 0) Editor->markerDeleteHandle(Handle);
  Handle = -1;
}

TJmpRec JumpStartIn(TSyntMemo& editor) {
  TJmpRec record;
  record.fn = editor.FileName();
  int line = 0, column = 0;
  editor.getCursorPosition(&line, &column);
  record.X = column;
  // SCI_GETCURRENTPOS is a byte offset, and SCI_COUNTCHARACTERS turns it into a character count,
  // so Y stays right in text with multi-byte characters.
  const auto position = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  record.Y = static_cast<int32_t>(editor.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0, position));
  editor.markerDefine(QsciScintilla::Invisible, kJumpMarker);
  record.Mark.Editor = &editor;
  record.Mark.Handle = editor.markerAdd(line, kJumpMarker);
  return record;
}

void TJumpHistory::Store(TJmpRec record) {
  // Full (64 records): the oldest mark leaves its editor, the rest shift down by one, and the new
  // record lands at index 63.
  if (JumpIdx >= kSize) {
    JmpArr[0].Mark.Remove();
    for (int i = 1; i < kSize; ++i) JmpArr[i - 1] = std::move(JmpArr[i]);
    JumpIdx = kSize - 1;
  }
  JmpArr[JumpIdx] = std::move(record);
  ++JumpIdx;
}

}  // namespace zarvo
