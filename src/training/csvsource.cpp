#include "csvsource.h"

#include "genretext.h"
#include "setcollector.h"
#include "sourcetext.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace tavesko {

namespace {

struct Record {
    QStringList cells;
    int line = 0;
};

// Reads the text one record at a time, a quoted field running over as many lines as it holds.
class CsvRecords {
public:
    CsvRecords(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    std::optional<SetSourceError> error() const { return m_error; }

    // The next record; none at the end or at a fault.
    std::optional<Record> next()
    {
        if (atEnd() || m_error)
            return std::nullopt;
        Record record{{}, m_line};
        for (;;) {
            auto cell = startsQuoted() ? quotedCell() : plainCell();
            if (!cell)
                return std::nullopt;
            record.cells.append(*cell);
            if (atEnd())
                return record;
            const QChar ender = m_text[m_at++];
            if (ender == u'\n') {
                ++m_line;
                return record;
            }
            if (atEnd()) {
                record.cells.append(QString());
                return record;
            }
        }
    }

private:
    bool endsCell(QChar c) const { return c == m_separator || c == u'\n'; }

    // A quote after blanks opens a quoted field all the same, as a hand-typed ", " leaves it; the
    // blanks are passed over.
    bool startsQuoted()
    {
        qsizetype at = m_at;
        while (at < m_text.size() && !endsCell(m_text[at]) && m_text[at].isSpace())
            ++at;
        if (at == m_text.size() || m_text[at] != u'"')
            return false;
        m_at = at;
        return true;
    }

    std::optional<QString> plainCell()
    {
        const qsizetype start = m_at;
        while (!atEnd() && !endsCell(m_text[m_at]))
            ++m_at;
        return m_text.sliced(start, m_at - start).toString();
    }

    // From the opening quote to the closing one, a doubled quote read as one; blanks may follow
    // the closing quote before the separator, anything else may not.
    std::optional<QString> quotedCell()
    {
        const int opened = m_line;
        QString cell;
        for (++m_at; !atEnd(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == u'"') {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == u'"') {
                    cell.append(c);
                    ++m_at;
                    continue;
                }
                ++m_at;
                return afterClosingQuote(std::move(cell));
            }
            if (c == u'\n')
                ++m_line;
            cell.append(c);
        }
        m_error = SetSourceError{opened, SetSourceFault::UnclosedQuote};
        return std::nullopt;
    }

    std::optional<QString> afterClosingQuote(QString cell)
    {
        while (!atEnd() && !endsCell(m_text[m_at]) && m_text[m_at].isSpace())
            ++m_at;
        if (!atEnd() && !endsCell(m_text[m_at])) {
            m_error = SetSourceError{m_line, SetSourceFault::TextAfterQuote};
            return std::nullopt;
        }
        return cell;
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
    std::optional<SetSourceError> m_error;
};

// Whichever of the separators the header row (the first that is not blank) holds most of,
// outside quotes; for a row of one column, which holds none, a comma.
QChar separatorOf(QStringView text)
{
    constexpr std::array<QChar, 3> Separators{u',', u';', u'\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    bool begun = false;
    for (const QChar c : text) {
        if (c == u'\n' && !quoted && begun)
            break;
        begun = begun || !c.isSpace();
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted)
            for (std::size_t i = 0; i < Separators.size(); ++i)
                counts[i] += c == Separators[i] ? 1 : 0;
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return Separators[std::size_t(most - counts.begin())];
}

bool headedAs(const QString& cell, std::initializer_list<QStringView> names)
{
    const QString heading = cell.trimmed();
    return std::ranges::any_of(names, [&heading](QStringView name) {
        return heading.compare(name, Qt::CaseInsensitive) == 0;
    });
}

struct Columns {
    qsizetype label = -1;
    qsizetype genre = -1;
};

Columns columnsOf(const QStringList& header)
{
    Columns columns;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (columns.label < 0
            && headedAs(header[i], {u"label", u"problem", u"etiqueta", u"problema"}))
            columns.label = i;
        else if (columns.genre < 0 && headedAs(header[i], {u"genre", u"género", u"genero"}))
            columns.genre = i;
    }
    return columns;
}

bool isBlank(const QStringList& cells)
{
    return std::ranges::all_of(cells, [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

QString cellAt(const QStringList& cells, qsizetype column)
{
    return column >= 0 && column < cells.size() ? cells[column].trimmed() : QString();
}

// The row's problem into the set; false when the row was refused.
bool addRow(SetCollector& problems, const Record& row, Columns columns)
{
    const QString genreCell = cellAt(row.cells, columns.genre);
    const auto genre = genreCell.isEmpty() ? std::optional(Genre::Other) : genreFromText(genreCell);
    if (!genre) {
        problems.refuse(row.line, SetSourceFault::UnknownGenre);
        return false;
    }
    return problems.add(cellAt(row.cells, columns.label), *genre, row.line);
}

} // namespace

SetReading problemsFromCsv(const QByteArray& bytes)
{
    const SourceText source = sourceText(bytes);
    if (source.error)
        return SetReading{{}, source.error};
    SetCollector problems;
    CsvRecords records(source.text, separatorOf(source.text));
    std::optional<Columns> columns;
    while (auto record = records.next()) {
        if (isBlank(record->cells))
            continue;
        if (!columns) {
            columns = columnsOf(record->cells);
            if (columns->label < 0) {
                problems.refuse(record->line, SetSourceFault::NoLabelColumn);
                break;
            }
        } else if (!addRow(problems, *record, *columns)) {
            break;
        }
    }
    if (const auto error = records.error())
        problems.refuse(error->line, error->fault);
    return std::move(problems).reading();
}

} // namespace tavesko
