#pragma once
// TOpenRequests: files handed to the program from outside — on its command line, by a
// second start that passes them on to the running copy, or a project file chosen with
// File, Open. A source opens in a page of the current project; a project file (".ppro") is
// loaded into the first free project slot, registered on book page A first when no slot
// knows it yet.
#include <QObject>
#include <QStringList>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TProjectSlots;

// The running program receives handed-over files as messages of this key to this window
// class: the absolute paths, UTF-8, one a line.
inline constexpr const char* kMainWindowClass = "TZarvoMainForm";
inline constexpr int kOpenFilesKey = 0x5a4f46;

// The arguments as absolute paths; options ("-…") are left out.
QStringList HandedOverFiles(const QStringList& arguments);

class TOpenRequests : public QObject {
  Q_OBJECT

 public:
  TOpenRequests(const TWorkspace& work, TProjectSlots& projects, IEditorPages& pages);

  void Open(const QStringList& paths);
  // False, with the reason shown, when the project cannot be loaded.
  bool OpenProjectFile(const QString& file);

 private:
  TWorkspace FWork;
  TProjectSlots& FProjects;
  IEditorPages& FPages;
};

}  // namespace zarvo
