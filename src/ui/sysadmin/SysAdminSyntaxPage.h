#pragma once
// TSysAdminSyntaxPage: the system administration's page "Syntax": the list of languages,
// and a language's file of syntax items with each item's colour, style and case.
#include <QString>
#include <array>

#include "core/settings/EditorOptions.h"
#include "core/settings/IniEditor.h"
#include "core/toolchain/LanguageFile.h"
#include "ui/sysadmin/SysAdminPage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace zarvo {

class TSysAdminSyntaxPage : public TSysAdminPage {
 public:
  // ideConfig holds the section "Languages"; options give the item editor its look.
  TSysAdminSyntaxPage(TSysAdmin& admin, TIniEditor& ideConfig, const QString& homePath, const TEditorOptions& options);

  // Empties the page, lists the languages and loads `language` when it is one of them.
  void Restart(const QString& language);
  // Offers a changed language for saving; afterwards it counts as unchanged.
  void OfferLanguageSave();
  // The colour the next stored item takes (0x00BBGGRR).
  TColor ItemColour() const { return FItemColour; }

  void LoadLanguage(const QString& name);
  void NewBtnClick();
  void NameFieldExit();
  void DeleteBtnClick();
  void EditBtnClick();
  void ItemStoreBtnClick();
  void DelBtnClick();
  void SaveBtnClick();
  void ColourClick(int index);

  QListWidget* LangBox = nullptr;
  QLineEdit* NameField = nullptr;
  QLineEdit* ExtField = nullptr;
  QListWidget* SyntaxBox = nullptr;
  QLineEdit* ItemEdit = nullptr;
  QCheckBox* CaseBox = nullptr;
  QButtonGroup* StyleGroup = nullptr;  // ids TSysAdmin::TStyleButton
  std::array<QToolButton*, 16> ColourGrid{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillLanguageBox();
  void ShowWords(const QString& selected);
  void ShowItemStyle(const TWordStyle& style);
  // The style the item editor shows: colour, style buttons and "Case".
  TWordStyle CurrentStyle() const;

  TIniEditor& FIdeConfig;
  TEditorOptions FOptions;
  QString FLangName;  // the language being edited, for example "VOZeza.pas"
  TColor FItemColour = 0;
};

}  // namespace zarvo
