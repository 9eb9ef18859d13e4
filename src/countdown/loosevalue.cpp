/*
 * Converts a value that is nothing, a number or a text by trying the alternatives in turn; what
 * remains at the end is nothing.
 */
#include "loosevalue.h"

#include "numbertext.h"

#include <QLocale>
#include <utility>

namespace tavesko {

LooseValue::LooseValue(double number)
    : m_value(number)
{
}

LooseValue::LooseValue(QString text)
    : m_value(std::move(text))
{
}

std::optional<double> LooseValue::toNumber() const
{
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    if (const auto* text = std::get_if<QString>(&m_value))
        return textToNumber(*text);
    return 0.0;
}

QString LooseValue::toText() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    // The shortest digits that read back as the same double, so 0.1 gives "0.1".
    if (const auto* number = std::get_if<double>(&m_value))
        return QString::number(*number, 'g', QLocale::FloatingPointShortest);
    return {};
}

bool LooseValue::isEmptyText() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return text->isEmpty();
    // A number is not empty text, not even 0.
    return std::holds_alternative<std::monostate>(m_value);
}

} // namespace tavesko
