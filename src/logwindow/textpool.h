#pragma once

#include <QSet>
#include <QString>

namespace tavesko {

// Texts kept once each, in the window's own memory. What the log reads comes with texts of its
// own, the same label anew for each problem read, and made on the log's thread: a share of one
// would keep the room of everything it was read with.
class TextPool {
public:
    QString kept(const QString& text);
    void clear() { m_texts.clear(); }

private:
    QSet<QString> m_texts;
};

} // namespace tavesko
