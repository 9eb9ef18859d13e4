#include "interfacetexts.h"

namespace tavesko {

namespace {

QList<InterfaceText> englishTexts()
{
    return {
        {TextTarget::AboutMenu, QStringLiteral("&About...")},
        {TextTarget::HelpMenu, QStringLiteral("&Help")},
        {TextTarget::ContentsMenu, QStringLiteral("&Contents")},
        {TextTarget::LanguageMenu, QStringLiteral("&Language")},
        {TextTarget::ExitMenu, QStringLiteral("E&xit")},
        {TextTarget::EntryTooltip, QStringLiteral("Enter time in seconds")},
        {TextTarget::StartTooltip, QStringLiteral("Begin")},
        {TextTarget::StopTooltip, QStringLiteral("Stop")},
        {TextTarget::ExitTooltip, QStringLiteral("Exit")},
        {TextTarget::ResumeTooltip, QStringLiteral("Resume")},
        {TextTarget::WindowTitle, QStringLiteral("Dorvane")},
        {TextTarget::EntryCaption, QStringLiteral("Total time in seconds")},
        {TextTarget::MsgNeedNumber, QStringLiteral("Please enter a number")},
        {TextTarget::TitleError, QStringLiteral("Dorvane error")},
        {TextTarget::MsgExpired, QStringLiteral("            Time expired         ")},
        {TextTarget::TitleWarning, QStringLiteral("Dorvane warning")},
    };
}

QList<InterfaceText> spanishTexts()
{
    return {
        {TextTarget::AboutMenu, QStringLiteral("Ace&rca de...")},
        {TextTarget::HelpMenu, QStringLiteral("&Ayuda")},
        {TextTarget::ContentsMenu, QStringLiteral("&Contenido")},
        {TextTarget::LanguageMenu, QStringLiteral("&Idioma")},
        {TextTarget::ExitMenu, QStringLiteral("&Salir")},
        {TextTarget::EntryTooltip, QStringLiteral("Introduzca el tiempo deseado en segundos")},
        {TextTarget::StartTooltip, QStringLiteral("Iniciar")},
        {TextTarget::StopTooltip, QStringLiteral("Parar")},
        {TextTarget::ExitTooltip, QStringLiteral("Salir")},
        {TextTarget::ResumeTooltip, QStringLiteral("Reanudar")},
        {TextTarget::WindowTitle, QStringLiteral("Tavesko")},
        {TextTarget::EntryCaption, QStringLiteral("Tiempo en segundos:")},
        {TextTarget::MsgNeedNumber, QStringLiteral("Debe introducir un número")},
        {TextTarget::TitleError, QStringLiteral("Error de Tavesko")},
        {TextTarget::MsgExpired, QStringLiteral("         Tiempo agotado         ")},
        {TextTarget::TitleWarning, QStringLiteral("Aviso de Tavesko")},
    };
}

} // namespace

QList<InterfaceText> interfaceTexts(int LanguageFlag)
{
    return LanguageFlag == EnglishFlag ? englishTexts() : spanishTexts();
}

} // namespace tavesko
