/*
 * Runs find, count and replace on an editor page's text through Scintilla messages, with a
 * TTextMatcher built anew from FindText and Options for each action. Scope fixes the searched byte
 * range at the first search after a reset and keeps it while FStarted stays set on the same
 * editor. FindNext, FindAll, Replace and ReplaceAll all read that range. Replace replaces only a
 * selection that is exactly a match and then calls FindNext, so repeated calls walk the matches
 * one by one. ReplaceAll builds the whole new text first, sets it with one call and clears
 * FStarted.
 */
#include "ui/search/EditorFinder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/search/TextReplace.h"
#include "ui/editor/SyntMemo.h"
#include "ui/search/EditorView.h"
#include "ui/shared/DialogParts.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// Scintilla's character pointer is a view into the editor's own buffer, valid only until the text
// changes; ReplaceAll copies it into a string because it edits the page afterwards.
std::string_view TextOf(TSyntMemo& editor) {
  const auto* text = reinterpret_cast<const char*>(editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return {text ? text : "", static_cast<std::size_t>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH))};
}

// Byte positions; start equals end when nothing is selected.
long SelectionStart(TSyntMemo& editor) { return editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART); }
long SelectionEnd(TSyntMemo& editor) { return editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND); }

// The match selected, its line in the middle of the view.
void ShowMatch(TSyntMemo& editor, const TMatch& match) {
  ShowInEditor(editor, static_cast<long>(match.pos), static_cast<long>(match.length));
}

}  // namespace

void TEditorFinder::RememberTexts() {
  RememberInHistory(FindHistory, FindText);
  RememberInHistory(ReplaceHistory, ReplaceText);
}

// An invalid matcher shows the matcher's own error text and gives nullopt; every action checks
// this before Scope, so a bad pattern leaves the scope and FStarted as they were.
std::optional<TTextMatcher> TEditorFinder::Matcher() {
  TTextMatcher matcher(S(FindText), Options);
  if (matcher.Valid()) return matcher;
  MessageDlgC(Q(matcher.Error()), TMsgDlgType::Error, QMessageBox::Ok);
  return std::nullopt;
}

std::pair<long, long> TEditorFinder::Scope(TSyntMemo& editor) {
  const auto length = static_cast<long>(TextOf(editor).size());
  // Another page starts its own search.
  if (FEditor != &editor) FStarted = false;
  FEditor = &editor;
  if (!FStarted) {
    // An empty selection does not count, so the whole text is the scope even with "Selected text"
    // set.
    const bool selected = Options.selectedOnly && SelectionEnd(editor) > SelectionStart(editor);
    FScopeStart = selected ? SelectionStart(editor) : 0;
    FScopeEnd = selected ? SelectionEnd(editor) : -1;
  }
  const long end = FScopeEnd < 0 ? length : std::min(FScopeEnd, length);
  return {std::min(FScopeStart, end), end};
}

void TEditorFinder::NotFound() {
  MessageDlgC(QStringLiteral("Search string '%1' not found.").arg(FindText), TMsgDlgType::Information, QMessageBox::Ok);
}

// Forward, the search goes from the selection's end, so each call moves past the match it
// selected, and wraps to the scope's start. Backward, it walks every match in the scope and keeps
// the last one lying before the selection, else the last one of all. FStarted is set whether or
// not a match turns up.
bool TEditorFinder::FindNext(TSyntMemo& editor) {
  auto matcher = Matcher();
  if (!matcher) return false;
  const auto [start, end] = Scope(editor);
  // Cutting the view at the scope's end keeps matches from running past it.
  const std::string_view text = TextOf(editor).substr(0, static_cast<std::size_t>(end));
  const auto first = static_cast<std::size_t>(start);
  std::optional<TMatch> found;
  if (!Options.backward) {
    // Example: scope 100..200, caret at 150: a fresh search starts at 150, or at 100 with "Entire
    // scope"; later ones start at the end of the selected match.
    std::size_t from = !FStarted && Options.entireScope ? first : static_cast<std::size_t>(SelectionEnd(editor));
    // An empty match already selected is not found again.
    if (FStarted && SelectionStart(editor) == SelectionEnd(editor)) {
      const auto again = matcher->Find(text, from);
      // Without this, a pattern that can match empty would select the same empty place at the
      // caret on every call.
      if (again && again->pos == from && again->length == 0) from = TTextMatcher::After(text, *again);
    }
    // A selection ending before the scope's start skips this try, so the search begins at the
    // scope's start.
    if (from >= first) found = matcher->Find(text, from);
    if (!found) found = matcher->Find(text, first);  // around from the scope's start
  } else {
    const std::size_t before =
        !FStarted && Options.entireScope ? text.size() : static_cast<std::size_t>(SelectionStart(editor));
    // Example: matches at 10, 40 and 70 with the selection starting at 40 give the one at 10; with
    // the selection at 5 none lies before it, so the one at 70 is taken.
    std::optional<TMatch> last, lastBefore;
    for (auto match = matcher->Find(text, first); match;
         match = matcher->Find(text, TTextMatcher::After(text, *match))) {
      // A match counts only when it ends at or before the limit; pos < before also drops an empty
      // match sitting exactly at the limit, the empty selection itself.
      if (match->pos + match->length <= before && match->pos < before) lastBefore = match;
      last = match;
    }
    found = lastBefore ? lastBefore : last;  // around from the scope's end
  }
  FStarted = true;
  if (!found) {
    NotFound();
    return false;
  }
  ShowMatch(editor, *found);
  return true;
}

// Counts over the whole scope whatever the direction or caret, and leaves the selection as it is.
int TEditorFinder::FindAll(TSyntMemo& editor) {
  auto matcher = Matcher();
  if (!matcher) return 0;
  const auto [start, end] = Scope(editor);
  return CountMatches(TextOf(editor), *matcher, static_cast<std::size_t>(start), static_cast<std::size_t>(end));
}

// Replaces only when the current selection starts a match of exactly its length; any other
// selection is left alone and the call just finds the next match. groups receives the match's
// groups for a template.
bool TEditorFinder::Replace(TSyntMemo& editor) {
  if (editor.isReadOnly()) return false;
  auto matcher = Matcher();
  if (!matcher) return false;
  const auto [start, end] = Scope(editor);
  const std::string_view text = TextOf(editor).substr(0, static_cast<std::size_t>(end));
  const long selStart = SelectionStart(editor), selEnd = SelectionEnd(editor);
  std::vector<TMatch> groups;
  // A selection starting before the scope cannot be a match in it.
  const auto match =
      selStart >= start ? matcher->Find(text, static_cast<std::size_t>(selStart), &groups) : std::nullopt;
  FStarted = true;  // the scope is taken; the search goes on from the selection
  if (match && static_cast<long>(match->pos) == selStart && static_cast<long>(match->length) == selEnd - selStart) {
    const std::string replacement =
        ReplacementFor(text, groups, S(ReplaceText), Options.replaceTemplate && Options.regularExpressions);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, selStart, selEnd);
    editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(replacement.size()),
                         replacement.data());
    // The caret goes after the inserted text so FindNext continues from there, and a remembered
    // scope end moves by the change in length: 3 bytes replaced by 5 in a scope ending at 100 make
    // it end at 102.
    const long after = selStart + static_cast<long>(replacement.size());
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, after, after);
    if (FScopeEnd >= 0) FScopeEnd += after - selEnd;
  }
  return FindNext(editor);
}

// Works on a copy of the text and sets the result once, and only when at least one match was
// replaced; a read-only page or an invalid matcher gives 0 and changes nothing.
int TEditorFinder::ReplaceAll(TSyntMemo& editor) {
  if (editor.isReadOnly()) return 0;
  auto matcher = Matcher();
  if (!matcher) return 0;
  const auto [start, end] = Scope(editor);
  const std::string original(TextOf(editor));
  const bool useTemplate = Options.replaceTemplate && Options.regularExpressions;
  const auto first = static_cast<std::size_t>(start), last = static_cast<std::size_t>(end);
  TReplaceAllResult result;
  if (!Options.promptOnReplace) {
    result = zarvo::ReplaceAll(original, *matcher, S(ReplaceText), useTemplate, first, last);
  } else {
    // Each match is shown and asked for; the text changes once, at the end.
    const std::string_view scope = std::string_view(original).substr(0, last);
    const std::string replacement = S(ReplaceText);
    std::vector<TMatch> groups;
    std::size_t copied = 0;
    bool all = false;
    // Cancel ends the loop and keeps the replacements already accepted; No leaves the match in the
    // text still to be copied; "Yes to all" stops asking for the rest.
    for (auto match = matcher->Find(scope, first, &groups); match;
         match = matcher->Find(scope, TTextMatcher::After(scope, *match), &groups)) {
      if (!all) {
        ShowMatch(editor, *match);
        const QString found = Q(std::string(scope.substr(match->pos, match->length)));
        const auto answer =
            MessageDlgC(QStringLiteral("Replace this occurence of '%1'?").arg(found), TMsgDlgType::Confirmation,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll);
        if (answer == QMessageBox::Cancel) break;
        if (answer == QMessageBox::No) continue;
        all = answer == QMessageBox::YesToAll;
      }
      // The text between the last replaced match and this one goes in first, then the replacement;
      // copied marks how much of the original has been taken over.
      result.text.append(scope.substr(copied, match->pos - copied));
      result.text += ReplacementFor(scope, groups, replacement, useTemplate);
      copied = match->pos + match->length;
      ++result.count;
    }
    // The tail after the last replaced match, with any text past the scope, completes the new
    // text.
    result.text.append(std::string_view(original).substr(copied));
  }
  if (result.count > 0) {
    // The caret and the view stay where they were.
    const long caret = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long top = editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    editor.ReplaceText(result.text);
    const long length = static_cast<long>(TextOf(editor).size());
    // The caret is clamped to the new length, as the text may have become shorter.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, std::min(caret, length));
    editor.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, top);
  }
  // The remembered bounds no longer fit the new text, so the next search takes its scope afresh.
  FStarted = false;
  return result.count;
}

}  // namespace zarvo
