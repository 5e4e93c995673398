/*
 * Holds the fixed list of manuals and release notes, each with its DOCs key, menu caption and
 * default file name, and derives a document's default path from the program folder.
 */
#include "core/toolchain/Documents.h"

#include <string_view>

#include "core/common/Paths.h"

namespace zarvo {
namespace {
constexpr TDocument kDocuments[] = {
    {"ReleaseNews", "Release News", "ReleaseNews.txt"},
    {"DocuComp", "Compiler Manual", "Zarvo32_Compiler.pdf"},
    {"DocuStd", "Standard Drivers Manual", "Zarvo32_StdDrivers.pdf"},
    {"DocuProfi", "Professional Drivers Manual", "Zarvo32_ProfiDrivers.pdf"},
    {"DocuTool", "Tools Manual", "Zarvo32_Tools.pdf"},
    {"DocuRef", "Reference Manual", "Zarvo32_Reference.pdf"},
    {"DocuOptimiser", "Optimiser Manual", "Zarvo32_Optimiser.pdf"},
    {"DocuTrabo", "Programmer Manual", "Zarvo32_Programmer.pdf"},
};
}  // namespace

std::span<const TDocument> Documents() { return kDocuments; }

std::string DefaultDocumentPath(const std::string& homePath, const TDocument& document) {
  // Example: homePath "C:\Prog\bin\" and ReleaseNews give "C:\Prog\bin\..\DOCs\ReleaseNews.txt"
  // with a backslash separator; homePath must end with a separator.
  return homePath + ".." + kPathSeparator + "DOCs" + kPathSeparator + document.defaultFile;
}

bool IsReleaseNotes(const TDocument& document) { return std::string_view(document.key) == "ReleaseNews"; }

}  // namespace zarvo
