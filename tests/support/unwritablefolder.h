#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <cstdlib>
#include <unistd.h>
#include <utility>

// Makes a folder that the test itself cannot write into while this lives: the folder may only be
// read and entered, and a test run as root, whom permissions do not bind, meanwhile acts as the
// user and group nobody, in every thread of the process. The files in it must be readable to all,
// as Qt and SQLite make them.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString path)
        : m_path(std::move(path))
        , m_wasRoot(geteuid() == 0)
    {
        QFile::setPermissions(m_path, ReadAndEnter);
        if (m_wasRoot && (setegid(Nobody) != 0 || seteuid(Nobody) != 0))
            std::abort();
    }
    ~UnwritableFolder()
    {
        if (m_wasRoot && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
        QFile::setPermissions(m_path, ReadAndEnter | QFileDevice::WriteOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether a new file can be made in the folder now: never, once the fault is real.
    bool refusesNewFiles() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    static constexpr uid_t Nobody = 65534;
    static constexpr QFile::Permissions ReadAndEnter{
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther};

    QString m_path;
    bool m_wasRoot;
};

// Every file in the folder with its content, hidden ones too, to show that nothing was changed.
inline QMap<QString, QByteArray> folderContent(const QString& path)
{
    QMap<QString, QByteArray> content;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return content;
}
