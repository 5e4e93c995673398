#pragma once
// Why a project file cannot be registered, in the words of the project administration.
#include <QString>

#include "core/projects/ProjectRegistry.h"

namespace zarvo {

// Empty when the check accepted the file.
QString ImportRefusal(const TImportCheck& check);

}  // namespace zarvo
