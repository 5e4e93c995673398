#pragma once
// The jump history of a project slot: where each jump to a declaration started, so that
// the back jump can return there, newest first.
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace zarvo {

class TSyntMemo;

// A place in an editor that stays with its text while lines are inserted or deleted
// above it.
struct TMarker {
  QPointer<TSyntMemo> Editor;
  int Handle = -1;

  // Its line, or -1 when the editor or the mark is gone.
  int Line() const;
  void Remove();
};

struct TJmpRec {
  int32_t ProjInd = 0;
  QString fn;     // file of the editor the jump started in
  int32_t X = 0;  // caret column there
  int32_t Y = 0;  // caret position in characters from the start of the text
  TMarker Mark;   // at the caret
};

// The start of a jump: the editor's file, caret column and position, and a mark there.
TJmpRec JumpStartIn(TSyntMemo& editor);

struct TJumpHistory {
  static constexpr int kSize = 64;
  std::array<TJmpRec, kSize> JmpArr{};
  int JumpIdx = 0;  // records in use

  // Pushes a record; a full history first drops its oldest one.
  void Store(TJmpRec record);
};

}  // namespace zarvo
