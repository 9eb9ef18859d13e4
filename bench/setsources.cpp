// What reading a set's source costs: a collection of 1,100 problems as games (the largest set the
// longest method trains on), and lists, tables and games of 100,000 problems (the most a set
// holds), each beside the plain decoding of the same bytes into text and the count of its lines,
// measured in the same run, so that the reader's own share shows; the cost per problem at both
// sizes shows that none of it grows faster than the file.
//   tavesko_bench_setsources [--runs N]
// Prints one line of JSON: per source, the milliseconds of a reading and of the baseline (median
// and max), and the microseconds per problem.
#include "training/csvsource.h"
#include "training/listsource.h"
#include "training/pgnsource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tavesko;

namespace {

// A problem as collections keep it: its source and number, composer, stipulation, position, the
// key with a comment and a try in a variation.
QByteArray gameOf(int number)
{
    const QByteArray n = QByteArray::number(number);
    return "[Event \"Problemist " + QByteArray::number(1950 + number % 70)
           + "\"]\n[Site \"?\"]\n"
             "[Date \"1990.??.??\"]\n[Round \""
           + n + "\"]\n[White \"Composer " + n
           + "\"]\n"
             "[Black \"#"
           + QByteArray::number(2 + number % 3)
           + "\"]\n[Result \"1-0\"]\n"
             "[SetUp \"1\"]\n[FEN \"8/1p6/8/2k5/8/2Q5/8/K7 w - - 0 1\"]\n\n"
             "1. Qa1+ {the key, quiet} (1. Qb1? Kd4 {refutes}) 1... Kd5 2. Qd4# 1-0\n\n";
}

QByteArray gamesOf(int count)
{
    QByteArray games;
    for (int number = 1; number <= count; ++number)
        games += gameOf(number);
    return games;
}

QByteArray listOf(int count)
{
    QByteArray list;
    for (int number = 1; number <= count; ++number)
        list += "Problemist 1990, " + QByteArray::number(number) + "\r\n";
    return list;
}

QByteArray tableOf(int count)
{
    QByteArray table("label;genre\r\n");
    for (int number = 1; number <= count; ++number)
        table += "\"Problemist 1990; " + QByteArray::number(number) + "\";mate in 2\r\n";
    return table;
}

struct Timing {
    double median = 0.0;
    double max = 0.0;
};

Timing millisecondsOf(int runs, const std::function<qsizetype()>& read)
{
    std::vector<double> times;
    qsizetype kept = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        kept += read();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The count read is used, so that no reading is left out as having no effect.
    if (kept < 0)
        std::puts("");
    return {times[times.size() / 2], times.back()};
}

// The least any reader does: the bytes into text and its lines counted.
qsizetype decodedLines(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).count(u'\n');
}

QString timingJson(const Timing& timing)
{
    return QStringLiteral("{\"median\": %1, \"max\": %2}").arg(timing.median).arg(timing.max);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 && runsAt + 1 < arguments.size()
                         ? std::max(1, arguments[runsAt + 1].toInt())
                         : 5;

    struct Source {
        const char* name;
        int problems;
        QByteArray bytes;
        SetReading (*read)(const QByteArray&);
    };
    const std::vector<Source> sources{
        {"pgn_1100", 1'100, gamesOf(1'100), problemsFromPgn},
        {"pgn_100000", 100'000, gamesOf(100'000), problemsFromPgn},
        {"list_100000", 100'000, listOf(100'000), problemsFromList},
        {"csv_100000", 100'000, tableOf(100'000), problemsFromCsv},
    };
    QStringList results;
    for (const Source& source : sources) {
        // The small file is read more often, for a steadier median.
        const int times = source.problems < 10'000 ? runs * 10 : runs;
        const Timing reading = millisecondsOf(times, [&source] {
            const SetReading read = source.read(source.bytes);
            return read.error ? -1 : read.problems.size();
        });
        const Timing baseline
            = millisecondsOf(times, [&source] { return decodedLines(source.bytes); });
        results.append(
            QStringLiteral("\"%1\": {\"problems\": %2, \"bytes\": %3, \"reading_ms\": %4, "
                           "\"baseline_ms\": %5, \"us_per_problem\": %6}")
                .arg(QString::fromLatin1(source.name))
                .arg(source.problems)
                .arg(source.bytes.size())
                .arg(timingJson(reading), timingJson(baseline))
                .arg(reading.median * 1000.0 / source.problems));
    }
    std::printf("{%s}\n", qUtf8Printable(results.join(QStringLiteral(", "))));
    return 0;
}
