#pragma once
// A new unit: its name as typed, the file it goes to, and its text from the unit
// template; and a missing main file made from the same template.
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// What was typed into the name field, taken apart: the unit name is the field without
// its extension, the file is that name with ".pas" in the chosen folder.
struct TNewUnitName {
  std::string unitName;
  std::string fileName;  // full path
};
TNewUnitName NewUnitName(const std::string& field, const std::string& folder);

// Why the unit name cannot be used, or nothing. A unit's name is a Pascal identifier (a
// letter or "_", then letters, digits and "_"), so it can equal its file's base name and be
// named in a uses clause; a blank gets the short "No spaces allowed!".
std::optional<std::string> UnitNameRefusal(const std::string& unitName);

// The template's lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTemplateLines(const std::string& templateFile);

// The unit's text: its heading, the template's lines, its "end" and one empty line.
std::string UnitText(const std::string& unitName, const std::vector<std::string>& templateLines);

enum class TTemplateCopy { Copied, TemplateMissing, TargetNotWritten };
// Copies the template to a main file that does not exist yet; an existing file is never
// overwritten.
TTemplateCopy CopyTemplate(const std::string& templateFile, const std::string& target);

}  // namespace zarvo
