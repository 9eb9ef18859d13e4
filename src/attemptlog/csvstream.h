#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

class QIODevice;

namespace tavesko::csv {

// RFC 4180 records read from a file a piece at a time, so that a file of any size is read in the
// same little memory: UTF-8 decoded as it comes, a record that spans two pieces kept whole, each
// record with the line it begins on (CR LF, LF or a lone CR end a line, as they end a record).
class RecordStream {
public:
    // Reads from the device's current place; the line it is at is given.
    RecordStream(QIODevice& device, QChar separator, qsizetype firstLine);

    struct Record {
        QStringList cells;
        qsizetype line = 0;
    };
    // The next record; none at the end of the file or where a quoted cell never ends, which
    // unclosedQuoteLine() then tells.
    std::optional<Record> next();
    // The line the quoted cell that never ends begins on; 0 while none has been met.
    qsizetype unclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    bool readMore(qint64 bytes);
    std::optional<Record> recordAt();

    QIODevice& m_device;
    QChar m_separator;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_text;
    qsizetype m_at = 0;
    qsizetype m_line;
    qsizetype m_unclosedQuoteLine = 0;
    bool m_atEnd = false;
};

// The header row of a file whose first line is one of the headers with either form's separator:
// the header's index and the separator; none when it is no such file. The byte order mark is
// passed over; the device is left at the second line.
struct Header {
    qsizetype index = 0;
    QChar separator;
};
std::optional<Header> readHeader(QIODevice& device, const QList<QStringList>& headers);

} // namespace tavesko::csv
