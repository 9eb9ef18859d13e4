/*
 * Looks texts up by value and copies characters only for a new one; equal texts share that copy.
 */
#include "textpool.h"

namespace tavesko {

QString ownCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}

QString TextPool::kept(const QString& text)
{
    if (text.isEmpty())
        return {};
    auto found = m_texts.constFind(text);
    if (found == m_texts.constEnd())
        found = m_texts.insert(ownCopy(text));
    return *found;
}

} // namespace tavesko
