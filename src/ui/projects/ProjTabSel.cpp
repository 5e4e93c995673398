/*
 * Modal choice of one of ten book pages by radio buttons; the caller reads the checked index with
 * ItemIndex after exec.
 */
#include "ui/projects/ProjTabSel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zarvo {

TProjTABsel::TProjTABsel(QWidget* parent, const QStringList& captions, int itemIndex) : QDialog(parent) {
  setObjectName(QStringLiteral("ProjTABsel"));
  setWindowTitle(QStringLiteral("Project Name"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Select Destination Book Page"), this);
  auto* grid = new QGridLayout(group);
  // With ten items rows is 5, so item i goes to row i % 5 and column i / 5: item 7 (H) lands in
  // row 2 of the second column.
  const int rows = static_cast<int>(Items.size()) / 2;
  // Two columns, filled top to bottom: A to E, then F to J.
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    Items[i] = new QRadioButton(captions.value(i), group);
    Items[i]->setObjectName(QStringLiteral("Item%1").arg(i));
    grid->addWidget(Items[i], i % rows, i / rows);
  }
  // An index outside 0..9 checks the first button instead.
  Items[itemIndex >= 0 && itemIndex < static_cast<int>(Items.size()) ? itemIndex : 0]->setChecked(true);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

int TProjTABsel::ItemIndex() const {
  for (int i = 0; i < static_cast<int>(Items.size()); ++i)
    if (Items[i]->isChecked()) return i;
  // No checked button counts as the first page.
  return 0;
}

}  // namespace zarvo
