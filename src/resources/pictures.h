#pragma once

#include <QIcon>
#include <QStringView>

namespace tavesko {

// One of the program's pictures ("start", "stop", "resume", "exit", "tavesko", "about") with its
// drawings at one and two times its size, so that each screen of a desktop with screens of
// different density gets a sharp one.
QIcon pictureIcon(QStringView name);

} // namespace tavesko
