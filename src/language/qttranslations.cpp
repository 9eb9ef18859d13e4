/*
 * Switches Qt's own texts between its built-in English and a loaded Spanish translation, taking
 * the installed translator out before each change and on destruction.
 */
#include "qttranslations.h"

#include "interfacetexts.h"

#include <QCoreApplication>
#include <utility>

namespace tavesko {

QtTranslations::QtTranslations(QString folder)
    : m_folder(std::move(folder))
{
}

QtTranslations::~QtTranslations()
{
    remove();
}

bool QtTranslations::apply(int LanguageFlag)
{
    // Taken out first, so that a repeated call does not install the translator twice and a failed
    // load leaves Qt in English.
    remove();
    if (LanguageFlag == EnglishFlag)
        return true;
    if (!m_translator.load(QStringLiteral("qtbase_es"), m_folder))
        return false;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

void QtTranslations::remove()
{
    // The exchange clears the flag while reading it, so a second call does nothing.
    if (std::exchange(m_installed, false))
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace tavesko
