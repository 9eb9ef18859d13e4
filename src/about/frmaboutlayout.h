#pragma once

#include "toolkit/twips.h"

namespace tavesko {

// The About box as designed, in twips.
inline constexpr int FrmAboutClientWidth = 5940;
inline constexpr int FrmAboutClientHeight = 3555;

// The two lines run from their left end to x 5654, each as tall as its pen is wide (15 twips a
// pixel): a grey line of one pixel over a white one of two draws an etched groove.
inline constexpr TwipsRect FrmAboutLayout[] = {
    {"Picture1", 240, 360, 615, 735},        {"lblTitle", 1050, 240, 3885, 480},
    {"lblVersion", 1050, 780, 3885, 225},    {"lblDescription", 1050, 1125, 3885, 1170},
    {"Line1_1", 90, 2445, 5654 - 90, 15},    {"Line1_0", 105, 2460, 5654 - 105, 30},
    {"lblDisclaimer", 240, 2625, 3870, 825}, {"cmdOK", 4320, 2625, 1500, 345},
    {"cmdSysInfo", 4320, 3075, 1485, 345},
};

} // namespace tavesko
