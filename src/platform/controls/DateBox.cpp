#include "DateBox.h"

#include "CalendarPopup.h"
#include "FocusLoss.h"
#include "StandardIcons.h"
#include "platform/text/DateFormat.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWindow>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The widget a press at `pos` of `top` gives the focus to, as Qt chooses it; nullptr when the focus
// stays where it is.
QWidget *focusTakerAt(QWidget *top, QPoint pos)
{
    for (QWidget *w = top->childAt(pos) ? top->childAt(pos) : top; w; w = w->parentWidget()) {
        QWidget *taker = w;
        while (taker->focusProxy())
            taker = taker->focusProxy();
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
            (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return taker;
        if (w->isWindow() || taker->hasFocus())
            return nullptr;
    }
    return nullptr;
}

// Stops a click that would take the focus away from a box holding a refused text: the press and its
// release never reach the control that was clicked, so a button clicked to leave does not act either.
class ClickGuard : public QObject {
public:
    ClickGuard(QWidget *box, std::function<bool()> refuseLeaving)
        : QObject(box), box(box), refuseLeaving(std::move(refuseLeaving))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Mouse input reaches the window before Qt moves the focus for it.
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            swallowRelease = false;
            if (!box->hasFocus() || box->window()->windowHandle() != watched)
                return false;
            QWidget *taker =
                focusTakerAt(box->window(), static_cast<QMouseEvent *>(event)->position().toPoint());
            if (!taker || taker == box || box->isAncestorOf(taker) || !refuseLeaving())
                return false;
            swallowRelease = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!swallowRelease)
                return false;
            swallowRelease = false;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *box;
    std::function<bool()> refuseLeaving;
    bool swallowRelease = false;
};

} // namespace

DateBox::DateBox(QWidget *parent)
    : TextBox(parent), datePattern(u"yyyy/mm/dd"_s), headingPattern(u"yyyy年mm月"_s)
{
    QAction *drop = addAction(standardIcon(QStyle::SP_ArrowDown, this), QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, [this] { showCalendar(); });
    connect(this, &QLineEdit::textEdited, this, [this] { edited = true; });
}

Value DateBox::value() const
{
    if (edited)
        return interpret(QLineEdit::text()).value_or(Value());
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

bool DateBox::hasRefusedText() const
{
    return edited && !interpret(QLineEdit::text());
}

void DateBox::setPattern(const QString &pattern)
{
    datePattern = pattern;
    refresh();
}

void DateBox::setCalendarPattern(const QString &pattern)
{
    headingPattern = pattern;
    if (popup)
        popup->setHeadingPattern(pattern);
}

void DateBox::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!popup) {
        popup = new CalendarPopup(this);
        popup->setHeadingPattern(headingPattern);
        connect(popup, &CalendarPopup::picked, this, [this](const QDate &date) { setValue(Value(date)); });
    }
    popup->open(value().toDate().value_or(QDate()), mapToGlobal(rect().bottomLeft()));
}

std::optional<Value> DateBox::interpret(const QString &typed) const
{
    if (typed.trimmed().isEmpty())
        return Value();
    std::optional<QDate> date = DateFormat::parse(typed, datePattern);
    if (!date)
        date = DateFormat::read(typed);
    // A date the pattern cannot show (before the first era) would leave the box blank.
    if (!date || DateFormat::format(*date, datePattern).isEmpty())
        return std::nullopt;
    return Value(*date);
}

bool DateBox::take()
{
    if (!edited)
        return true;
    const std::optional<Value> typed = interpret(QLineEdit::text());
    if (!typed) {
        Q_EMIT refused(QLineEdit::text());
        return false;
    }
    held = *typed;
    edited = false;
    refresh();
    return true;
}

void DateBox::refresh()
{
    QLineEdit::setText(text());
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    if (!clickGuard) {
        clickGuard = new ClickGuard(this, [this] { return !take(); });
        qApp->installEventFilter(clickGuard);
    }
    TextBox::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    if (!leavesControl(event, this)) {
        TextBox::focusOutEvent(event);
        return;
    }
    if (clickGuard) {
        // Later: this may run from inside the guard's own filter.
        qApp->removeEventFilter(clickGuard);
        clickGuard->deleteLater();
        clickGuard = nullptr;
    }
    // Left all the same (the program moved the focus, or the box was hidden): the text stays, and the
    // owner hears of it; focusLost is for a value taken.
    if (!take()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    TextBox::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    if (hasFocus() && !take())
        return true;
    return TextBox::focusNextPrevChild(next);
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        event->accept();
        if (!hasRefusedText())
            take();
        showCalendar();
        return;
    }
    if (isEnterKey(event->key()) && !take()) {
        event->accept();
        return;
    }
    TextBox::keyPressEvent(event);
}
