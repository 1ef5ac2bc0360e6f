#pragma once
#include "TextBox.h"
#include "platform/types/Value.h"

#include <QFont>

#include <optional>

// Number box that holds a number or no value (Null). Away from the focus it shows the value in its
// display pattern ("#,###", "Standard"; empty for plain text); while the focus is in it, the plain number
// to edit. What the user types is taken on leaving the box or on Enter: an empty box holds no value, a
// number is held, anything else is refused and the box shows its previous value again.
// A box in currency mode holds Currency exactly; otherwise it holds a Double.
// With fitting on, a text too wide for the box is shown in a smaller size of the box's font, just small
// enough to show it whole; a text that fits is shown at the box's own size.
class NumberBox : public TextBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);

    // Null, or a Currency or Double by the mode. While the user is typing, the typed number.
    Value value() const;
    // A value that is no number (Null, a date, a text without a number) leaves the box without a value.
    void setValue(const Value &value);
    bool isNull() const { return value().isNull(); }
    // The value in plain decimal form ("1234.5"), "" when there is none.
    QString text() const;

    QString pattern() const { return displayPattern; }
    void setPattern(const QString &pattern);

    bool isCurrencyMode() const { return currencyMode; }
    // Converts the value held to the new kind.
    void setCurrencyMode(bool on);

    bool fitsText() const { return fitting; }
    void setFitsText(bool on);
    // The text shown fits inside the box at the font in use.
    bool showsTextWhole() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The box's own text is its business; callers go through setValue.
    using TextBox::setText;

    std::optional<Value> interpret(const QString &typed) const;
    Value convert(const Value &value) const;
    void commit();
    void refresh();
    int textWidthAvailable() const;
    bool fitsWith(const QFont &font) const;
    void fit();

    Value held;
    QString displayPattern;
    bool currencyMode = false;
    bool editing = false;
    bool edited = false;
    bool fitting = false;
    bool fittingFont = false;
    // The font the box was given; the one in use may be a smaller size of it.
    QFont givenFont;
    QFont fitted;
};
