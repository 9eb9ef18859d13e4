#pragma once

#include "twips.h"

#include <QFont>
#include <QWidget>

#include <cstddef>

namespace tavesko {

// The classic dialog face at its classic size where it exists, else a face of the same width.
QFont dialogFont();

// Names a control and puts it where the form's design table says.
template <typename Widget, std::size_t N>
Widget* placed(Widget* widget, const char* name, const TwipsRect (&design)[N])
{
    widget->setObjectName(QLatin1String(name));
    for (const TwipsRect& rect : design) {
        if (qstrcmp(rect.name, name) == 0)
            widget->setGeometry(rect.toPixels());
    }
    return widget;
}

} // namespace tavesko
