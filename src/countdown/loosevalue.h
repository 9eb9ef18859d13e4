#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace tavesko {

// A variable that holds nothing, a number or a text, and converts on use: the countdown's
// arithmetic is defined on entries exactly as the user typed them.
class LooseValue {
public:
    LooseValue() = default;
    LooseValue(double number);
    LooseValue(QString text);

    // Nothing reads as 0; a text is converted as the user's entries are. Empty when the text
    // is not a number.
    std::optional<double> toNumber() const;

    // Nothing reads as the empty text.
    QString toText() const;

    bool isEmptyText() const;

    friend bool operator==(const LooseValue&, const LooseValue&) = default;

private:
    std::variant<std::monostate, double, QString> m_value;
};

} // namespace tavesko
