#pragma once
// Colours as the settings store them: decimal integers of the form 0x00BBGGRR.
#include <QColor>
#include <cstdint>

namespace zarvo {

inline QColor FromColorRef(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace zarvo
