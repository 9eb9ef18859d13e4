/*
 * Writes attempts as CSV text and reads that form back. Writing turns each attempt into cells,
 * guarding text cells first and quoting them last; reading splits the whole text into records
 * before it turns any into an attempt. Reading is all or nothing: one bad record or a differing
 * header rejects the whole text.
 */
#include "attemptcsv.h"

#include <QStringList>

namespace tavesko {

namespace {

const QStringList Header{QStringLiteral("began"),         QStringLiteral("length (s)"),
                         QStringLiteral("time used (s)"), QStringLiteral("result"),
                         QStringLiteral("overtime (s)"),  QStringLiteral("note")};
const QByteArray ByteOrderMark("\xEF\xBB\xBF");
const QString RecordEnd = QStringLiteral("\r\n");
constexpr QChar Quote = u'"';
constexpr QChar Apostrophe = u'\'';

bool startsFormula(const QString& text)
{
    return !text.isEmpty() && QStringView(u"=+-@'").contains(text.front());
}

QString quotedCell(const QString& text)
{
    const bool quoted = text.contains(Quote) || text.contains(u',') || text.contains(u'\n')
                        || text.contains(u'\r');
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(Quote, QStringLiteral("\"\""));
    return Quote + escaped + Quote;
}

QString textCell(const QString& text)
{
    // The apostrophe goes on before the quoting, so it lands inside the quotes: =A1,2 becomes
    // "'=A1,2".
    return quotedCell(startsFormula(text) ? Apostrophe + text : text);
}

// Seconds bypass textCell, so a negative length stays a plain number such as -5.000 that secondsOf
// can read. Fractions below a millisecond are rounded away.
QString secondsCell(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

QString recordOf(const Attempt& attempt)
{
    const QDateTime began = attempt.began.toLocalTime();
    // A local time's ISO text carries no offset; converting to a fixed offset makes toString write
    // one, such as +02:00.
    return QStringList{began.toOffsetFromUtc(began.offsetFromUtc()).toString(Qt::ISODate),
                       secondsCell(attempt.lengthSeconds),
                       secondsCell(attempt.usedSeconds),
                       textCell(resultWord(attempt.result)),
                       secondsCell(attempt.overtimeSeconds),
                       textCell(attempt.note)}
        .join(u',');
}

// Splits RFC 4180 text into records of cells; none when a quoted cell never ends.
std::optional<QList<QStringList>> recordsOf(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString cell;
    // Inside quotes, commas and line ends are plain text, and a doubled quote yields one: "a""b"
    // gives a"b.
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
        } else if (c == u',') {
            record << std::exchange(cell, QString());
        } else if (c == u'\r' || c == u'\n') {
            // CR LF ends one record, not two; a lone CR or LF ends one as well.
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
    // A last record without a line end still counts, while text that ends with one gains no empty
    // record.
    if (!cell.isEmpty() || !record.isEmpty())
        records << (record << cell);
    return records;
}

// Takes off one apostrophe at most: a note 'x is written as ''x and comes back as 'x.
QString plainText(const QString& cell)
{
    return cell.startsWith(Apostrophe) ? cell.mid(1) : cell;
}

std::optional<double> secondsOf(const QString& cell)
{
    bool ok = false;
    const double seconds = cell.toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

std::optional<Attempt> attemptOf(const QStringList& record)
{
    // The indices below rely on this check. A blank line arrives as one empty cell and fails here.
    if (record.size() != Header.size())
        return std::nullopt;
    const QDateTime began = QDateTime::fromString(record[0], Qt::ISODate);
    const auto length = secondsOf(record[1]);
    const auto used = secondsOf(record[2]);
    const auto result = resultFromWord(plainText(record[3]));
    const auto overtime = secondsOf(record[4]);
    if (!began.isValid() || !length || !used || !result || !overtime)
        return std::nullopt;
    return Attempt{.began = began,
                   .lengthSeconds = *length,
                   .usedSeconds = *used,
                   .result = *result,
                   .overtimeSeconds = *overtime,
                   .note = plainText(record[5])};
}

} // namespace

QByteArray attemptsToCsv(const QList<Attempt>& attempts)
{
    QString text = Header.join(u',') + RecordEnd;
    for (const Attempt& attempt : attempts)
        text += recordOf(attempt) + RecordEnd;
    return ByteOrderMark + text.toUtf8();
}

std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv)
{
    const QByteArray body = csv.startsWith(ByteOrderMark) ? csv.mid(ByteOrderMark.size()) : csv;
    const auto records = recordsOf(QString::fromUtf8(body));
    // A header with no records after it passes and gives an empty list, not none.
    if (!records || records->isEmpty() || records->front() != Header)
        return std::nullopt;
    QList<Attempt> attempts;
    for (qsizetype i = 1; i < records->size(); ++i) {
        const std::optional<Attempt> attempt = attemptOf(records->at(i));
        if (!attempt)
            return std::nullopt;
        attempts << *attempt;
    }
    return attempts;
}

} // namespace tavesko
