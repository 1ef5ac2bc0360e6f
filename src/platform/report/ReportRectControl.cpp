/*
 * Keeps a control's rectangle, refusing negative sizes, and saves and restores it together with
 * the base control's declared state. Zero is accepted as a size.
 */
#include "ReportRectControl.h"

bool ReportRectControl::setWidth(int twips)
{
    if (twips < 0)
        return false;
    rect_.setWidth(twips);
    return true;
}

bool ReportRectControl::setHeight(int twips)
{
    if (twips < 0)
        return false;
    rect_.setHeight(twips);
    return true;
}

void ReportRectControl::keepDeclared()
{
    ReportControl::keepDeclared();
    declaredRect = rect_;
}

void ReportRectControl::restoreDeclared()
{
    ReportControl::restoreDeclared();
    rect_ = declaredRect;
}
