#pragma once
// Colours as the settings store them: decimal integers of the form 0x00BBGGRR, or a Windows
// system colour, which is looked up in the application's palette.
#include <QColor>
#include <cstdint>

namespace zarvo {

QColor FromColorRef(uint32_t color);
uint32_t ToColorRef(const QColor& colour);

}  // namespace zarvo
