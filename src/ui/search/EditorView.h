#pragma once
// Showing a place of an editor page: its line in the middle of the view, the range from
// `position` selected (the caret there when `length` is 0). Positions are the page's bytes.
namespace zarvo {

class TSyntMemo;

void ShowInEditor(TSyntMemo& editor, long position, long length);

}  // namespace zarvo
