#include "attemptcsv.h"

#include <QLocale>
#include <QStringList>
#include <array>

namespace tavesko {

namespace {

// The marks that a spreadsheet of the form's language reads fields and decimals by.
struct CsvMarks {
    QChar separator;
    QChar decimal;
};

CsvMarks marksOf(CsvForm form)
{
    return form == CsvForm::Spanish ? CsvMarks{u';', u','} : CsvMarks{u',', u'.'};
}

constexpr std::array<CsvForm, 2> Forms{CsvForm::English, CsvForm::Spanish};

const QStringList Header{QStringLiteral("began"),         QStringLiteral("length (s)"),
                         QStringLiteral("time used (s)"), QStringLiteral("result"),
                         QStringLiteral("overtime (s)"),  QStringLiteral("note")};
const QByteArray ByteOrderMark("\xEF\xBB\xBF");
const QString RecordEnd = QStringLiteral("\r\n");
constexpr QChar Quote = u'"';
constexpr QChar Apostrophe = u'\'';

bool startsFormula(const QString& text)
{
    return !text.isEmpty() && QStringView(u"=+-@\t\r'").contains(text.front());
}

QString quotedCell(const QString& text)
{
    // Either form's separator, so that a spreadsheet told the other one still keeps the cell whole.
    const bool quoted = text.contains(Quote) || text.contains(u',') || text.contains(u';')
                        || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(Quote, QStringLiteral("\"\""));
    return Quote + escaped + Quote;
}

QString textCell(const QString& text)
{
    return quotedCell(startsFormula(text) ? Apostrophe + text : text);
}

// As few digits as read back to the same number, never in exponent form, which not every
// spreadsheet reads as a number.
QString secondsCell(double seconds, CsvMarks marks)
{
    return QString::number(seconds, 'f', QLocale::FloatingPointShortest)
        .replace(u'.', marks.decimal);
}

QString recordOf(const Attempt& attempt, CsvMarks marks)
{
    const QDateTime began = attempt.began.toLocalTime();
    return QStringList{began.toOffsetFromUtc(began.offsetFromUtc()).toString(Qt::ISODate),
                       secondsCell(attempt.lengthSeconds, marks),
                       secondsCell(attempt.usedSeconds, marks),
                       textCell(resultWord(attempt.result)),
                       secondsCell(attempt.overtimeSeconds, marks),
                       textCell(attempt.note)}
        .join(marks.separator);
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
            if (c != Quote)
                cell += c;
            else if (i + 1 < text.size() && text.at(i + 1) == Quote)
                cell += text.at(++i);
            else
                inQuotes = false;
        } else if (c == Quote) {
            inQuotes = true;
        } else if (c == separator) {
            record << std::exchange(cell, QString());
        } else if (c == u'\r' || c == u'\n') {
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
    if (!cell.isEmpty() || !record.isEmpty())
        records << (record << cell);
    return records;
}

QString plainText(const QString& cell)
{
    return cell.startsWith(Apostrophe) ? cell.mid(1) : cell;
}

// Only the form's own decimal mark: a "." in the Spanish form is a thousands mark, never read.
std::optional<double> secondsOf(QString cell, CsvMarks marks)
{
    if (cell.contains(marks.decimal == u'.' ? u',' : u'.'))
        return std::nullopt;
    bool ok = false;
    const double seconds = cell.replace(marks.decimal, u'.').toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

std::optional<Attempt> attemptOf(const QStringList& record, CsvMarks marks)
{
    if (record.size() != Header.size())
        return std::nullopt;
    const QDateTime began = QDateTime::fromString(record[0], Qt::ISODate);
    const auto length = secondsOf(record[1], marks);
    const auto used = secondsOf(record[2], marks);
    const auto result = resultFromWord(plainText(record[3]));
    const auto overtime = secondsOf(record[4], marks);
    if (!began.isValid() || !length || !used || !result || !overtime)
        return std::nullopt;
    return Attempt{.began = began,
                   .lengthSeconds = *length,
                   .usedSeconds = *used,
                   .result = *result,
                   .overtimeSeconds = *overtime,
                   .note = plainText(record[5]),
                   .problem = std::nullopt,
                   .roundId = 0};
}

// The attempts of records in the form whose header row they begin with.
std::optional<QList<Attempt>> attemptsOf(const QList<QStringList>& records, CsvMarks marks)
{
    QList<Attempt> attempts;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const std::optional<Attempt> attempt = attemptOf(records.at(i), marks);
        if (!attempt)
            return std::nullopt;
        attempts << *attempt;
    }
    return attempts;
}

} // namespace

QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form)
{
    const CsvMarks marks = marksOf(form);
    QString text = Header.join(marks.separator) + RecordEnd;
    for (const Attempt& attempt : attempts)
        text += recordOf(attempt, marks) + RecordEnd;
    return ByteOrderMark + text.toUtf8();
}

std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv)
{
    const QByteArray body = csv.startsWith(ByteOrderMark) ? csv.mid(ByteOrderMark.size()) : csv;
    const QString text = QString::fromUtf8(body);
    for (CsvForm form : Forms) {
        const CsvMarks marks = marksOf(form);
        const auto records = recordsOf(text, marks.separator);
        if (records && !records->isEmpty() && records->front() == Header)
            return attemptsOf(*records, marks);
    }
    return std::nullopt;
}

} // namespace tavesko
