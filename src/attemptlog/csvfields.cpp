/*
 * Turns texts, numbers and moments into CSV cells and back, and whole files into records. To
 * write, callers make cells with textCell, numberCell and momentCell, join them with the separator
 * from marksOf and hand the records to fileOf. To read, recordsUnder finds the form by its header
 * row and returns that form's marks, which numberOf needs for the cells of the same file; text
 * cells go through plainText.
 */
#include "csvfields.h"

#include <QLocale>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace tavesko::csv {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");
const QString RecordEnd = QStringLiteral("\r\n");
constexpr QChar Quote = u'"';
constexpr QChar Apostrophe = u'\'';

bool startsFormula(const QString& text)
{
    // The check for an empty text comes first, as front() needs a character to return.
    return !text.isEmpty() && QStringView(u"=+-@\t\r'").contains(text.front());
}

QString quotedCell(const QString& text)
{
    // Either form's separator, so that a spreadsheet told the other one still keeps the cell whole.
    const bool quoted = text.contains(Quote) || text.contains(u',') || text.contains(u';')
                        || text.contains(u'\n') || text.contains(u'\r');
    // The quotes in the text are doubled before the outer pair is added, so 5" becomes "5""".
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(Quote, QStringLiteral("\"\""));
    return Quote + escaped + Quote;
}

// Splits RFC 4180 text into records of cells; none when a quoted cell never ends.
std::optional<QList<QStringList>> recordsOf(const QString& text, QChar separator)
{
    QList<QStringList> records;
    QStringList record;
    QString cell;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            // Within quotes, separators and line ends are plain text. A doubled quote gives one
            // quote and is stepped over whole; a quote followed by anything else ends the quoted
            // part.
            if (c != Quote)
                cell += c;
            else if (i + 1 < text.size() && text.at(i + 1) == Quote)
                cell += text.at(++i);
            else
                inQuotes = false;
        } else if (c == Quote) {
            // This holds in the middle of a cell too: ab"c,d" reads as the one cell abc,d.
            inQuotes = true;
        } else if (c == separator) {
            record << std::exchange(cell, QString());
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is taken as one end; its LF alone would add a record with one empty cell.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            record << std::exchange(cell, QString());
            records << std::exchange(record, QStringList());
        } else {
            cell += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // A last record without an end of line is kept; after an end of line both are empty, and
    // nothing is added.
    if (!cell.isEmpty() || !record.isEmpty())
        records << (record << cell);
    return records;
}

// A number as the export writes each, digits with a minus before them and a decimal mark among
// them or not, read straight from its characters: the general reader would cost a fifth of reading
// a file. None for any other text, which the general reader then reads.
std::optional<double> plainNumberOf(QStringView cell, QChar decimal)
{
    constexpr qsizetype Longest = 40;
    std::array<char, Longest> text{};
    if (cell.isEmpty() || cell.size() > Longest)
        return std::nullopt;
    bool marked = false;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char c = cell[i].toLatin1();
        // The mark counts only between digits: one must stand before it, and whatever follows must
        // pass the next turn of the loop as a digit. So "247,3" in the Spanish form becomes
        // "247.3", while "-,5" and "5," are left to the general reader.
        const bool afterDigit
            = i > 0 && std::isdigit(static_cast<unsigned char>(text[std::size_t(i - 1)]));
        const bool markHere = cell[i] == decimal && !marked && afterDigit && i + 1 < cell.size();
        if (!(c >= '0' && c <= '9') && !(c == '-' && i == 0) && !markHere)
            return std::nullopt;
        text[std::size_t(i)] = markHere ? '.' : c;
        marked = marked || markHere;
    }
    double value = 0;
    const char* end = text.data() + cell.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // A lone "-" passes the loop and fails here, as does a number out of a double's range.
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

Marks marksOf(CsvForm form)
{
    return form == CsvForm::Spanish ? Marks{u';', u','} : Marks{u',', u'.'};
}

QByteArray fileOf(const QStringList& header, const QStringList& records, Marks marks)
{
    // Nothing is quoted here: each record must come with its cells already escaped and joined by
    // the same separator.
    QString text = header.join(marks.separator) + RecordEnd;
    for (const QString& record : records)
        text += record + RecordEnd;
    return ByteOrderMark + text.toUtf8();
}

QString textCell(const QString& text)
{
    // The apostrophe goes on before the quoting, so that it lands inside the quotes: =A1;B1
    // becomes "'=A1;B1".
    return quotedCell(startsFormula(text) ? Apostrophe + text : text);
}

QString plainText(const QString& cell)
{
    return cell.startsWith(Apostrophe) ? cell.mid(1) : cell;
}

QString numberCell(double value, Marks marks)
{
    // QString::number writes a "." whatever the locale and groups no thousands, so one replacement
    // is enough: 247.3 becomes 247,3 in the Spanish form.
    return QString::number(value, 'f', QLocale::FloatingPointShortest).replace(u'.', marks.decimal);
}

QString numberCell(const std::optional<double>& value, Marks marks)
{
    return value ? numberCell(*value, marks) : QString();
}

std::optional<double> numberOf(QString cell, Marks marks)
{
    if (const std::optional<double> plain = plainNumberOf(cell, marks.decimal))
        return plain;
    // The other form's mark refuses the cell instead of being misread: "247.300" is none in the
    // Spanish form, "1,000" none in the English. What is left, such as "1e3", goes to the general
    // reader.
    if (cell.contains(marks.decimal == u'.' ? u',' : u'.'))
        return std::nullopt;
    bool ok = false;
    const double value = cell.replace(marks.decimal, u'.').toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString momentCell(const QDateTime& moment, const QTimeZone& localZone)
{
    const QDateTime local = moment.toOffsetFromUtc(localZone.offsetFromUtc(moment));
    return local.toString(local.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

std::optional<QTimeZone> systemZoneOfLocalTime()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Half a year apart, so that where clocks change for summer the two moments fall on either
    // side of it.
    for (const QDateTime& probe : {now, now.addDays(182)})
        if (zone.offsetFromUtc(probe) != probe.toLocalTime().offsetFromUtc())
            return std::nullopt;
    return zone;
}

QString momentCell(const QDateTime& moment)
{
    // Qt writes no offset for a moment in local time, so it is first turned into one with that
    // same offset fixed.
    const QDateTime local = moment.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc())
        .toString(local.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

std::optional<Records> recordsUnder(const QByteArray& file, const QList<QStringList>& headers)
{
    const QByteArray body = file.startsWith(ByteOrderMark) ? file.mid(ByteOrderMark.size()) : file;
    const QString text = QString::fromUtf8(body);
    // The header row alone decides the form. Split by the wrong separator it matches no header,
    // and the whole text is split again for the next form; a quoted cell that never ends also just
    // moves on to the next.
    for (CsvForm form : Forms) {
        const Marks marks = marksOf(form);
        auto records = recordsOf(text, marks.separator);
        if (!records || records->isEmpty())
            continue;
        const qsizetype header = headers.indexOf(records->front());
        if (header < 0)
            continue;
        records->removeFirst();
        return Records{.rows = std::move(*records), .marks = marks, .header = header};
    }
    return std::nullopt;
}

} // namespace tavesko::csv
