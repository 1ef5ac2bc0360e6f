#pragma once
#include "ReportOutline.h"
#include "ReportRectControl.h"

#include <algorithm>

// The outline of a rectangle, square or with rounded corners; never filled.
class ReportBox : public ReportRectControl, public ReportOutline {
public:
    ReportBox(QString name, const QRect &twips, BoxShape shape)
        : ReportRectControl(std::move(name), Kind::Box, twips), ReportOutline(LineStyle::Solid), shape_(shape)
    {
    }

    BoxShape shape() const { return shape_; }
    // The corner radius of a rounded box: a fifth of its shorter side unless set.
    double cornerRadius() const
    {
        if (shape_ != BoxShape::RoundedRectangle)
            return 0;
        return radius_ > 0 ? radius_ : std::min(width(), height()) / 5.0;
    }
    void setCornerRadius(double twips) { radius_ = std::max(0.0, twips); }

protected:
    void keepDeclared() override
    {
        ReportRectControl::keepDeclared();
        keepDeclaredStroke();
    }
    void restoreDeclared() override
    {
        ReportRectControl::restoreDeclared();
        restoreDeclaredStroke();
    }

private:
    BoxShape shape_;
    double radius_ = 0;
};
