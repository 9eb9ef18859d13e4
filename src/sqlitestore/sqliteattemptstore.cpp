#include "sqliteattemptstore.h"

#include "importedrows.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaType>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>

namespace tavesko {

namespace {

// SQLite's primary result codes for a file that holds no readable database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
constexpr int SqliteBusy = 5;

// Long enough for the other copy of the program to finish its one-row commit on a slow disk.
constexpr int LockWaitMs = 10000;
constexpr int LockRetryMs = 10;
// The store waits out another copy's lock itself, not through SQLite's busy handler, so that a
// program that is ending can stop waiting at once.
const QString ConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=0");
const QString UriConnectOptions = ConnectOptions + QStringLiteral(";QSQLITE_OPEN_URI");
const QString ReadOnlyConnectOptions = UriConnectOptions + QStringLiteral(";QSQLITE_OPEN_READONLY");

// How a log that cannot be written is read, in order. The first also reads the commits still in
// the journal, which SQLite can do only where its shared-memory file is there or can be made; the
// second takes the file as unchanging, which needs nothing beside it but sees the file alone.
const std::array<QString, 2> ReadOnlyForms{QStringLiteral("mode=ro"),
                                           QStringLiteral("mode=ro&immutable=1")};

// Each step takes the file from one version to the next, so that a file of any earlier version
// goes through the steps after it, all in one transaction: the first made the attempts, the second
// gave them a note, the third the run that owns them, the fourth the problem each timed (none
// where the columns are NULL, as in every attempt before) and the contest rounds with their
// problems, owned by runs as the attempts are, the fifth the sets of problems and each attempt's
// place in one (none where NULL), the sixth the order of the attempts' beginnings, which a long
// log is read in newest first without sorting it whole before its first row.
const std::array<QStringList, SqliteAttemptStore::SchemaVersion> MigrationSteps{{
    {QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                    " used_seconds REAL NOT NULL, result TEXT NOT NULL,"
                    " overtime_seconds REAL NOT NULL DEFAULT 0)")},
    {QStringLiteral("ALTER TABLE attempts ADD COLUMN note TEXT NOT NULL DEFAULT ''")},
    {QStringLiteral("ALTER TABLE attempts ADD COLUMN owner TEXT")},
    {QStringLiteral("ALTER TABLE attempts ADD COLUMN problem_label TEXT"),
     QStringLiteral("ALTER TABLE attempts ADD COLUMN genre TEXT"),
     QStringLiteral("ALTER TABLE attempts ADD COLUMN outcome TEXT"),
     QStringLiteral("CREATE TABLE rounds (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " attempt_id INTEGER, preset TEXT NOT NULL DEFAULT '', name TEXT NOT NULL,"
                    " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                    " used_seconds REAL NOT NULL, finished INTEGER NOT NULL DEFAULT 0,"
                    " owner TEXT)"),
     QStringLiteral("CREATE TABLE round_problems (round_id INTEGER NOT NULL,"
                    " position INTEGER NOT NULL, label TEXT NOT NULL, genre TEXT NOT NULL,"
                    " outcome TEXT NOT NULL, split_seconds REAL, points REAL,"
                    " PRIMARY KEY (round_id, position))")},
    {QStringLiteral("ALTER TABLE attempts ADD COLUMN set_id INTEGER"),
     QStringLiteral("ALTER TABLE attempts ADD COLUMN set_cycle INTEGER"),
     QStringLiteral("ALTER TABLE attempts ADD COLUMN set_position INTEGER"),
     QStringLiteral("CREATE TABLE problem_sets (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " name TEXT NOT NULL, created TEXT NOT NULL,"
                    " schedule TEXT NOT NULL DEFAULT '28,14,7,4,2,1')"),
     QStringLiteral("CREATE TABLE set_problems (set_id INTEGER NOT NULL,"
                    " position INTEGER NOT NULL, label TEXT NOT NULL, genre TEXT NOT NULL,"
                    " PRIMARY KEY (set_id, position))"),
     QStringLiteral("CREATE INDEX attempts_set ON attempts(set_id, set_cycle, set_position)"
                    " WHERE set_id IS NOT NULL")},
    {QStringLiteral("CREATE INDEX attempts_began ON attempts(began)")},
}};

// The most of the file the integrity check reads through a map: a lifetime's log, with room, on
// Windows, where reading its pages one by one took the check 1.5 s of a 500,000-attempt log's
// first screen against 0.09 s on Linux, where the map makes the check slower.
#ifdef Q_OS_WIN
constexpr qint64 CheckMapBytes = qint64(1) << 30;
#else
constexpr qint64 CheckMapBytes = 0;
#endif

// The first layout with each of these.
constexpr int NoteLayout = 2;
constexpr int ProblemLayout = 4;
constexpr int SetLayout = 5;

// "attempts.sqlite.<owner>.lock" beside the log.
QString ownerLockPath(const QString& path, const QString& owner)
{
    return QStringLiteral("%1.%2.lock").arg(path, owner);
}

QString newConnectionName()
{
    static QAtomicInteger<quint64> count;
    return QStringLiteral("tavesko-attempts-%1").arg(count.fetchAndAddRelaxed(1));
}

// Kept in UTC, so that the text sorts in time order whatever the time zone was.
QString beganText(const QDateTime& began)
{
    return began.toUTC().toString(Qt::ISODateWithMs);
}

// The unreadable file's new name, beside it: "attempts-unreadable-20261219-032013.sqlite".
QString asideName(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name;
    for (int n = 1; name.isEmpty() || QFileInfo::exists(name); ++n) {
        const QString count = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        name = info.dir().filePath(QStringLiteral("%1-unreadable-%2%3.%4")
                                       .arg(info.completeBaseName(), stamp, count, info.suffix()));
    }
    return name;
}

// The log's name as SQLite reads a file name given as a URI, with the given query and file system
// layer.
QString uriName(const QString& path, const QString& form, const QString& vfs)
{
    QUrl name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    QStringList query{form};
    if (!vfs.isEmpty())
        query << QStringLiteral("vfs=") + vfs;
    query.removeAll(QString());
    name.setQuery(query.join(u'&'));
    return name.toString(QUrl::FullyEncoded);
}

// The sizes and times of the file and its journal, which change with every commit.
QString fileStamp(const QString& path)
{
    QStringList parts;
    for (const QString& name : {path, path + QStringLiteral("-wal")}) {
        const QFileInfo info(name);
        parts << QString::number(info.size())
              << QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    return parts.join(u' ');
}

// What a change that could not be written was, as standard error tells it.
QString attemptText(const Attempt& attempt)
{
    return QStringLiteral("the attempt begun %1, %2 s long, %3 s used, %4")
        .arg(beganText(attempt.began))
        .arg(attempt.lengthSeconds)
        .arg(attempt.usedSeconds)
        .arg(resultWord(attempt.result));
}

QString idsText(const QList<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QStringLiteral(", "));
}

QString setText(const ProblemSet& set)
{
    return QStringLiteral("the set \"%1\" of %2 problems").arg(set.name).arg(set.problems.size());
}

QString roundText(const Round& round)
{
    return QStringLiteral("the round \"%1\" begun %2, %3 s used")
        .arg(round.name, beganText(round.began))
        .arg(round.usedSeconds);
}

// Qt binds a null text as SQL NULL, which a note, a label or a name never is.
QString plainText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant nullNumber()
{
    return QVariant(QMetaType::fromType<double>());
}

QVariant nullInteger()
{
    return QVariant(QMetaType::fromType<qint64>());
}

QVariant numberOrNull(const std::optional<double>& number)
{
    return number ? QVariant(*number) : nullNumber();
}

std::optional<double> numberOf(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// The label, genre and outcome, in that order; all NULL for none.
void bindProblem(QSqlQuery& query, const std::optional<Problem>& problem)
{
    query.addBindValue(problem ? QVariant(plainText(problem->label)) : nullText());
    query.addBindValue(problem ? QVariant(genreWord(problem->genre)) : nullText());
    query.addBindValue(problem ? QVariant(outcomeWord(problem->outcome)) : nullText());
}

// A word of a later version reads as the value that says least.
Problem problemOf(const QVariant& label, const QVariant& genre, const QVariant& outcome)
{
    return {.label = label.toString(),
            .genre = genreFromWord(genre.toString()).value_or(Genre::Other),
            .outcome = outcomeFromWord(outcome.toString()).value_or(Outcome::NotMarked)};
}

// The set, cycle and position; all NULL for none.
void bindSetPlace(QSqlQuery& query, const std::optional<SetPlace>& place)
{
    query.addBindValue(place ? QVariant(place->setId) : nullInteger());
    query.addBindValue(place ? QVariant(place->cycle) : nullInteger());
    query.addBindValue(place ? QVariant(place->position) : nullInteger());
}

std::optional<SetPlace> setPlaceOf(const QVariant& setId, const QVariant& cycle,
                                   const QVariant& position)
{
    if (setId.isNull())
        return std::nullopt;
    return SetPlace{
        .setId = setId.toLongLong(), .cycle = cycle.toInt(), .position = position.toInt()};
}

// "28,14,7,4,2,1"
QString scheduleText(const QList<int>& days)
{
    QStringList numbers;
    for (const int day : days)
        numbers << QString::number(day);
    return numbers.join(u',');
}

// A schedule that is not a list of whole days, as no version writes, stands as the default one.
QList<int> scheduleOf(const QString& text)
{
    QList<int> days;
    for (const QString& number : text.split(u',')) {
        bool whole = false;
        const int day = number.trimmed().toInt(&whole);
        if (!whole || day <= 0)
            return ProblemSet().scheduleDays;
        days << day;
    }
    return days;
}

// Binds what an attempt keeps, from when it began to its set place, in the order of the columns
// the inserts name.
void bindAttempt(QSqlQuery& query, const Attempt& attempt, const QString& owner)
{
    query.addBindValue(beganText(attempt.began));
    query.addBindValue(attempt.lengthSeconds);
    query.addBindValue(attempt.usedSeconds);
    query.addBindValue(resultWord(attempt.result));
    query.addBindValue(attempt.overtimeSeconds);
    query.addBindValue(plainText(attempt.note));
    query.addBindValue(owner);
    bindProblem(query, attempt.problem);
    bindSetPlace(query, attempt.setPlace);
}

// What a round problem keeps beside its round and place, in the order of the columns the writes
// name.
void bindRoundProblem(QSqlQuery& query, const RoundProblem& problem)
{
    query.addBindValue(plainText(problem.problem.label));
    query.addBindValue(genreWord(problem.problem.genre));
    query.addBindValue(outcomeWord(problem.problem.outcome));
    query.addBindValue(numberOrNull(problem.splitSeconds));
    query.addBindValue(numberOrNull(problem.points));
}

bool isBusy(const QSqlQuery& query)
{
    return (query.lastError().nativeErrorCode().toInt() & 0xff) == SqliteBusy;
}

// The first value of the query's first row, once it has run.
QVariant firstValue(QSqlQuery& query)
{
    return query.next() ? query.value(0) : QVariant();
}

// The number written at the place in the text, of as many digits as given; none if a character
// there is not a digit.
std::optional<int> digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int number = 0;
    for (const QChar digit : text.mid(at, count)) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

// The form beganText writes, "2026-12-31T07:00:00.000Z", read field by field: the general
// reader's cost would be most of reading a long log. Any other form goes through it.
std::optional<QDateTime> beganAsWritten(QStringView text)
{
    if (text.size() != 24 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T'
        || text[13] != u':' || text[16] != u':' || text[19] != u'.' || text[23] != u'Z')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    const auto millisecond = digitsAt(text, 20, 3);
    if (!year || !month || !day || !hour || !minute || !second || !millisecond)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, *millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QDateTime beganOf(const QVariant& value)
{
    const QString text = value.toString();
    if (std::optional<QDateTime> began = beganAsWritten(text))
        return *began;
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The columns of selectAttempts' statement in the order attemptAt reads them; what the file's
// layout has not yet stands as in an attempt of that layout.
QString attemptColumns(int layout)
{
    QStringList columns{QStringLiteral("id"),
                        QStringLiteral("began"),
                        QStringLiteral("length_seconds"),
                        QStringLiteral("used_seconds"),
                        QStringLiteral("result"),
                        QStringLiteral("overtime_seconds")};
    columns << (layout >= NoteLayout ? QStringLiteral("note") : QStringLiteral("''"));
    if (layout >= ProblemLayout)
        columns << QStringLiteral("problem_label") << QStringLiteral("genre")
                << QStringLiteral("outcome") << QStringLiteral("round_id");
    else
        columns << QStringLiteral("NULL") << QStringLiteral("NULL") << QStringLiteral("NULL")
                << QStringLiteral("NULL");
    if (layout >= SetLayout)
        columns << QStringLiteral("set_id") << QStringLiteral("set_cycle")
                << QStringLiteral("set_position");
    else
        columns << QStringLiteral("NULL") << QStringLiteral("NULL") << QStringLiteral("NULL");
    return columns.join(QStringLiteral(", "));
}

Attempt attemptAt(const QSqlQuery& query)
{
    const QVariant label = query.value(7);
    return {.id = query.value(0).toLongLong(),
            .began = beganOf(query.value(1)),
            .lengthSeconds = query.value(2).toDouble(),
            .usedSeconds = query.value(3).toDouble(),
            .result = resultFromWord(query.value(4).toString()).value_or(AttemptResult::Open),
            .overtimeSeconds = query.value(5).toDouble(),
            .note = query.value(6).toString(),
            .problem = label.isNull()
                           ? std::nullopt
                           : std::optional(problemOf(label, query.value(8), query.value(9))),
            .roundId = query.value(10).toLongLong(),
            .setPlace = setPlaceOf(query.value(11), query.value(12), query.value(13))};
}

ProblemSet setAt(const QSqlQuery& query)
{
    return {.id = query.value(0).toLongLong(),
            .name = query.value(1).toString(),
            .created = beganOf(query.value(2)),
            .problems = {},
            .scheduleDays = scheduleOf(query.value(3).toString())};
}

// A word of a later version reads as the genre that says least.
SetProblem setProblemAt(const QSqlQuery& query)
{
    return {.label = query.value(1).toString(),
            .genre = genreFromWord(query.value(2).toString()).value_or(Genre::Other)};
}

Round roundAt(const QSqlQuery& query)
{
    return {.id = query.value(0).toLongLong(),
            .attemptId = query.value(1).toLongLong(),
            .presetKey = query.value(2).toString(),
            .name = query.value(3).toString(),
            .began = beganOf(query.value(4)),
            .lengthSeconds = query.value(5).toDouble(),
            .usedSeconds = query.value(6).toDouble(),
            .finished = query.value(7).toBool(),
            .problems = {}};
}

RoundProblem roundProblemAt(const QSqlQuery& query)
{
    return {.problem = problemOf(query.value(1), query.value(2), query.value(3)),
            .splitSeconds = numberOf(query.value(4)),
            .points = numberOf(query.value(5))};
}

// The filter's conditions, with a place for each value it has; empty when it takes every attempt.
// A set asked for in a layout without sets takes none.
QString filterCondition(const AttemptFilter& filter, int layout)
{
    QStringList conditions;
    if (filter.from)
        conditions << QStringLiteral("began >= ?");
    if (filter.until)
        conditions << QStringLiteral("began < ?");
    if (filter.setId)
        conditions << (layout >= SetLayout ? QStringLiteral("set_id = ?") : QStringLiteral("0"));
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

void bindFilter(QSqlQuery& query, const AttemptFilter& filter, int layout)
{
    for (const auto& end : {filter.from, filter.until})
        if (end)
            query.addBindValue(beganText(*end));
    if (filter.setId && layout >= SetLayout)
        query.addBindValue(*filter.setId);
}

// Whole numbers only, written by this program: nothing in them can change a statement.
QString idList(const QList<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    return numbers.join(QLatin1Char(','));
}

} // namespace

SqliteAttemptStore::SqliteAttemptStore(QString path, QString vfs)
    : m_path(std::move(path))
    , m_vfs(std::move(vfs))
    , m_owner(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_connectionName(newConnectionName())
{
}

SqliteAttemptStore::~SqliteAttemptStore()
{
    closeFile();
}

bool SqliteAttemptStore::open()
{
    if (m_open)
        return true;
    Failure failure = openFile();
    if (failure == Failure::Unreadable) {
        m_status.readable = false;
        closeFile();
        // A run that holds the file may well read it: a newer version of the program, say.
        failure = !anotherRunHoldsTheLog() && moveAside() ? openFile() : Failure::Unwritable;
    }
    m_open = failure == Failure::None;
    m_status.writable = m_open;
    if (!m_open) {
        closeFile();
        m_ownerLock.reset();
    }
    if (m_open)
        m_dataVersion = dataVersion();
    return m_open;
}

SqliteAttemptStore::Failure SqliteAttemptStore::openFile()
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()) || !holdOwnerLock())
        return Failure::Unwritable;
    Failure failure = m_vfs.isEmpty()
                          ? openConnection(m_path, ConnectOptions)
                          : openConnection(uriName(m_path, {}, m_vfs), UriConnectOptions);
    if (failure == Failure::None)
        failure = prepareForWriting();
    return failure == Failure::None ? migrate() : failure;
}

SqliteAttemptStore::Failure SqliteAttemptStore::openConnection(const QString& name,
                                                               const QString& options)
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(name);
    m_database.setConnectOptions(options);
    if (!m_database.open())
        return Failure::Unwritable;
    return checkReadable();
}

// What a log that cannot be written holds, read without making or changing anything beside it.
// An unreadable file stays where it is: it cannot be moved aside.
template <typename Select>
auto SqliteAttemptStore::readOnly(Select select) -> decltype(select())
{
    decltype(select()) found{};
    for (const QString& form : ReadOnlyForms) {
        const Failure failure
            = openConnection(uriName(m_path, form, m_vfs), ReadOnlyConnectOptions);
        if (failure == Failure::None || failure == Failure::Newer)
            found = select();
        closeFile();
        if (failure == Failure::Unreadable)
            m_status.readable = false;
        if (failure != Failure::Unwritable)
            break;
    }
    return found;
}

SqliteAttemptStore::Failure SqliteAttemptStore::checkReadable()
{
    QSqlQuery query(m_database);
    if (!run(query, QStringLiteral("PRAGMA user_version")))
        return failureOf(query);
    // A newer program's layout is unknown here: writing into it could spoil it, moving it aside
    // would split the history it keeps. It is only read.
    const int version = firstValue(query).toInt();
    m_fileLayout = version;
    if (version > SchemaVersion)
        return Failure::Newer;
    // No version of the program wrote it: the file is spoilt.
    if (version < 0)
        return Failure::Unreadable;
    // The check reads every page. The map is let go after it, so that the pages it touched do not
    // stay counted against the program.
    if (CheckMapBytes > 0 && !run(query, QStringLiteral("PRAGMA mmap_size=%1").arg(CheckMapBytes)))
        return failureOf(query);
    if (!run(query, QStringLiteral("PRAGMA quick_check")))
        return failureOf(query);
    const bool spoilt = firstValue(query).toString() != QLatin1String("ok");
    if (CheckMapBytes > 0 && !run(query, QStringLiteral("PRAGMA mmap_size=0")))
        return failureOf(query);
    return spoilt ? Failure::Unreadable : Failure::None;
}

SqliteAttemptStore::Failure SqliteAttemptStore::prepareForWriting()
{
    QSqlQuery query(m_database);
    // The answer is the journal now in force: a file system without shared memory keeps the
    // rollback journal, which is as safe but lets one copy's reading hold up another's writing.
    if (!run(query, QStringLiteral("PRAGMA journal_mode=WAL")))
        return failureOf(query);
    m_status.writeAheadLog
        = firstValue(query).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    // In WAL mode only a full sync makes each commit survive a power cut.
    if (!run(query, QStringLiteral("PRAGMA synchronous=FULL")))
        return failureOf(query);
    return Failure::None;
}

SqliteAttemptStore::Failure SqliteAttemptStore::migrate()
{
    QSqlQuery query(m_database);
    // Immediate: a second copy starting at the same moment waits here, then finds the work done.
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE")))
        return failureOf(query);
    if (upgradeLayout(query))
        return Failure::None;
    const Failure failure = failureOf(query);
    QSqlQuery(m_database).exec(QStringLiteral("ROLLBACK"));
    return failure;
}

bool SqliteAttemptStore::upgradeLayout(QSqlQuery& query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")))
        return false;
    for (int step = firstValue(query).toInt(); step < SchemaVersion; ++step) {
        for (const QString& statement : MigrationSteps[std::size_t(step)])
            if (!query.exec(statement))
                return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion))
        || !closeInterrupted(query) || !query.exec(QStringLiteral("COMMIT")))
        return false;
    m_fileLayout = SchemaVersion;
    return true;
}

// Attempts and rounds of a layout before owners, or of a run that no longer holds its lock, are
// over: an attempt left open was interrupted, a round left unfinished is finished with what it
// has. How many were closed, or none when it could not be written.
std::optional<int> SqliteAttemptStore::closeInterrupted(QSqlQuery& query)
{
    const QStringList live = liveOwners();
    QStringList marks;
    for (qsizetype i = 0; i < live.size(); ++i)
        marks << QStringLiteral("?");
    const QString ofTheDead
        = QStringLiteral(" AND (owner IS NULL OR owner NOT IN (%1))").arg(marks.join(u','));
    int closed = 0;
    for (const QString& statement :
         {QStringLiteral("UPDATE attempts SET result = 'interrupted' WHERE result = 'open'"),
          QStringLiteral("UPDATE rounds SET finished = 1 WHERE finished = 0")}) {
        query.prepare(statement + ofTheDead);
        for (const QString& owner : live)
            query.addBindValue(owner);
        if (!run(query))
            return std::nullopt;
        closed += query.numRowsAffected();
    }
    return closed;
}

// Another copy's attempt or round left open by a run that has died since is closed when it is
// seen, not only at the next start. Whether any was closed.
bool SqliteAttemptStore::closeInterruptedOfOthers()
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral(
        "SELECT (SELECT count(*) FROM attempts WHERE result = 'open'"
        " AND (owner IS NULL OR owner <> ?))"
        " + (SELECT count(*) FROM rounds WHERE finished = 0 AND (owner IS NULL OR owner <> ?))"));
    query.addBindValue(m_owner);
    query.addBindValue(m_owner);
    if (!run(query) || firstValue(query).toInt() == 0)
        return false;
    return closeInterrupted(query).value_or(0) > 0;
}

bool SqliteAttemptStore::holdOwnerLock()
{
    if (m_ownerLock)
        return true;
    auto lock = std::make_unique<QLockFile>(ownerLockPath(m_path, m_owner));
    if (!lock->tryLock(0))
        return false;
    m_ownerLock = std::move(lock);
    return true;
}

// The owners whose run still holds its lock; a lock file that a dead run left is taken and
// removed on the way, so that such files do not pile up.
QStringList SqliteAttemptStore::liveOwners() const
{
    const QFileInfo log(m_path);
    const QString prefix = log.fileName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".lock");
    QStringList live{m_owner};
    // Compared by hand, not by a name filter: a filter matches with a regular expression, whose
    // per-thread state the Windows runtime frees before its destructor runs when this thread
    // ends, which leaves the process unable to exit.
    for (const QString& name : log.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix)
            || !name.endsWith(suffix))
            continue;
        const QString owner = name.mid(prefix.size()).chopped(suffix.size());
        if (owner == m_owner)
            continue;
        QLockFile lock(log.dir().filePath(name));
        // Age never makes a lock stale: a countdown may run for hours.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            live << owner;
    }
    return live;
}

bool SqliteAttemptStore::anotherRunHoldsTheLog() const
{
    return liveOwners().size() > 1;
}

void SqliteAttemptStore::closeFile()
{
    m_open = false;
    if (!m_database.isValid())
        return;
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool SqliteAttemptStore::moveAside()
{
    const QString aside = asideName(m_path);
    if (!QFile::rename(m_path, aside))
        return false;
    m_status.movedAsideTo = aside;
    // The journal files belong to the moved file: left behind, a new log would replay them.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    return true;
}

bool SqliteAttemptStore::run(QSqlQuery& query, const QString& statement)
{
    return waitingOutLocks(query, [&query, &statement] { return query.exec(statement); });
}

bool SqliteAttemptStore::run(QSqlQuery& query)
{
    return waitingOutLocks(query, [&query] { return query.exec(); });
}

// Tries again while another copy holds the file, for as long as its one-row commit may take on a
// slow disk, or until the program is ending.
bool SqliteAttemptStore::waitingOutLocks(QSqlQuery& query, const std::function<bool()>& attempt)
{
    const QDeadlineTimer deadline(LockWaitMs);
    while (!attempt()) {
        if (!isBusy(query) || deadline.hasExpired() || closing())
            return false;
        QThread::msleep(LockRetryMs);
    }
    return true;
}

bool SqliteAttemptStore::closing() const
{
    return m_closing && m_closing->load();
}

bool SqliteAttemptStore::write(QSqlQuery& query)
{
    const bool written = run(query);
    m_status.writable = written;
    return written;
}

// Always false, the change not being written.
bool SqliteAttemptStore::reportUnwritten(const std::function<QString()>& what) const
{
    if (closing())
        qWarning("tavesko: not written to the attempt log %s before the end: %s",
                 qUtf8Printable(QDir::toNativeSeparators(m_path)), qUtf8Printable(what()));
    return false;
}

SqliteAttemptStore::Failure SqliteAttemptStore::failureOf(const QSqlQuery& query) const
{
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    return code == SqliteCorrupt || code == SqliteNotADatabase ? Failure::Unreadable
                                                               : Failure::Unwritable;
}

std::optional<qint64> SqliteAttemptStore::insert(const Attempt& attempt)
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("INSERT INTO attempts (began, length_seconds, used_seconds,"
                                     " result, overtime_seconds, note, owner, problem_label,"
                                     " genre, outcome, set_id, set_cycle, set_position)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        bindAttempt(query, attempt, m_owner);
        if (write(query))
            return query.lastInsertId().toLongLong();
    }
    reportUnwritten([&attempt] { return attemptText(attempt); });
    return std::nullopt;
}

bool SqliteAttemptStore::update(const Attempt& attempt)
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("UPDATE attempts SET used_seconds = ?, result = ?,"
                                     " overtime_seconds = ?, problem_label = ?, genre = ?,"
                                     " outcome = ?, set_id = ?, set_cycle = ?, set_position = ?"
                                     " WHERE id = ?"));
        query.addBindValue(attempt.usedSeconds);
        query.addBindValue(resultWord(attempt.result));
        query.addBindValue(attempt.overtimeSeconds);
        bindProblem(query, attempt.problem);
        bindSetPlace(query, attempt.setPlace);
        query.addBindValue(attempt.id);
        if (write(query))
            return true;
    }
    return reportUnwritten([&attempt] { return attemptText(attempt); });
}

bool SqliteAttemptStore::setNote(qint64 id, const QString& note)
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("UPDATE attempts SET note = ? WHERE id = ?"));
        query.addBindValue(plainText(note));
        query.addBindValue(id);
        if (write(query))
            return true;
    }
    return reportUnwritten(
        [id, &note] { return QStringLiteral("the note \"%1\" of attempt %2").arg(note).arg(id); });
}

bool SqliteAttemptStore::remove(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return true;
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("DELETE FROM attempts WHERE id IN (%1)").arg(idList(ids)));
        if (write(query))
            return true;
    }
    return reportUnwritten(
        [&ids] { return QStringLiteral("the removal of attempts ") + idsText(ids); });
}

bool SqliteAttemptStore::restore(const QList<Attempt>& attempts)
{
    if (open() && m_database.transaction()) {
        if (insertWithIds(attempts) && m_database.commit())
            return true;
        m_database.rollback();
    }
    return reportUnwritten([&attempts] {
        QList<qint64> ids;
        for (const Attempt& attempt : attempts)
            ids << attempt.id;
        return QStringLiteral("the return of attempts ") + idsText(ids);
    });
}

bool SqliteAttemptStore::insertWithIds(const QList<Attempt>& attempts)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO attempts (id, began, length_seconds, used_seconds,"
                                 " result, overtime_seconds, note, owner, problem_label, genre,"
                                 " outcome, set_id, set_cycle, set_position)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Attempt& attempt : attempts) {
        query.addBindValue(attempt.id);
        bindAttempt(query, attempt, m_owner);
        if (!write(query))
            return false;
    }
    return true;
}

bool SqliteAttemptStore::clear()
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("DELETE FROM attempts"));
        if (write(query))
            return true;
    }
    return reportUnwritten([] { return QStringLiteral("the clearing of the log"); });
}

QList<Attempt> SqliteAttemptStore::attempts()
{
    if (!open())
        return readOnly([this] { return selectAttempts(); });
    closeInterruptedOfOthers();
    return selectAttempts();
}

QList<Attempt> SqliteAttemptStore::selectAttempts()
{
    return selectAttemptsWhere({}, QStringLiteral("began DESC, id DESC"));
}

// Only those the condition keeps, none when it names what the file's layout has not; the
// condition's own values bound in order.
QList<Attempt> SqliteAttemptStore::selectAttemptsWhere(const QString& condition,
                                                       const QString& order,
                                                       const QVariantList& values)
{
    QList<Attempt> found;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // An attempt ran as one round at most; the last one said so, should a later version differ.
    const QString rounds = m_fileLayout >= ProblemLayout ? QStringLiteral(
                               " LEFT JOIN (SELECT attempt_id, max(id) AS round_id FROM rounds"
                               " GROUP BY attempt_id) ON attempt_id = attempts.id")
                                                         : QString();
    query.prepare(QStringLiteral("SELECT %1 FROM attempts%2%3 ORDER BY %4")
                      .arg(attemptColumns(m_fileLayout), rounds,
                           condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition,
                           order));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!run(query))
        return found;
    while (query.next())
        found << attemptAt(query);
    return found;
}

bool SqliteAttemptStore::forEachAttempt(const AttemptFilter& filter, qsizetype pieceSize,
                                        const std::function<bool(const QList<Attempt>&)>& piece)
{
    const auto select = [&] {
        return selectEachAttempt(filter, pieceSize, piece);
    };
    if (!open())
        return readOnly(select);
    closeInterruptedOfOthers();
    const bool read = select();
    giveBackCache();
    return read;
}

// A long log read through leaves SQLite's cache full of its pages, which no job after asks for.
void SqliteAttemptStore::giveBackCache()
{
    QSqlQuery query(m_database);
    query.exec(QStringLiteral("PRAGMA shrink_memory"));
}

// One statement stepped through, the attempts handed over a piece at a time.
bool SqliteAttemptStore::selectEachAttempt(const AttemptFilter& filter, qsizetype pieceSize,
                                           const std::function<bool(const QList<Attempt>&)>& piece)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    const QString rounds = m_fileLayout >= ProblemLayout ? QStringLiteral(
                               " LEFT JOIN (SELECT attempt_id, max(id) AS round_id FROM rounds"
                               " GROUP BY attempt_id) ON attempt_id = attempts.id")
                                                         : QString();
    query.prepare(
        QStringLiteral("SELECT %1 FROM attempts%2%3 ORDER BY began DESC, id DESC")
            .arg(attemptColumns(m_fileLayout), rounds, filterCondition(filter, m_fileLayout)));
    bindFilter(query, filter, m_fileLayout);
    if (!run(query))
        return false;
    QList<Attempt> found;
    found.reserve(pieceSize);
    while (query.next()) {
        found << attemptAt(query);
        if (found.size() >= pieceSize) {
            if (!piece(found))
                return false;
            found.clear();
        }
    }
    if (query.lastError().isValid())
        return false;
    return found.isEmpty() || piece(found);
}

std::optional<qint64> SqliteAttemptStore::countAttempts(const AttemptFilter& filter)
{
    const auto count = [&] {
        return selectCount(filter);
    };
    if (!open())
        return readOnly(count);
    return count();
}

std::optional<qint64> SqliteAttemptStore::selectCount(const AttemptFilter& filter)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT count(*) FROM attempts")
                  + filterCondition(filter, m_fileLayout));
    bindFilter(query, filter, m_fileLayout);
    if (!run(query) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

std::optional<qint64> SqliteAttemptStore::importAttempts(
    const std::function<ImportStep(QList<Attempt>& piece)>& nextPiece)
{
    if (!open())
        return std::nullopt;
    QSqlQuery query(m_database);
    // Immediate: another copy's write waits for the import, never the import for a write half
    // done.
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE"))) {
        m_status.writable = false;
        return std::nullopt;
    }
    const std::optional<qint64> alreadyThere = insertImported(nextPiece);
    if (alreadyThere && run(query, QStringLiteral("COMMIT")))
        return alreadyThere;
    QSqlQuery(m_database).exec(QStringLiteral("ROLLBACK"));
    return std::nullopt;
}

// The connection Qt's driver holds, to be written through SQLite itself.
sqlite3* SqliteAttemptStore::connection() const
{
    const QVariant handle = m_database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

std::optional<qint64> SqliteAttemptStore::insertImported(
    const std::function<ImportStep(QList<Attempt>& piece)>& nextPiece)
{
    sqlite3* const database = connection();
    if (!database)
        return std::nullopt;
    ImportedRows rows(database);
    if (!rows.ready()) {
        m_status.writable = false;
        return std::nullopt;
    }
    qint64 alreadyThere = 0;
    QList<Attempt> piece;
    while (true) {
        piece.clear();
        const ImportStep step = nextPiece(piece);
        if (step == ImportStep::Abandon)
            return std::nullopt;
        for (const Attempt& attempt : piece) {
            const ImportedRows::Added added = rows.add(attempt);
            if (added == ImportedRows::Added::Failed) {
                m_status.writable = false;
                return std::nullopt;
            }
            alreadyThere += added == ImportedRows::Added::AlreadyThere;
        }
        if (step == ImportStep::Last)
            return alreadyThere;
    }
}

bool SqliteAttemptStore::setProblem(qint64 attemptId, const std::optional<Problem>& problem)
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral(
            "UPDATE attempts SET problem_label = ?, genre = ?, outcome = ? WHERE id = ?"));
        bindProblem(query, problem);
        query.addBindValue(attemptId);
        if (write(query))
            return true;
    }
    return reportUnwritten(
        [attemptId] { return QStringLiteral("the problem of attempt %1").arg(attemptId); });
}

// The whole's row and its problems' in one transaction: none of them when any cannot be written.
template <typename Whole, typename Problem>
std::optional<qint64> SqliteAttemptStore::insertWithProblems(
    const Whole& whole, std::optional<qint64> (SqliteAttemptStore::*insertRow)(const Whole&),
    bool (SqliteAttemptStore::*writeProblems)(qint64, const QList<Problem>&),
    QString (*wholeText)(const Whole&))
{
    if (open() && m_database.transaction()) {
        const std::optional<qint64> id = (this->*insertRow)(whole);
        if (id && (this->*writeProblems)(*id, whole.problems) && m_database.commit())
            return id;
        m_database.rollback();
    }
    reportUnwritten([&whole, wholeText] { return wholeText(whole); });
    return std::nullopt;
}

std::optional<qint64> SqliteAttemptStore::insertRound(const Round& round)
{
    return insertWithProblems(round, &SqliteAttemptStore::insertRoundRow,
                              &SqliteAttemptStore::writeRoundProblems, roundText);
}

std::optional<qint64> SqliteAttemptStore::insertRoundRow(const Round& round)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO rounds (attempt_id, preset, name, began,"
                                 " length_seconds, used_seconds, finished, owner)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(round.attemptId != 0 ? QVariant(round.attemptId)
                                            : QVariant(QMetaType::fromType<qint64>()));
    query.addBindValue(plainText(round.presetKey));
    query.addBindValue(plainText(round.name));
    query.addBindValue(beganText(round.began));
    query.addBindValue(round.lengthSeconds);
    query.addBindValue(round.usedSeconds);
    query.addBindValue(round.finished ? 1 : 0);
    query.addBindValue(m_owner);
    if (!write(query))
        return std::nullopt;
    return query.lastInsertId().toLongLong();
}

// Every problem of the round in its place, and none beyond the last.
bool SqliteAttemptStore::writeRoundProblems(qint64 roundId, const QList<RoundProblem>& problems)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO round_problems (round_id, position,"
                                 " label, genre, outcome, split_seconds, points)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype position = 0; position < problems.size(); ++position) {
        query.addBindValue(roundId);
        query.addBindValue(position);
        bindRoundProblem(query, problems[position]);
        if (!write(query))
            return false;
    }
    query.prepare(
        QStringLiteral("DELETE FROM round_problems WHERE round_id = ? AND position >= ?"));
    query.addBindValue(roundId);
    query.addBindValue(problems.size());
    return write(query);
}

bool SqliteAttemptStore::updateRound(const Round& round)
{
    if (open() && m_database.transaction()) {
        QSqlQuery query(m_database);
        query.prepare(
            QStringLiteral("UPDATE rounds SET used_seconds = ?, finished = ? WHERE id = ?"));
        query.addBindValue(round.usedSeconds);
        query.addBindValue(round.finished ? 1 : 0);
        query.addBindValue(round.id);
        // A round deleted meanwhile gets no problems back.
        if (write(query)
            && (query.numRowsAffected() == 0 || writeRoundProblems(round.id, round.problems))
            && m_database.commit())
            return true;
        m_database.rollback();
    }
    return reportUnwritten([&round] { return roundText(round); });
}

// Each row of the first statement read as a whole, then each row of the second added to the
// problems of the whole whose id leads it, in the order read; none when either cannot be read.
template <typename Whole, typename Problem>
QList<Whole> SqliteAttemptStore::selectWithProblems(const QString& wholes,
                                                    Whole (*wholeAt)(const QSqlQuery&),
                                                    const QString& problems,
                                                    Problem (*problemAt)(const QSqlQuery&))
{
    QList<Whole> found;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!run(query, wholes))
        return found;
    QHash<qint64, qsizetype> places;
    while (query.next()) {
        found << wholeAt(query);
        places.insert(found.back().id, found.size() - 1);
    }
    if (!run(query, problems))
        return {};
    while (query.next()) {
        const auto place = places.constFind(query.value(0).toLongLong());
        if (place != places.constEnd())
            found[*place].problems << problemAt(query);
    }
    return found;
}

QList<Round> SqliteAttemptStore::rounds()
{
    if (!open())
        return readOnly([this] { return selectRounds(); });
    closeInterruptedOfOthers();
    return selectRounds();
}

QList<Round> SqliteAttemptStore::selectRounds()
{
    if (m_fileLayout < ProblemLayout)
        return {};
    return selectWithProblems(
        QStringLiteral("SELECT id, attempt_id, preset, name, began, length_seconds,"
                       " used_seconds, finished FROM rounds ORDER BY began DESC, id DESC"),
        roundAt,
        QStringLiteral("SELECT round_id, label, genre, outcome, split_seconds, points"
                       " FROM round_problems ORDER BY round_id, position"),
        roundProblemAt);
}

bool SqliteAttemptStore::removeRounds(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return true;
    if (open() && m_database.transaction()) {
        QSqlQuery query(m_database);
        query.prepare(
            QStringLiteral("DELETE FROM round_problems WHERE round_id IN (%1)").arg(idList(ids)));
        const bool problemsRemoved = write(query);
        query.prepare(QStringLiteral("DELETE FROM rounds WHERE id IN (%1)").arg(idList(ids)));
        if (problemsRemoved && write(query) && m_database.commit())
            return true;
        m_database.rollback();
    }
    return reportUnwritten(
        [&ids] { return QStringLiteral("the removal of rounds ") + idsText(ids); });
}

std::optional<qint64> SqliteAttemptStore::insertSet(const ProblemSet& set)
{
    return insertWithProblems(set, &SqliteAttemptStore::insertSetRow,
                              &SqliteAttemptStore::writeSetProblems, setText);
}

std::optional<qint64> SqliteAttemptStore::insertSetRow(const ProblemSet& set)
{
    QSqlQuery query(m_database);
    query.prepare(
        QStringLiteral("INSERT INTO problem_sets (name, created, schedule) VALUES (?, ?, ?)"));
    query.addBindValue(plainText(set.name));
    query.addBindValue(beganText(set.created));
    query.addBindValue(scheduleText(set.scheduleDays));
    if (!write(query))
        return std::nullopt;
    return query.lastInsertId().toLongLong();
}

bool SqliteAttemptStore::writeSetProblems(qint64 setId, const QList<SetProblem>& problems)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral(
        "INSERT INTO set_problems (set_id, position, label, genre) VALUES (?, ?, ?, ?)"));
    for (qsizetype position = 0; position < problems.size(); ++position) {
        query.addBindValue(setId);
        query.addBindValue(position);
        query.addBindValue(plainText(problems[position].label));
        query.addBindValue(genreWord(problems[position].genre));
        if (!write(query))
            return false;
    }
    return true;
}

bool SqliteAttemptStore::updateSet(const ProblemSet& set)
{
    if (open()) {
        QSqlQuery query(m_database);
        query.prepare(
            QStringLiteral("UPDATE problem_sets SET name = ?, schedule = ? WHERE id = ?"));
        query.addBindValue(plainText(set.name));
        query.addBindValue(scheduleText(set.scheduleDays));
        query.addBindValue(set.id);
        if (write(query))
            return true;
    }
    return reportUnwritten([&set] { return setText(set); });
}

QList<ProblemSet> SqliteAttemptStore::sets()
{
    if (!open())
        return readOnly([this] { return selectSets(); });
    return selectSets();
}

QList<ProblemSet> SqliteAttemptStore::selectSets()
{
    if (m_fileLayout < SetLayout)
        return {};
    return selectWithProblems(
        QStringLiteral("SELECT id, name, created, schedule FROM problem_sets ORDER BY created, id"),
        setAt,
        QStringLiteral("SELECT set_id, label, genre FROM set_problems ORDER BY set_id, position"),
        setProblemAt);
}

bool SqliteAttemptStore::removeSet(qint64 id)
{
    if (open() && m_database.transaction()) {
        QSqlQuery query(m_database);
        bool written = true;
        for (const QString& statement :
             {QStringLiteral("UPDATE attempts SET set_id = NULL, set_cycle = NULL,"
                             " set_position = NULL WHERE set_id = ?"),
              QStringLiteral("DELETE FROM set_problems WHERE set_id = ?"),
              QStringLiteral("DELETE FROM problem_sets WHERE id = ?")}) {
            query.prepare(statement);
            query.addBindValue(id);
            written = written && write(query);
        }
        if (written && m_database.commit())
            return true;
        m_database.rollback();
    }
    return reportUnwritten([id] { return QStringLiteral("the removal of set %1").arg(id); });
}

QList<Attempt> SqliteAttemptStore::attemptsOfSet(qint64 setId)
{
    const auto select = [this, setId] {
        if (m_fileLayout < SetLayout)
            return QList<Attempt>();
        return selectAttemptsWhere(QStringLiteral("set_id = ?"), QStringLiteral("began, id"),
                                   {setId});
    };
    if (!open())
        return readOnly(select);
    closeInterruptedOfOthers();
    return select();
}

bool SqliteAttemptStore::changedElsewhere()
{
    if (!m_open) {
        QString stamp = fileStamp(m_path);
        const bool changed = !m_fileStamp.isEmpty() && stamp != m_fileStamp;
        m_fileStamp = std::move(stamp);
        return changed;
    }
    const std::optional<qint64> version = dataVersion();
    const bool changed = m_dataVersion && version && *version != *m_dataVersion;
    m_dataVersion = version;
    // A copy that died changes nothing by itself: what it left open is closed here.
    return closeInterruptedOfOthers() || changed;
}

// Changes with every commit of another connection, never with this one's own.
std::optional<qint64> SqliteAttemptStore::dataVersion()
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

std::unique_ptr<AttemptStore> makeSqliteAttemptStore(const QString& path)
{
    return std::make_unique<SqliteAttemptStore>(path);
}

} // namespace tavesko
