#pragma once

#include <QMetaType>
#include <QString>

namespace tavesko {

// What the log window tells the user about the log file.
struct AttemptLogStatus {
    // False: the file found was corrupt, no database or written by a newer version of the program.
    bool readable = true;
    // Where that unreadable file was moved, so that a new log could begin; empty if not moved.
    QString movedAsideTo;
    // False: the folder or the disk refused a write, and attempts are not being recorded.
    bool writable = true;

    friend bool operator==(const AttemptLogStatus&, const AttemptLogStatus&) = default;
};

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::AttemptLogStatus)
