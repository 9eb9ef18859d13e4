#include "sourcetext.h"

#include <QStringDecoder>
#include <array>

namespace tavesko {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves undefined stay the control characters of
// Latin-1, and so are refused as such.
constexpr std::array<char16_t, 32> Windows1252High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code >= 0x80 && code < 0xA0 ? QChar(Windows1252High[code - 0x80u])
                                             : QChar(char16_t(code));
    }
    return text;
}

std::optional<QString> decoded(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString textOf(const QByteArray& bytes)
{
    // The decoders take the byte order mark off themselves.
    if (bytes.startsWith("\xFF\xFE"))
        if (auto text = decoded(bytes, QStringConverter::Utf16LE))
            return *text;
    if (bytes.startsWith("\xFE\xFF"))
        if (auto text = decoded(bytes, QStringConverter::Utf16BE))
            return *text;
    if (auto text = decoded(bytes, QStringConverter::Utf8))
        return *text;
    return fromWindows1252(bytes);
}

bool isControl(QChar c)
{
    const char16_t code = c.unicode();
    if (code == u'\t' || code == u'\n' || code == u'\f')
        return false;
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The text of a line break is left to the lines between them.
QString withLineFeeds(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Half of a character outside the basic plane without its other half: Qt's UTF-16 decoder lets
// such a unit through, and it is no character a label could be counted or shown by.
bool isUnpairedSurrogate(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate())
        return at + 1 == text.size() || !text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return at == 0 || !text.at(at - 1).isHighSurrogate();
    return false;
}

} // namespace

SourceText sourceText(const QByteArray& bytes)
{
    SourceText source{withLineFeeds(textOf(bytes)), std::nullopt};
    int line = 1;
    for (qsizetype at = 0; at < source.text.size(); ++at) {
        if (source.text.at(at) == u'\n')
            ++line;
        else if (isControl(source.text.at(at)) || isUnpairedSurrogate(source.text, at))
            return {QString(), SetSourceError{line, SetSourceFault::NotText}};
    }
    return source;
}

} // namespace tavesko
