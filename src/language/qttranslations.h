#pragma once

#include <QString>
#include <QTranslator>

namespace tavesko {

// Qt's own texts (the buttons of its boxes, the entry box's context menu) in the language the
// window speaks: Qt's Spanish translation is installed while the window speaks Spanish, and
// taken out again for English, which is Qt's own. Installing or removing it tells every window
// to put its texts again.
class QtTranslations {
public:
    // The folder that holds Qt's translation files (qtbase_es.qm).
    explicit QtTranslations(QString folder = qtTranslationsFolder());
    ~QtTranslations();

    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // False when Qt's translation for that language cannot be found: Qt's texts stay English.
    bool apply(int LanguageFlag);

    // Where this system keeps Qt's translations: Qt's own folder on Linux, inside the program on
    // Windows.
    static QString qtTranslationsFolder();

private:
    void remove();

    QString m_folder;
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace tavesko
