/*
 * Builds the layout shared by the list pages: the project list on top, and below it a button row
 * with "Info", the optional notice, a stretch and "Load". A click on the list calls the subclass's
 * ItemClick, while a double click or "Load" calls its LoadClick.
 */
#include "ui/projects/ProjectListPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/projects/ColumnList.h"

namespace zarvo {

TProjectListPage::TProjectListPage(TProjectAdmin& admin, int which, const QString& listName, const QString& loadName,
                                   QWidget* notice)
    : TProjectAdminPage(admin) {
  auto* layout = new QVBoxLayout(this);
  List = new TColumnList(this);
  List->setObjectName(listName);
  connect(List, &QListWidget::itemClicked, this, [this] { ItemClick(); });
  connect(List, &QListWidget::itemDoubleClicked, this, [this] { LoadClick(); });
  layout->addWidget(List);
  auto* buttons = new QHBoxLayout;
  // Only the Info button's object name is set here, from `which`; this constructor connects no
  // click handler to it.
  InfoButton = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn%1").arg(which), this);
  buttons->addWidget(InfoButton);
  if (notice) buttons->addWidget(notice);
  buttons->addStretch();
  QPushButton* loadButton = Button(QStringLiteral("Load"), loadName, this);
  connect(loadButton, &QPushButton::clicked, this, [this] { LoadClick(); });
  buttons->addWidget(loadButton);
  layout->addLayout(buttons);
}

}  // namespace zarvo
