#pragma once
#include "TextBox.h"
#include "platform/types/Value.h"

#include <QDate>
#include <optional>

class CalendarPopup;

// Date box that holds a date or no value (Null). It shows the date in its pattern ("gggee年mm月dd日"
// shows 平成18年02月10日). What the user types is taken on leaving the box or on Enter, in the pattern or
// in any common form of a date (2026/12/24, 20261224, R8.12.24, 令和元年5月1日: DateFormat::read), and
// shown in the pattern; an empty box holds no value. A text that is no date, or a date the pattern cannot
// show, is refused: the box keeps the text for correction and emits refused, and Tab, Enter or a click on
// another control of the window leave the focus in it. It never goes back to its former date by itself;
// while a refused text stands, the box holds no date.
// Alt+Down, F4 or the button at the right open a calendar whose heading is in the calendar pattern; the
// calendar is built when it first opens.
class DateBox : public TextBox {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    // A QDate or Null. While the user is typing, the typed date when it is one, else Null.
    Value value() const;
    // A value that is no date leaves the box without one.
    void setValue(const Value &value);
    bool isNull() const { return value().isNull(); }
    // The date in the pattern, "" when there is none.
    QString text() const;
    // The box shows typed text that is no date.
    bool hasRefusedText() const;

    QString pattern() const { return datePattern; }
    // The pattern both shown and typed in.
    void setPattern(const QString &pattern);
    QString calendarPattern() const { return headingPattern; }
    void setCalendarPattern(const QString &pattern);

    void showCalendar();
    // Null until the calendar first opens.
    CalendarPopup *calendarPopup() const { return popup; }

Q_SIGNALS:
    // The user tried to leave the box, or pressed Enter, with a text that is no date. The focus has stayed
    // in the box unless the program moved it or the box was hidden.
    void refused(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    using TextBox::setText;

    std::optional<Value> interpret(const QString &typed) const;
    // Takes what was typed; false, with refused emitted, when it is no date.
    bool take();
    void refresh();

    Value held;
    QString datePattern;
    QString headingPattern;
    bool edited = false;
    CalendarPopup *popup = nullptr;
    QObject *clickGuard = nullptr;
};
