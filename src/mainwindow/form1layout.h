#pragma once

#include "toolkit/twips.h"

namespace tavesko {

// The main window as designed, in twips. Label5 and Text1 lie inside Frame1, relative to it.
inline constexpr int Form1ClientWidth = 3000;
inline constexpr int Form1ClientHeight = 2625;

inline constexpr TwipsRect Form1Layout[] = {
    {"Label3", 360, 120, 975, 735},     {"Label4", 1560, 120, 855, 735},
    {"Frame1", 120, 1080, 2775, 615},   {"Label5", 120, 240, 1575, 255},
    {"Text1", 2040, 240, 615, 285},     {"Command4", 120, 1920, 615, 615},
    {"Command2", 840, 1920, 615, 615},  {"Command1", 1560, 1920, 615, 615},
    {"Command3", 2280, 1920, 615, 615},
};

} // namespace tavesko
