#include "DateBox.h"

#include "CalendarPopup.h"
#include "FocusLoss.h"
#include "platform/text/DateFormat.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

using namespace Qt::StringLiterals;

DateBox::DateBox(QWidget *parent)
    : TextBox(parent), datePattern(u"yyyy/mm/dd"_s), headingPattern(u"yyyy年mm月"_s)
{
    popup = new CalendarPopup(this);
    popup->setHeadingPattern(headingPattern);
    connect(popup, &CalendarPopup::picked, this, [this](const QDate &date) { setValue(Value(date)); });

    QAction *drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, [this] { showCalendar(); });
    connect(this, &QLineEdit::textEdited, this, [this] { edited = true; });
}

Value DateBox::value() const
{
    if (edited)
        return interpret(QLineEdit::text()).value_or(held);
    return held;
}

void DateBox::setValue(const Value &value)
{
    held = Value(value.toDate());
    edited = false;
    refresh();
}

QString DateBox::text() const
{
    const auto date = value().toDate();
    return date ? DateFormat::format(*date, datePattern) : QString();
}

void DateBox::setPattern(const QString &pattern)
{
    datePattern = pattern;
    refresh();
}

void DateBox::setCalendarPattern(const QString &pattern)
{
    headingPattern = pattern;
    popup->setHeadingPattern(pattern);
}

void DateBox::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    popup->open(value().toDate().value_or(QDate()), mapToGlobal(rect().bottomLeft()));
}

std::optional<Value> DateBox::interpret(const QString &typed) const
{
    if (typed.trimmed().isEmpty())
        return Value();
    if (const auto date = DateFormat::parse(typed, datePattern))
        return Value(*date);
    return std::nullopt;
}

void DateBox::commit()
{
    held = value();
    edited = false;
}

void DateBox::refresh()
{
    QLineEdit::setText(text());
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    if (leavesControl(event, this)) {
        commit();
        refresh();
    }
    TextBox::focusOutEvent(event);
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        event->accept();
        commit();
        refresh();
        showCalendar();
        return;
    }
    if (isEnterKey(event->key())) {
        commit();
        refresh();
    }
    TextBox::keyPressEvent(event);
}
