#pragma once
#include <QtGlobal>

// Lengths of the window layouts are given in twips (1/1440 inch); Qt works in device-independent
// pixels at 96 per inch, so 15 twips make one pixel.
constexpr int twipsToPixels(double twips)
{
    return int(twips >= 0 ? twips / 15.0 + 0.5 : twips / 15.0 - 0.5);
}
constexpr double pixelsToTwips(int pixels)
{
    return pixels * 15.0;
}
