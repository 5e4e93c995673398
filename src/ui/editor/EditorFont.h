#pragma once
// The editor font of the options: family, size and the style set (bit 0 bold, 1 italic,
// 2 underline, 3 strike-out).
#include <QFont>

#include "core/settings/EditorOptions.h"

namespace zarvo {

QFont EditorFont(const std::string& name, int size, int style);
int FontStyleOf(const QFont& font);

}  // namespace zarvo
