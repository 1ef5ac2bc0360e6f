/*
 * Shows a month page as a popup under a heading of its own and emits picked for the chosen date.
 * The month buttons only turn the calendar's page; the page change then rewrites the heading, so
 * the two stay in step. The pattern may be set before or after opening, since both steps write the
 * heading anew.
 */
#include "CalendarPopup.h"

#include "platform/text/DateFormat.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarPopup::CalendarPopup(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);

    auto *previous = new QToolButton(this);
    previous->setObjectName(u"previousMonth"_s);
    previous->setArrowType(Qt::LeftArrow);
    previous->setAutoRaise(true);
    // Without focus on the buttons, the keyboard stays with the calendar while the user turns
    // months.
    previous->setFocusPolicy(Qt::NoFocus);
    auto *next = new QToolButton(this);
    next->setObjectName(u"nextMonth"_s);
    next->setArrowType(Qt::RightArrow);
    next->setAutoRaise(true);
    next->setFocusPolicy(Qt::NoFocus);
    headingLabel = new QLabel(this);
    headingLabel->setObjectName(u"heading"_s);
    headingLabel->setAlignment(Qt::AlignCenter);

    calendar = new QCalendarWidget(this);
    // The heading is ours, in the box's pattern; Qt's own shows month names.
    calendar->setNavigationBarVisible(false);
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    auto *bar = new QHBoxLayout;
    bar->addWidget(previous);
    bar->addWidget(headingLabel, 1);
    bar->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(calendar);

    connect(previous, &QToolButton::clicked, calendar, &QCalendarWidget::showPreviousMonth);
    connect(next, &QToolButton::clicked, calendar, &QCalendarWidget::showNextMonth);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, [this] { updateHeading(); });
    // Closes first, so whoever receives picked finds the popup already gone.
    const auto pick = [this](QDate date) {
        close();
        Q_EMIT picked(date);
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    // Covers the Enter key, which selects a date without a click.
    connect(calendar, &QCalendarWidget::activated, this, pick);
}

void CalendarPopup::setHeadingPattern(const QString &pattern)
{
    headingPattern = pattern;
    updateHeading();
}

QString CalendarPopup::heading() const
{
    return headingLabel->text();
}

void CalendarPopup::open(const QDate &date, const QPoint &position)
{
    const QDate shown = date.isValid() ? date : QDate::currentDate();
    calendar->setSelectedDate(shown);
    calendar->setCurrentPage(shown.year(), shown.month());
    // Needed besides the page signal, which is not emitted when the calendar already stands on
    // this month.
    updateHeading();
    adjustSize();
    move(position);
    show();
    // Lets the arrow keys and Enter work at once, without a click into the page.
    calendar->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::updateHeading()
{
    // The heading goes by the first day of the month, which matters when an era changes within it:
    // January 1989 counts as 昭和64年, although 平成 began on the 8th.
    headingLabel->setText(
        DateFormat::format(QDate(calendar->yearShown(), calendar->monthShown(), 1), headingPattern));
}
