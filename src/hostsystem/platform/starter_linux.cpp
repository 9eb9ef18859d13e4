#include "../hostsystem.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tavesko {

namespace {

// Splits the line into the program and its arguments the way QProcess documents (blanks part
// them, double quotes group them) and runs the program directly, never through a shell, so no
// character of the line has any other meaning.
class DetachedStarter final : public ProgramStarter {
public:
    bool start(const std::string& commandLine) override
    {
        QStringList arguments = QProcess::splitCommand(QString::fromStdString(commandLine));
        if (arguments.isEmpty())
            return false;
        const QString program = arguments.takeFirst();
        return QProcess::startDetached(program, arguments);
    }
};

} // namespace

std::unique_ptr<ProgramStarter> makeHostStarter()
{
    return std::make_unique<DetachedStarter>();
}

} // namespace tavesko
