/*
 * Keeps a number apart from the text that shows it: held is the stored value, and edited marks
 * typed text that value() has to interpret instead. Gaining the focus swaps the patterned display
 * for the plain number; leaving commits the typing to held and brings the pattern back. Text
 * changes and resizes also run fit, which shrinks the font when fitting is on.
 */
#include "NumberBox.h"

#include "FocusLoss.h"
#include "platform/text/NumberFormat.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

NumberBox::NumberBox(QWidget *parent) : TextBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { edited = true; });
    connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
}

Value NumberBox::value() const
{
    // Typing that is no number falls back to held, while an emptied box counts as no value, since
    // interpret returns an engaged Null for it.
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
    // Read before the mode changes, so that pending typing is interpreted in the mode it was typed
    // in and only then converted.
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
    // With no currency form of the number, value() keeps giving held.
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
    // value() must run while edited is still set; otherwise the typing would be lost.
    held = value();
    edited = false;
}

void NumberBox::refresh()
{
    // While editing, the number is shown without the pattern, so the text can be parsed again.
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
    // Coming back from a popup finds editing still set, so half-typed text is not rewritten.
    if (!editing) {
        editing = true;
        refresh();
    }
    TextBox::focusInEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    if (leavesControl(event, this)) {
        // Commit comes first because refresh, once editing is off, shows held and not the typed
        // text.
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

void NumberBox::setFitsText(bool on)
{
    // Switching on twice must not take the already shrunken font for the given one.
    if (on && !fitting)
        givenFont = font();
    fitting = on;
    if (fitting) {
        fit();
    } else {
        // The flag keeps changeEvent from reacting to this setFont.
        fittingFont = true;
        setFont(givenFont);
        fittingFont = false;
    }
    fitted = font();
}

// The width QLineEdit lays its text out in: the contents within the frame, less its own margin of 2 on
// each side and the text margins.
int NumberBox::textWidthAvailable() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // Contents 100 wide leave 96 for the text.
    return contents.width() - 2 * 2;
}

bool NumberBox::fitsWith(const QFont &font) const
{
    // As QLineEdit measures before it scrolls: the text's advance and the cursor after it.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(displayText())) + 1 <= textWidthAvailable();
}

bool NumberBox::showsTextWhole() const
{
    return fitsWith(font());
}

void NumberBox::fit()
{
    if (!fitting || fittingFont)
        return;
    // Half points, or whole pixels for a font given in pixels, down to a size still legible.
    const bool inPoints = givenFont.pointSizeF() > 0;
    const qreal step = inPoints ? 0.5 : 1;
    const qreal smallest = inPoints ? 5 : 7;
    // Starting from the given font each time lets the size grow back when the text gets shorter.
    QFont shown = givenFont;
    for (qreal size = inPoints ? givenFont.pointSizeF() : givenFont.pixelSize();
         size > smallest && !fitsWith(shown);) {
        // A 9 point font tries 8.5, 8 and so on, and max stops it at exactly 5 even from 5.2. At
        // the smallest size the text may still not fit, which showsTextWhole reports.
        size = std::max(smallest, size - step);
        if (inPoints)
            shown.setPointSizeF(size);
        else
            shown.setPixelSize(int(size));
    }
    if (shown == font())
        return;
    // setFont raises a FontChange at once; without the flag changeEvent would take the shrunken
    // font, not yet in fitted, for a new given one.
    fittingFont = true;
    setFont(shown);
    fitted = shown;
    fittingFont = false;
}

void NumberBox::resizeEvent(QResizeEvent *event)
{
    TextBox::resizeEvent(event);
    fit();
}

void NumberBox::changeEvent(QEvent *event)
{
    TextBox::changeEvent(event);
    // A font set from outside is the new given one; a change of the parent's leaves our size alone.
    if (event->type() == QEvent::FontChange && fitting && !fittingFont) {
        if (font() != fitted)
            givenFont = font();
        fit();
    }
}
