#pragma once

#include <QStringList>
#include <optional>

namespace tavesko {

// What the command line asks for before any window opens. The program has two options,
// --version and --help; anything else is refused rather than silently ignored.
struct CommandLineAnswer {
    QString text;
    int exitCode;
};

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments);

} // namespace tavesko
