#pragma once
#include "ReportControl.h"

#include <QRect>

// A control that fills a rectangle of its band: the text controls and the boxes.
class ReportRectControl : public ReportControl {
public:
    QRect rect() const { return rect_; }
    int left() const { return rect_.left(); }
    int top() const override { return rect_.top(); }
    int width() const { return rect_.width(); }
    int height() const { return rect_.height(); }

    void setLeft(int twips) { rect_.moveLeft(twips); }
    void setTop(int twips) { rect_.moveTop(twips); }
    // A negative size cannot be applied; the control keeps its size and false is returned.
    bool setWidth(int twips);
    bool setHeight(int twips);

protected:
    ReportRectControl(QString name, Kind kind, const QRect &twips)
        : ReportControl(std::move(name), kind), rect_(twips)
    {
    }
    void keepDeclared() override;
    void restoreDeclared() override;

private:
    QRect rect_;
    QRect declaredRect;
};
