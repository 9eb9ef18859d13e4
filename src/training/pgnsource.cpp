/*
 * Turns the bytes of a PGN file into set problems, one for each game. The text is decoded first; a
 * single forward pass then splits it into games, and a label and genre are worked out from the
 * headers as each game ends. Labels that several games share are told apart only after that pass,
 * since a later game may repeat an earlier one's label. The collector checks the labels last. A
 * fault at any of these stages gives an error and no problems.
 */
#include "pgnsource.h"

#include "genretext.h"
#include "setcollector.h"
#include "setlimits.h"
#include "sourcetext.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <vector>

namespace tavesko {

namespace {

struct Tag {
    QString name;
    QString value;
};

// A game as it is read: where it began, its headers, and whether its moves have begun.
struct Game {
    int line = 0;
    QList<Tag> tags;
    bool moves = false;

    bool isEmpty() const { return tags.isEmpty() && !moves; }

    // The header's value without blanks around it; empty for a header PGN leaves unknown ("?").
    QString value(QStringView name) const
    {
        for (const Tag& tag : tags)
            if (tag.name.compare(name, Qt::CaseInsensitive) == 0) {
                const QString value = tag.value.trimmed();
                return value == u"?" || value == u"??" || value == u"-" ? QString() : value;
            }
        return {};
    }

    bool hasTag(QStringView name) const
    {
        return std::ranges::any_of(tags, [name](const Tag& tag) {
            return tag.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
};

struct FoundGame {
    QString label;
    Genre genre = Genre::Other;
    int line = 0;
    // The game's place in the file, counted from 1; it names a game without usable headers and
    // tells alike labels apart.
    qsizetype number = 0;
};

QString labelOf(const Game& game, qsizetype number)
{
    const QString event = game.value(u"Event");
    if (!event.isEmpty()) {
        const QString round = game.value(u"Round");
        return round.isEmpty() ? event : event + QStringLiteral(", ") + round;
    }
    const QString white = game.value(u"White");
    return white.isEmpty() ? QStringLiteral("Game %1").arg(number) : white;
}

Genre genreOf(const Game& game)
{
    // A Stipulation that gives no genre does not end the search: Black is tried next, and only
    // then is the genre left as other.
    for (const QStringView name : {QStringView(u"Stipulation"), QStringView(u"Black")})
        if (const auto genre = genreFromText(game.value(name)))
            return *genre;
    return Genre::Other;
}

bool isResult(QStringView token)
{
    return token == u"1-0" || token == u"0-1" || token == u"1/2-1/2" || token == u"*";
}

// PGN's symbol characters, which a header's name is made of.
bool isSymbolCharacter(QChar c)
{
    return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'_' || c == u'+' || c == u'#'
           || c == u'=' || c == u':' || c == u'-';
}

bool endsToken(QChar c)
{
    // An opening bracket ends a token even with no blank before it, so "1-0[Event" still gives the
    // result and then a header.
    return c.isSpace() || c == u'[' || c == u'{' || c == u';' || c == u'(' || c == u')';
}

// Goes through the text once, gathering each game as it ends.
class PgnReader {
public:
    explicit PgnReader(QStringView text)
        : m_text(text)
    {
    }

    // The games in the file's order; a fault ends the reading at its line.
    std::optional<SetSourceError> read()
    {
        // An escape line has its % as the very first character; after a blank, or anywhere else in
        // a line, % is read as part of a token.
        bool lineStart = true;
        while (!m_error && !atEnd()) {
            const QChar c = m_text[m_at];
            if (c == u'\n') {
                ++m_line;
                ++m_at;
                lineStart = true;
                continue;
            }
            if (c == u'%' && lineStart)
                skipLine();
            else if (c.isSpace())
                ++m_at;
            else if (c == u';')
                skipLine();
            else if (c == u'{')
                skipComment();
            else if (c == u'[')
                readTag();
            else
                readToken();
            lineStart = false;
        }
        // The last game may have no result to end it. This can itself fail on the limit, so
        // m_error is returned only afterwards.
        if (!m_error)
            endGame();
        return m_error;
    }

    std::vector<FoundGame> takeGames() { return std::move(m_games); }

private:
    bool atEnd() const { return m_at >= m_text.size(); }

    void fail(int line, SetSourceFault fault)
    {
        if (!m_error)
            m_error = SetSourceError{line, fault};
    }

    // Stops at the line feed rather than past it, so that read() counts the line and knows that a
    // new one starts.
    void skipLine()
    {
        while (!atEnd() && m_text[m_at] != u'\n')
            ++m_at;
    }

    void skipComment()
    {
        const int opened = m_line;
        const qsizetype close = m_text.indexOf(u'}', m_at);
        if (close < 0) {
            fail(opened, SetSourceFault::UnclosedComment);
            return;
        }
        m_line += int(m_text.sliced(m_at, close - m_at).count(u'\n'));
        m_at = close + 1;
    }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_at] != u'\n' && m_text[m_at].isSpace())
            ++m_at;
    }

    bool take(QChar expected)
    {
        if (atEnd() || m_text[m_at] != expected)
            return false;
        ++m_at;
        return true;
    }

    // [Name "value"], all on one line; \" and \\ stand for themselves in the value.
    void readTag()
    {
        ++m_at;
        skipBlanks();
        const qsizetype nameStart = m_at;
        while (!atEnd() && isSymbolCharacter(m_text[m_at]))
            ++m_at;
        Tag tag{m_text.sliced(nameStart, m_at - nameStart).toString(), QString()};
        skipBlanks();
        // take() has stepped over the opening quote by the time tagValue() runs, so the value
        // starts at its first character.
        const std::optional<QString> value
            = tag.name.isEmpty() || !take(u'"') ? std::nullopt : tagValue();
        skipBlanks();
        if (!value || !take(u']')) {
            fail(m_line, SetSourceFault::BadHeader);
            return;
        }
        tag.value = *value;
        // Headers after moves, or a header the game has already, begin the next game.
        if (m_game.moves || m_game.hasTag(tag.name))
            endGame();
        // Must stand between endGame() and the append: it notes the line only while the game is
        // empty, so after the append a new game's line would stay 0.
        beginPart();
        m_game.tags.append(std::move(tag));
    }

    std::optional<QString> tagValue()
    {
        QString value;
        while (!atEnd() && m_text[m_at] != u'\n') {
            const QChar c = m_text[m_at++];
            if (c == u'"')
                return value;
            // A backslash before any other character is kept as it is.
            if (c == u'\\' && !atEnd() && (m_text[m_at] == u'"' || m_text[m_at] == u'\\'))
                value.append(m_text[m_at++]);
            else
                value.append(c);
        }
        return std::nullopt;
    }

    void readToken()
    {
        const qsizetype start = m_at;
        while (!atEnd() && !endsToken(m_text[m_at]))
            ++m_at;
        // A variation's brackets are tokens of their own; a result inside one ends nothing.
        if (m_at == start) {
            const QChar bracket = m_text[m_at++];
            // The depth never goes below 0: a stray closing bracket would otherwise leave it at
            // -1, and the game's result would no longer end it. In "(e4 1-0) 0-1" the first result
            // is met at depth 1 and passed over, and the second ends the game.
            m_variations += bracket == u'(' ? 1 : (m_variations > 0 ? -1 : 0);
        }
        beginPart();
        m_game.moves = true;
        if (m_variations == 0 && isResult(m_text.sliced(start, m_at - start)))
            endGame();
    }

    void beginPart()
    {
        if (m_game.isEmpty())
            m_game.line = m_line;
    }

    void endGame()
    {
        // A result has already ended its game, so the call for the next header or for the end of
        // the text may find nothing to add.
        if (m_game.isEmpty())
            return;
        const qsizetype number = qsizetype(m_games.size()) + 1;
        if (number > MaxSetProblems) {
            fail(m_game.line, SetSourceFault::TooManyProblems);
            return;
        }
        m_games.push_back(FoundGame{labelOf(m_game, number), genreOf(m_game), m_game.line, number});
        m_game = Game{};
        // A variation left open in one game must not hide the result of the next.
        m_variations = 0;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    Game m_game;
    // How deep in variations the moves are.
    int m_variations = 0;
    std::vector<FoundGame> m_games;
    std::optional<SetSourceError> m_error;
};

// Each label that more than one game came out with gets the game's number after it.
void numberAlikeLabels(std::vector<FoundGame>& games)
{
    // All labels are counted before one is changed, so that the first of the alike games gets its
    // number too: games 3 and 7, both "Cup, 1", become "Cup, 1 (3)" and "Cup, 1 (7)".
    QHash<QString, int> uses;
    uses.reserve(qsizetype(games.size()));
    for (const FoundGame& game : games)
        ++uses[game.label];
    for (FoundGame& game : games)
        if (uses.value(game.label) > 1)
            game.label += QStringLiteral(" (%1)").arg(game.number);
}

} // namespace

SetReading problemsFromPgn(const QByteArray& bytes)
{
    const SourceText source = sourceText(bytes);
    if (source.error)
        return SetReading{{}, source.error};
    // The reader holds only a view, so source must outlive it. Line breaks are all line feeds by
    // now, which is what its line count relies on.
    PgnReader reader(source.text);
    SetCollector problems;
    if (const auto error = reader.read()) {
        problems.refuse(error->line, error->fault);
        return std::move(problems).reading();
    }
    std::vector<FoundGame> games = reader.takeGames();
    // Done before the labels are added, so that the length limit is held against the label with
    // its number.
    numberAlikeLabels(games);
    for (const FoundGame& game : games)
        if (!problems.add(game.label, game.genre, game.line))
            break;
    return std::move(problems).reading();
}

} // namespace tavesko
