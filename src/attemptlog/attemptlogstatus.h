#pragma once

#include <QMetaType>
#include <QString>

namespace tavesko {

// What the log window tells the user about the log file.
struct AttemptLogStatus {
    // False: the file found was corrupt or no database. A log of a newer version of the program is
    // readable, but not written.
    bool readable = true;
    // Where that unreadable file was moved, so that a new log could begin; empty if not moved.
    QString movedAsideTo;
    // False: the folder or the disk refused a write, and attempts are not being recorded.
    bool writable = true;
    // False: the file's file system gives no shared memory for SQLite's write-ahead log, so that
    // the log keeps a rollback journal: as safe, but a copy of the program that reads or writes it
    // makes the others wait.
    bool writeAheadLog = true;

    friend bool operator==(const AttemptLogStatus&, const AttemptLogStatus&) = default;
};

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::AttemptLogStatus)
