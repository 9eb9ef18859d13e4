#pragma once

#include "twips.h"

#include <QFont>
#include <QWidget>

#include <cstddef>
#include <string_view>

namespace tavesko {

// The classic dialog face at its classic size where it exists, else a face of the same width.
QFont dialogFont();

// The row of a form's design table that names the control. Evaluated while building, so that a
// name the table lacks, misspelt or removed, fails to build instead of leaving a control unplaced.
template <std::size_t N>
consteval const TwipsRect& designed(const TwipsRect (&design)[N], std::string_view name)
{
    for (const TwipsRect& rect : design) {
        if (name == rect.name)
            return rect;
    }
    throw "no control of this name in the design table";
}

// Names a control and puts it where its row of the design table says.
template <typename Widget>
Widget* placed(Widget* widget, const TwipsRect& rect)
{
    widget->setObjectName(QLatin1String(rect.name));
    widget->setGeometry(rect.toPixels());
    return widget;
}

} // namespace tavesko
