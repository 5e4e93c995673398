#pragma once
// ISymbols: the symbol information of the current slot as the other features use it.

namespace zarvo {

class ISymbols {
 public:
  virtual ~ISymbols() = default;

  // Resets the trees and reads the slot's ".u" file; false when there is no such file.
  virtual bool LoadSymbols() = 0;
  // The Unit tree of the active editor's unit, else of unitIndex (0: none).
  virtual void RefreshUnitTree(int unitIndex) = 0;
  // The trees emptied and the tables freed (a closing project).
  virtual void ClearSymbols() = 0;
  // Reloads the compiler function list and the project's interrupts.
  virtual void InsertInterrupts() = 0;
  // A project is being loaded: no jump can be taken back or repeated yet.
  virtual void ResetJumpButtons() = 0;
};

}  // namespace zarvo
