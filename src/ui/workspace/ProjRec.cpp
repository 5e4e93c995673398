/*
 * Empties a slot's identity and editor pointers; its widgets, INI pointers, trees and symbols
 * stay.
 */
#include "ui/workspace/ProjRec.h"

namespace zarvo {

void tProjRec::ResetIdentity() {
  IsOpen = false;
  CurEditor = nullptr;
  MainEditor = nullptr;
  ProjName.clear();
  ErrorFile.clear();
  ProjIniF.clear();
  ProjPath.clear();
  ProjMainFile.clear();
  ProjSearch.clear();
  ReadOnly = false;
}

}  // namespace zarvo
