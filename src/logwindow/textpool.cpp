#include "textpool.h"

namespace tavesko {

QString TextPool::kept(const QString& text)
{
    if (text.isEmpty())
        return {};
    auto found = m_texts.constFind(text);
    if (found == m_texts.constEnd())
        found = m_texts.insert(QString(text.constData(), text.size()));
    return *found;
}

} // namespace tavesko
