#include "commandline.h"

#include "version.h"

namespace tavesko {

namespace {

QString usage()
{
    return QStringLiteral("Usage: tavesko [--version | --help]\n"
                          "A countdown timer for timed exercises such as chess problems.\n"
                          "\n"
                          "  -v, --version  show the version and exit\n"
                          "  -h, --help     show this help and exit\n");
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& option = arguments.at(1);
    if (arguments.size() == 2
        && (option == QLatin1String("--version") || option == QLatin1String("-v")))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramTitle),
                                                               QLatin1String(ProgramVersion)),
                                 0};
    if (arguments.size() == 2
        && (option == QLatin1String("--help") || option == QLatin1String("-h")))
        return CommandLineAnswer{usage(), 0};
    return CommandLineAnswer{QStringLiteral("tavesko: unknown option '%1'\n").arg(option) + usage(),
                             2};
}

} // namespace tavesko
