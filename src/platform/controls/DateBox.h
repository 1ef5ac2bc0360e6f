#pragma once
#include "TextBox.h"
#include "platform/types/Value.h"

#include <QDate>
#include <optional>

class CalendarPopup;

// Date box that holds a date or no value (Null). It shows the date in its pattern ("gggee年mm月dd日"
// shows 平成18年02月10日) and takes typed dates in the same pattern. What the user types is taken on
// leaving the box or on Enter: an empty box holds no value, a date that exists is held, anything else
// (平成31年05月01日, 2月30日) is refused without a message and the box shows its previous date again.
// Alt+Down, F4 or the button at the right open a calendar whose heading is in the calendar pattern.
class DateBox : public TextBox {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    // A QDate or Null. While the user is typing, the typed date when it is one.
    Value value() const;
    // A value that is no date leaves the box without one.
    void setValue(const Value &value);
    bool isNull() const { return value().isNull(); }
    // The date in the pattern, "" when there is none.
    QString text() const;

    QString pattern() const { return datePattern; }
    // The pattern both shown and typed in.
    void setPattern(const QString &pattern);
    QString calendarPattern() const { return headingPattern; }
    void setCalendarPattern(const QString &pattern);

    void showCalendar();
    CalendarPopup *calendarPopup() const { return popup; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    using TextBox::setText;

    std::optional<Value> interpret(const QString &typed) const;
    void commit();
    void refresh();

    Value held;
    QString datePattern;
    QString headingPattern;
    bool edited = false;
    CalendarPopup *popup = nullptr;
};
