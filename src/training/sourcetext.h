#pragma once

#include "setreading.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavesko {

// A set's source file as text: UTF-8 with or without its byte order mark, UTF-16 behind its mark,
// else the Windows form of Latin-1, which the same bytes of printable Latin-1 read alike in; every
// line break (CR LF, LF or a lone CR) made one LF, so that readers count lines alike. Refused as
// not text, at its line, when it holds a control character other than a tab or a form feed, or
// half of a character outside the basic plane without its other half.
struct SourceText {
    QString text;
    std::optional<SetSourceError> error;
};

SourceText sourceText(const QByteArray& bytes);

} // namespace tavesko
