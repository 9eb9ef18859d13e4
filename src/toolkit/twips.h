#pragma once

#include <QRect>

namespace tavesko {

// Forms are laid out in twips, 1/1440 inch: 15 twips make one logical pixel at 96 dots per inch.
constexpr int twips(int value)
{
    return value / 15;
}

struct TwipsRect {
    const char* name;
    int left;
    int top;
    int width;
    int height;

    QRect toPixels() const { return {twips(left), twips(top), twips(width), twips(height)}; }
};

} // namespace tavesko
