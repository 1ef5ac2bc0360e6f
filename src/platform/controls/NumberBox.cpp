#include "NumberBox.h"

#include "FocusLoss.h"
#include "platform/text/NumberFormat.h"

#include <QKeyEvent>

NumberBox::NumberBox(QWidget *parent) : TextBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { edited = true; });
}

Value NumberBox::value() const
{
    if (edited)
        return interpret(QLineEdit::text()).value_or(held);
    return held;
}

void NumberBox::setValue(const Value &value)
{
    held = convert(value);
    edited = false;
    refresh();
}

QString NumberBox::text() const
{
    const Value v = value();
    if (const auto c = v.type() == Value::Type::Currency ? v.toCurrency() : std::nullopt)
        return c->toString();
    if (const auto d = v.toDouble())
        return NumberFormat::format(*d, QStringView());
    return {};
}

void NumberBox::setPattern(const QString &pattern)
{
    displayPattern = pattern;
    refresh();
}

void NumberBox::setCurrencyMode(bool on)
{
    const Value current = value();
    currencyMode = on;
    held = convert(current);
    edited = false;
    refresh();
}

std::optional<Value> NumberBox::interpret(const QString &typed) const
{
    if (typed.trimmed().isEmpty())
        return Value();
    const std::optional<double> number = NumberFormat::parse(typed);
    if (!number)
        return std::nullopt;
    if (!currencyMode)
        return Value(*number);
    // Exact decimals where the text allows it; full-width digits go by the double.
    if (const auto exact = Currency::fromString(typed))
        return Value(*exact);
    if (const auto c = Currency::fromDouble(*number))
        return Value(*c);
    return std::nullopt;
}

Value NumberBox::convert(const Value &value) const
{
    if (!value.isNumber() && value.type() != Value::Type::Text)
        return {};
    if (currencyMode)
        return Value(value.toCurrency());
    return Value(value.toDouble());
}

void NumberBox::commit()
{
    held = value();
    edited = false;
}

void NumberBox::refresh()
{
    if (editing) {
        QLineEdit::setText(text());
        return;
    }
    if (const auto c = held.type() == Value::Type::Currency ? held.toCurrency() : std::nullopt)
        QLineEdit::setText(NumberFormat::format(*c, displayPattern));
    else if (const auto d = held.toDouble())
        QLineEdit::setText(NumberFormat::format(*d, displayPattern));
    else
        QLineEdit::setText(QString());
}

void NumberBox::focusInEvent(QFocusEvent *event)
{
    if (!editing) {
        editing = true;
        refresh();
    }
    TextBox::focusInEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    if (leavesControl(event, this)) {
        commit();
        editing = false;
        refresh();
    }
    TextBox::focusOutEvent(event);
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(event->key())) {
        commit();
        refresh();
    }
    TextBox::keyPressEvent(event);
}
