/*
 * Builds the words of the program's own help: a short plain title and a long body in HTML, each in
 * English or Spanish. The language flag is tested the same way throughout, so a title and body
 * asked for with one flag agree. The body is a fixed text with a single gap, the marker %1 in its
 * paragraph on the language menu, and settingsSentence writes the clause that fills it from the
 * settings location passed in. No state is kept between calls: each call builds its text afresh
 * from its arguments, so a caller has to ask again after the language changes.
 */
#include "helptext.h"

#include "language/interfacetexts.h"

#include <QDir>

namespace tavesko {

namespace {

// Where the choice of language is kept in this run, with the file's path as the system writes
// paths.
QString settingsSentence(int LanguageFlag, const SettingsLocation& settings)
{
    // The path goes into HTML, so characters such as an ampersand or an angle bracket in a folder
    // name have to be escaped, or the viewer would read them as markup and show a different path.
    // On Windows the slashes are turned first, C:/Tools/pelmo.ini becoming C:\Tools\pelmo.ini; on
    // Linux the separators stay as they are.
    const QString path = QDir::toNativeSeparators(settings.path).toHtmlEscaped();
    // Only the wording hangs on the place; the path is shown in both cases. Every place other than
    // UserFolder is described as the folder the program was started from, so a further value added
    // to SettingsPlace would get that sentence until it has one of its own here.
    const bool userFolder = settings.place == SettingsPlace::UserFolder;
    // The sentence is spliced in after a semicolon and before the text on the About box, in both
    // languages. That is why each variant starts in lower case and ends with its own full stop; a
    // change to either end has to be matched in helpText.
    if (LanguageFlag == EnglishFlag) {
        // The parentheses around the choice matter: without them arg would bind to the second
        // literal alone, and the user-folder sentence would go out with a bare %1 in place of the
        // path. Each literal therefore needs its own %1. With a path of /opt/x/pelmo.ini outside
        // the user folder, the sentence ends in "the folder the program was started from:
        // /opt/x/pelmo.ini."
        return (userFolder ? QStringLiteral("the choice is remembered in the file pelmo.ini of "
                                            "your own settings folder, since the program was "
                                            "started with --user-settings, as the application "
                                            "menu starts it: <tt>%1</tt>.")
                           : QStringLiteral("the choice is remembered in the file pelmo.ini of "
                                            "the folder the program was started from: "
                                            "<tt>%1</tt>."))
            .arg(path);
    }
    // Reached for every flag that is not EnglishFlag, so Spanish is the fallback for an unexpected
    // value and the result is not empty. The two variants say the same as the English ones and
    // follow the same choice of place, so a change in how the settings file is found has to be
    // worded four times.
    return (userFolder ? QStringLiteral("la elección se guarda en el archivo pelmo.ini de su "
                                        "carpeta de configuración, ya que el programa se inició "
                                        "con --user-settings, como lo inicia el menú de "
                                        "aplicaciones: <tt>%1</tt>.")
                       : QStringLiteral("la elección se guarda en el archivo pelmo.ini de la "
                                        "carpeta desde la que se inició el programa: "
                                        "<tt>%1</tt>."))
        .arg(path);
}

} // namespace

// Plain text, unlike the body: it has no tags and no marker to fill, so it can be used as it is
// returned and needs no settings.
QString helpTitle(int LanguageFlag)
{
    // The program goes by a different name in each language, Dorvane in English and Tavesko in
    // Spanish. The heading that opens each body in helpText repeats the name by hand, so a change
    // here has to be made there as well.
    return LanguageFlag == EnglishFlag ? QStringLiteral("Dorvane help")
                                       : QStringLiteral("Ayuda de Tavesko");
}

// Returns HTML for a rich text view; shown as plain text it would display its tags. Of the
// settings only the place and the path are used, and they are described as given: the file is not
// opened or looked for here, so the help can name one that does not exist yet.
QString helpText(int LanguageFlag, const SettingsLocation& settings)
{
    if (LanguageFlag == EnglishFlag) {
        // Adjacent pieces are joined into one literal with nothing between them, so the space at
        // the end of a piece is what keeps two words apart. A greater-than sign in a menu path is
        // written as an entity because this is HTML. Keys, limits and file names, such as F8, the
        // 10 seconds of the warning or attempts.sqlite, are typed in and not taken from the code
        // that sets them, so a change there has to be repeated here by hand, in both languages.
        const QString english = QStringLiteral(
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
            "<p><b>Pelmo &gt; Language</b> switches between English and Spanish; %1 "
            "<b>Help &gt; About</b> shows the version and can start the system information "
            "program.</p>"
            "<p><b>Options</b>: <b>Always on top</b> keeps the window above the others (not on "
            "Wayland); <b>Warn 10 seconds before the end</b> sounds a short tone and colours the "
            "figures; <b>Repeat the alarm</b> beeps every 2 seconds, for at most a minute, until "
            "the message is closed. Each is remembered for you.</p>"
            "<p><b>Options &gt; Attempt log</b> lists every countdown: when it began, its length, "
            "the time used and whether it ended in time, with a note you can type; statistics, "
            "a chart of the day and an export to CSV, of every attempt, of the days you choose or "
            "of one set. <b>Import CSV</b> reads such a file back: a backup restored, or another "
            "machine's log merged; an attempt already in the log is passed over, and a file with "
            "a fault adds nothing, the message naming its line. Its <b>Trends</b> page charts "
            "every day's median time, attempts and share solved in time, with the median of the "
            "last days and each new best time, for a genre, a set or a length, the day starting "
            "at the hour you choose. The log lives in the file "
            "attempts.sqlite of your data folder: ~/.local/share/tavesko on Linux, "
            "%APPDATA%\\Tavesko on Windows.</p>"
            "<p><b>Options &gt; Next problem</b> (Ctrl+P) sets the problem the next Start times: "
            "its label, such as Problemist 2024, 123, and its genre. Each Start numbers the one "
            "after it on by itself (… 17, then … 18). After the alarm or a Stop, <b>F5</b> "
            "(<b>Options &gt; Solved</b>) or <b>F6</b> (<b>Not solved</b>) marks what became of "
            "it, so that Enter, Enter, Enter stays a run of problems; a solving round's countdown "
            "leaves the next problem for the one after it. The attempt log shows each "
            "attempt's problem, and it can be changed there.</p>"
            "<p><b>Options &gt; Solving round</b> runs a round as contests set it: one of the "
            "world championship's six, the international solving contest's, a national "
            "final's, or one of your own (number of problems, their genres, the length). Its "
            "length goes into the box and the countdown starts. Each time you finish a problem, "
            "press <b>F8</b> (<b>Options &gt; Problem done</b>): its time is noted and the "
            "round's clock runs on; a pause between Stop and Resume is left out. When time is up, "
            "once the message is closed, or as soon as every problem is done, a score sheet asks "
            "for each problem's points (0 to 5, up to two decimals) and outcome: Tab goes from "
            "field to field, Enter saves, Escape leaves it with what you typed. A new countdown "
            "or the program's end closes a round with what it has. The attempt log keeps every "
            "round and ranks them as contests do: more points first, and with equal points, "
            "less time.</p>"
            "<p><b>Options &gt; Work through a set</b> trains on a set of problems solved again "
            "and again, each pass a cycle. Make a set with a name and a range typed as 1–300 "
            "(a text before it, as Set A 1–300, begins every label), a list pasted one problem a "
            "line, or a file opened: a list, a CSV table of labels and genres, or PGN games, one "
            "problem a game; a file with a fault is refused with its line. Then go on with the "
            "set's cycle or begin the next. While the set is on, each Start times its first "
            "problem of the cycle not yet done, and the title bar shows where it stands, as "
            "Set A · 12/300 · cycle 2. A problem is done once stopped, past its alarm or marked; "
            "one cut short by a Start is done again. After the last problem the next cycle "
            "begins. The set stays on the next time the program starts, until <b>No set</b> in "
            "the same dialog; the attempt log keeps each attempt's place in its set. Its "
            "<b>Problem sets</b> page shows each cycle beside the one before: the problems done "
            "and solved, the total time, the problems per hour and the median, the time left at "
            "the pace so far and the day suggested for the next cycle by the set's schedule of "
            "days, which you may change; and each problem faster, slower, newly solved or no "
            "longer solved. <b>Delete set...</b> there takes the set out of the log once you say "
            "yes; its attempts stay, in no set.</p>");
        // The sentence is complete, path included, before it goes in, and arg does not search the
        // text it inserts. A folder really called %1 is thus shown unchanged. A second arg chained
        // after this one would search the path too and could replace part of it. The percent signs
        // of %APPDATA% are left alone, as no digit follows them.
        return english.arg(settingsSentence(LanguageFlag, settings));
    }
    // Follows the English text paragraph by paragraph, with the Spanish names of the menus and
    // buttons but the same function keys and file names, so that an edit to one can be matched in
    // the other. The accented letters stand directly in the literal, as do the dashes and dots in
    // both texts, so the compiler must read this file in the encoding it is saved in.
    const QString spanish = QStringLiteral(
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
        "<p><b>Pelmo &gt; Idioma</b> cambia entre inglés y español; %1 <b>Ayuda &gt; Acerca "
        "de</b> muestra la versión y puede abrir la información del sistema.</p>"
        "<p><b>Opciones</b>: <b>Siempre visible</b> mantiene la ventana encima de las demás (no "
        "en Wayland); <b>Aviso a 10 segundos del final</b> da un tono corto y colorea las "
        "cifras; <b>Repetir la alarma</b> pita cada 2 segundos, como mucho un minuto, hasta que "
        "se cierra el mensaje. Cada opción se recuerda para usted.</p>"
        "<p><b>Opciones &gt; Registro de intentos</b> muestra cada cuenta atrás: cuándo empezó, "
        "su duración, el tiempo usado y si acabó a tiempo, con una nota que puede escribir; "
        "estadísticas, un gráfico del día y una exportación a CSV, de todos los intentos, de "
        "los días que elija o de una serie. <b>Importar CSV</b> lee de nuevo un archivo así: una "
        "copia de seguridad recuperada, o el registro de otro equipo añadido; un intento que ya "
        "está en el registro se pasa por alto, y un archivo con un fallo no añade nada, y el "
        "mensaje dice su línea. Su página <b>Tendencias</b> traza por día la mediana del tiempo, "
        "los intentos y la parte resuelta a tiempo, con la mediana de los últimos días y cada "
        "nuevo mejor tiempo, para un género, una serie o una duración, con el día empezando a la "
        "hora que usted elija. El registro está en el "
        "archivo attempts.sqlite de su carpeta de datos: ~/.local/share/tavesko en Linux, "
        "%APPDATA%\\Tavesko en Windows.</p>"
        "<p><b>Opciones &gt; Siguiente problema</b> (Ctrl+P) fija el problema que cronometra el "
        "próximo Iniciar: su nombre, como Problemist 2024, 123, y su género. Cada Iniciar numera "
        "por sí solo el siguiente (… 17, luego … 18). Tras la alarma o Parar, <b>F5</b> "
        "(<b>Opciones &gt; Resuelto</b>) o <b>F6</b> (<b>No resuelto</b>) marca cómo acabó, de "
        "modo que Intro, Intro, Intro sigue siendo una serie de problemas; la cuenta atrás de una "
        "ronda de concurso deja el siguiente problema para la que viene después. El registro de "
        "intentos muestra el problema de cada intento, y allí se puede cambiar.</p>"
        "<p><b>Opciones &gt; Ronda de concurso</b> corre una ronda como la ponen los concursos: "
        "una de las seis del campeonato del mundo, la del concurso internacional de "
        "resolución, la de una final nacional, o una propia (número de problemas, sus géneros, "
        "la duración). Su duración pasa a la casilla y empieza la cuenta atrás. Cada vez que "
        "termine un problema, pulse <b>F8</b> (<b>Opciones &gt; Problema terminado</b>): se "
        "anota su tiempo y el reloj de la ronda sigue; una pausa entre Parar y Reanudar no "
        "cuenta. Al agotarse el tiempo, una vez cerrado el mensaje, o en cuanto todos los "
        "problemas están terminados, una hoja de puntuación pide los puntos de cada problema "
        "(de 0 a 5, hasta dos decimales) y su resultado: Tab pasa de casilla en casilla, Intro "
        "guarda, Escape la deja con lo escrito. Una nueva cuenta atrás o el final del programa "
        "cierran la ronda con lo que tenga. El registro de intentos guarda cada ronda y las "
        "ordena como los concursos: primero más puntos y, con los mismos puntos, menos "
        "tiempo.</p>"
        "<p><b>Opciones &gt; Trabajar una serie</b> entrena con una serie de problemas resuelta "
        "una y otra vez; cada pasada es un ciclo. Cree una serie con un nombre y un intervalo "
        "escrito como 1–300 (un texto delante, como Serie A 1–300, empieza cada nombre), una "
        "lista pegada con un problema por línea, o un archivo: una lista, una tabla CSV de "
        "nombres y géneros, o partidas PGN, un problema por partida; un archivo con un error "
        "se rechaza indicando su línea. Luego siga con el ciclo de la serie o empiece el "
        "siguiente. Mientras la serie está puesta, cada Iniciar cronometra su primer problema "
        "del ciclo aún no hecho, y la barra de título muestra dónde está, como "
        "Serie A · 12/300 · ciclo 2. Un problema queda hecho al pararlo, pasada su alarma o al "
        "marcarlo; uno que un Iniciar corta se vuelve a hacer. Tras el último problema empieza "
        "el ciclo siguiente. La serie sigue puesta la próxima vez que se inicia el programa, "
        "hasta <b>Ninguna serie</b> en el mismo diálogo; el registro de intentos guarda el "
        "lugar de cada intento en su serie. Su página <b>Series</b> muestra cada ciclo junto al "
        "anterior: los problemas hechos y resueltos, el tiempo total, los problemas por hora y "
        "la mediana, el tiempo que falta al ritmo llevado y el día propuesto para el siguiente "
        "ciclo según el calendario de días de la serie, que puede cambiar; y cada problema más "
        "rápido, más lento, resuelto por primera vez o ya no resuelto. <b>Borrar la "
        "serie...</b> quita allí la serie del registro si responde que sí; sus intentos quedan, "
        "sin serie.</p>");
    // The same flag goes on to settingsSentence, which keeps the inserted clause in the language
    // of the text around it. Every %1 in the body would be filled with the whole sentence, so the
    // marker should stand there just once.
    return spanish.arg(settingsSentence(LanguageFlag, settings));
}

} // namespace tavesko
