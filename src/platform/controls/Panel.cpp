/*
 * Fills its own background, starts raised, and turns each bevel into a Qt frame style, keeping the
 * last one set for bevel() to return.
 */
#include "Panel.h"

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setBevel(Bevel::Raised);
}

void Panel::setBevel(Bevel bevel)
{
    edge = bevel;
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}
