#include "helptext.h"

#include "language/interfacetexts.h"

namespace tavesko {

QString helpTitle(int LanguageFlag)
{
    return LanguageFlag == EnglishFlag ? QStringLiteral("Dorvane help")
                                       : QStringLiteral("Ayuda de Tavesko");
}

QString helpText(int LanguageFlag)
{
    if (LanguageFlag == EnglishFlag) {
        return QStringLiteral(
            "<h3>Dorvane</h3>"
            "<p>Type the length of the countdown in seconds in the box, then press "
            "<b>Begin</b> (the triangle, or Enter). The large figures show the minutes and "
            "seconds left. When they reach 00 00 the program beeps and says that time has "
            "expired.</p>"
            "<ul>"
            "<li><b>Resume</b> (bar and triangle): goes on from the time shown at the last "
            "Stop.</li>"
            "<li><b>Stop</b> (square): stops the countdown; the figures stay as they are.</li>"
            "<li><b>Begin</b> (triangle): starts the countdown from the time in the box.</li>"
            "<li><b>Exit</b>: ends the program (also Pelmo &gt; Exit, or Ctrl+X).</li>"
            "</ul>"
            "<p><b>Pelmo &gt; Language</b> switches between English and Spanish; the choice is "
            "remembered in the file pelmo.ini of the current folder. <b>Help &gt; About</b> "
            "shows the version and can start the system information program.</p>");
    }
    return QStringLiteral(
        "<h3>Tavesko</h3>"
        "<p>Escriba en la casilla la duración de la cuenta atrás en segundos y pulse "
        "<b>Iniciar</b> (el triángulo, o Intro). Las cifras grandes muestran los minutos y "
        "segundos que quedan. Al llegar a 00 00 el programa pita y avisa de que el tiempo se ha "
        "agotado.</p>"
        "<ul>"
        "<li><b>Reanudar</b> (barra y triángulo): sigue desde el tiempo que se mostraba al "
        "parar.</li>"
        "<li><b>Parar</b> (cuadrado): detiene la cuenta; las cifras se quedan como están.</li>"
        "<li><b>Iniciar</b> (triángulo): empieza la cuenta desde el tiempo de la casilla.</li>"
        "<li><b>Salir</b>: cierra el programa (también Pelmo &gt; Salir, o Ctrl+X).</li>"
        "</ul>"
        "<p><b>Pelmo &gt; Idioma</b> cambia entre inglés y español; la elección se guarda en el "
        "archivo pelmo.ini de la carpeta actual. <b>Ayuda &gt; Acerca de</b> muestra la versión "
        "y puede abrir la información del sistema.</p>");
}

} // namespace tavesko
