#pragma once
// TProjectLoadPage: the administration's page "Project load / delete": the ten book pages
// of registered projects with their tab strip, loading, importing, deleting and commenting
// projects, and dragging a project to another book page.
#include <QPoint>
#include <QString>
#include <array>

#include "core/projects/ProjectRegistry.h"
#include "ui/projects/ProjectAdminPage.h"

class QStackedWidget;

namespace zarvo {

class TBookTabs;
class TColumnList;
class TProjectEditPage;

class TProjectLoadPage : public TProjectAdminPage {
 public:
  // editPage shows an imported project.
  TProjectLoadPage(TProjectAdmin& admin, TProjectEditPage& editPage);

  // Makes a book page the active one: its tab, its list and the dialog's ProjListBox.
  void PageChanged(int page);
  // Fills the book lists from the registry and selects the dialog's current project.
  void ReloadLists();

  void ProjectClick();
  void LoadClick();
  void ImportClick();
  void DeleteClick();
  void EditTabCaption();
  // Shows or edits the comment of the selected project.
  void HandleComment(bool canEdit);

  // Dragging a project between book pages.
  bool StartDrag(QListWidget* list);
  bool DragOverTabs(QPoint at);
  bool DropAccepted() const;
  void DropProject();

  TBookTabs* TabControl = nullptr;
  std::array<TColumnList*, kBookPageCount> BookLists{};

 private:
  TProjectEditPage& FEditPage;
  QStackedWidget* FPageStack = nullptr;
};

}  // namespace zarvo
