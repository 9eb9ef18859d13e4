#include "../helpfile.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace tavesko {

namespace {

// Asks the desktop which program opens files of the help file's type, one question after the
// other, each in a process of its own that the window's thread does not wait for. Lives as a
// child of the window, so that it ends with it.
class ViewerLookup final : public QObject {
public:
    using Answer = std::function<void(const QString& firstLine)>;

    ViewerLookup(QWidget* window, QString path, std::chrono::milliseconds answerLimit,
                 std::function<void(bool)> done)
        : QObject(window)
        , m_path(std::move(path))
        , m_answerLimit(answerLimit)
        , m_done(std::move(done))
    {
    }

    void start()
    {
        ask({QStringLiteral("query"), QStringLiteral("filetype"), m_path},
            [this](const QString& type) {
                if (type.isEmpty())
                    return finish(false);
                ask({QStringLiteral("query"), QStringLiteral("default"), type},
                    [this](const QString& viewer) { finish(!viewer.isEmpty() && openFile()); });
            });
    }

private:
    // The first line the tool answers with; empty when it fails or takes too long.
    void ask(const QStringList& arguments, Answer answer)
    {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            return answer({});
        auto* process = new QProcess(this);
        const auto reply = [process, answer = std::move(answer)](const QString& line) {
            process->disconnect();
            process->deleteLater();
            answer(line);
        };
        connect(process, &QProcess::finished, this,
                [process, reply](int exitCode, QProcess::ExitStatus status) {
                    const bool answered = status == QProcess::NormalExit && exitCode == 0;
                    reply(answered ? QString::fromLocal8Bit(process->readAllStandardOutput())
                                         .section(QLatin1Char('\n'), 0, 0)
                                         .trimmed()
                                   : QString());
                });
        connect(process, &QProcess::errorOccurred, this, [reply](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                reply({});
        });
        QTimer::singleShot(m_answerLimit, process, &QProcess::kill);
        process->start(xdgMime, arguments);
    }

    bool openFile() const
    {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {m_path});
    }

    void finish(bool opened)
    {
        deleteLater();
        m_done(opened);
    }

    QString m_path;
    std::chrono::milliseconds m_answerLimit;
    std::function<void(bool)> m_done;
};

} // namespace

void openHelpFile(QWidget* window, const QString& fileName, std::chrono::milliseconds answerLimit,
                  std::function<void(bool opened)> done)
{
    const QFileInfo file(fileName);
    if (!file.isFile())
        return done(false);
    (new ViewerLookup(window, file.absoluteFilePath(), answerLimit, std::move(done)))->start();
}

} // namespace tavesko
