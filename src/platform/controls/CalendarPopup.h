#pragma once
#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QLabel;

// Drop-down calendar of a date box: a month page under a heading in a year-and-month pattern
// ("gggee年mm月" shows 平成18年02月), with buttons to the month before and after.
class CalendarPopup : public QFrame {
    Q_OBJECT
public:
    explicit CalendarPopup(QWidget *parent = nullptr);

    void setHeadingPattern(const QString &pattern);
    QString heading() const;
    // Shows the month of `date` (today when invalid) with `date` selected, its top left at `position`.
    void open(const QDate &date, const QPoint &position);

Q_SIGNALS:
    void picked(const QDate &date);

private:
    void updateHeading();

    QCalendarWidget *calendar = nullptr;
    QLabel *headingLabel = nullptr;
    QString headingPattern;
};
