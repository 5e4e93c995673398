#pragma once
// TProjectListPage: a page of the project administration that is one list of projects, its
// "Info" button, an optional notice and its "Load" button.
#include <QString>

#include "ui/projects/ProjectAdminPage.h"

namespace zarvo {

class TColumnList;

class TProjectListPage : public TProjectAdminPage {
 public:
  // A click on an item shows that project; "Load" or a double click hands it to the main
  // window.
  virtual void ItemClick() = 0;
  virtual void LoadClick() = 0;

  TColumnList* List = nullptr;

 protected:
  // which: the page's place in the notebook, which names its "Info" button; notice: shown
  // between "Info" and "Load", or null.
  TProjectListPage(TProjectAdmin& admin, int which, const QString& listName, const QString& loadName, QWidget* notice);
};

}  // namespace zarvo
