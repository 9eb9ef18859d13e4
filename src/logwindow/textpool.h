#pragma once

#include <QSet>
#include <QString>

namespace tavesko {

// A copy of the text in memory of its own. What the log reads is made on the log's thread, in that
// thread's heap: a share of a text kept from it would hold the room of everything read with it.
QString ownCopy(const QString& text);

// Texts kept once each, each an own copy: what the log reads comes with the same text anew for
// each row read.
class TextPool {
public:
    QString kept(const QString& text);
    void clear() { m_texts.clear(); }

private:
    QSet<QString> m_texts;
};

} // namespace tavesko
