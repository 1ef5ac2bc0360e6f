/*
 * Holds two end points, in either direction, and a stroke, each with a declared copy that
 * restoreDeclared() puts back after a handler has moved or restyled the line.
 */
#pragma once
#include "ReportControl.h"
#include "ReportOutline.h"

#include <QPoint>
#include <algorithm>

// A straight line between two points of its band.
class ReportLine : public ReportControl, public ReportOutline {
public:
    ReportLine(QString name, QPoint from, QPoint to, LineStyle style)
        : ReportControl(std::move(name), Kind::Line), ReportOutline(style), from_(from), to_(to)
    {
    }

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    void setPoints(QPoint from, QPoint to)
    {
        from_ = from;
        to_ = to;
    }
    // Y grows downwards, so the smaller y is the top: a line from y 300 to y 120 gives 120.
    int top() const override { return std::min(from_.y(), to_.y()); }

protected:
    // Each base keeps its own share, visibility and stroke, so both must be called here.
    void keepDeclared() override
    {
        ReportControl::keepDeclared();
        keepDeclaredStroke();
        declaredFrom = from_;
        declaredTo = to_;
    }
    void restoreDeclared() override
    {
        ReportControl::restoreDeclared();
        restoreDeclaredStroke();
        from_ = declaredFrom;
        to_ = declaredTo;
    }

private:
    QPoint from_;
    QPoint to_;
    QPoint declaredFrom;
    QPoint declaredTo;
};
