#pragma once

#include <QString>
#include <QStringList>

namespace tavesko {

// The first of `faces` that is installed, or the first of them where none is. A font named by a
// single face is the cheap one to show: given a list of faces, or one it lacks, the font system
// first goes through every face it has for fallbacks (sorting them with fontconfig, listing each
// one's styles on Windows), which costs more at start than the rest of the window's text.
QString installedFace(const QStringList& faces);

} // namespace tavesko
