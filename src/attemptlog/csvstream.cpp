#include "csvstream.h"

#include "csvfields.h"

#include <QIODevice>

namespace tavesko::csv {

namespace {

// Big enough that reading costs little per record, small enough that the memory stays flat.
constexpr qint64 PieceBytes = 256 * 1024;
constexpr qint64 HeaderBytes = 4096;
const QByteArray ByteOrderMark("\xEF\xBB\xBF");
constexpr QChar Quote = u'"';

bool endsLine(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// CR LF, LF and a lone CR each end one line.
qsizetype linesIn(QStringView text)
{
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n'
            || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++lines;
    return lines;
}

} // namespace

RecordStream::RecordStream(QIODevice& device, QChar separator, qsizetype firstLine)
    : m_device(device)
    , m_separator(separator)
    , m_line(firstLine)
{
}

std::optional<RecordStream::Record> RecordStream::next()
{
    qint64 piece = PieceBytes;
    while (true) {
        if (auto record = recordAt())
            return record;
        // A record longer than a piece is read on in ever larger pieces, so that it is looked
        // through only a few times, however long it is.
        if (m_unclosedQuoteLine != 0 || !readMore(std::exchange(piece, piece * 2)))
            return std::nullopt;
    }
}

// Drops what was read and appends the next piece; false at the end, with nothing left.
bool RecordStream::readMore(qint64 bytes)
{
    if (m_atEnd)
        return false;
    m_text.remove(0, m_at);
    m_at = 0;
    const QByteArray piece = m_device.read(bytes);
    if (piece.isEmpty()) {
        m_atEnd = true;
        m_text += m_decoder.decode(QByteArray());
        return !m_text.isEmpty();
    }
    m_text += m_decoder.decode(piece);
    return true;
}

// The record that begins at the current place, when the text read so far holds all of it: up to
// its end of line, or the end of the file.
std::optional<RecordStream::Record> RecordStream::recordAt()
{
    const qsizetype size = m_text.size();
    if (m_at >= size)
        return std::nullopt;
    Record record{.cells = {}, .line = m_line};
    qsizetype line = m_line;
    QString cell;
    qsizetype i = m_at;
    while (true) {
        if (i < size && m_text.at(i) == Quote) {
            const qsizetype quoteLine = line;
            ++i;
            while (true) {
                const qsizetype quote = m_text.indexOf(Quote, i);
                if (quote < 0 && m_atEnd)
                    m_unclosedQuoteLine = quoteLine;
                // Without what follows its quote, a doubled quote cannot be told from the end.
                if (quote < 0 || (quote + 1 >= size && !m_atEnd))
                    return std::nullopt;
                line += linesIn(QStringView(m_text).sliced(i, quote - i));
                cell += QStringView(m_text).sliced(i, quote - i);
                i = quote + 1;
                if (i < size && m_text.at(i) == Quote) {
                    cell += Quote;
                    ++i;
                    continue;
                }
                break;
            }
        }
        qsizetype end = i;
        while (end < size && m_text.at(end) != m_separator && m_text.at(end) != Quote
               && !endsLine(m_text.at(end)))
            ++end;
        cell += QStringView(m_text).sliced(i, end - i);
        i = end;
        // A quote inside a cell begins a quoted part of it, as the whole-file reader reads it.
        if (i < size && m_text.at(i) == Quote)
            continue;
        if (i < size && m_text.at(i) == m_separator) {
            record.cells << std::exchange(cell, QString());
            ++i;
            continue;
        }
        // The end of the record, or of the text read so far; a CR whose LF may be in the next
        // piece is waited for, so that CR LF ends one line.
        if (!m_atEnd && (i >= size || (m_text.at(i) == u'\r' && i + 1 >= size)))
            return std::nullopt;
        if (i < size) {
            i += m_text.at(i) == u'\r' && i + 1 < size && m_text.at(i + 1) == u'\n' ? 2 : 1;
            ++line;
        }
        record.cells << std::exchange(cell, QString());
        m_at = i;
        m_line = line;
        return record;
    }
}

std::optional<Header> readHeader(QIODevice& device, const QList<QStringList>& headers)
{
    // No header is longer: a file opened by mistake is not read whole for its first line.
    QByteArray first = device.readLine(HeaderBytes);
    if (first.startsWith(ByteOrderMark))
        first.remove(0, ByteOrderMark.size());
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    const QString text = QString::fromUtf8(first);
    for (CsvForm form : Forms) {
        const QChar separator = marksOf(form).separator;
        const qsizetype index = headers.indexOf(text.split(separator));
        if (index >= 0)
            return Header{.index = index, .separator = separator};
    }
    return std::nullopt;
}

} // namespace tavesko::csv
