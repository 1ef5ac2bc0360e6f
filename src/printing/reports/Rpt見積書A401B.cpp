/*
 * Configures the shared A4 bar layout with its fill colour, header places and 30 rows of 300
 * twips, then declares the row cells.
 */
#include "Rpt見積書A401B.h"

using namespace Qt::StringLiterals;

Rpt見積書A401B::Rpt見積書A401B(const ModKestM &state)
    : A4BarReport(state, 30,
                  {.fill = 4673588, // RGB(52,80,71)
                   .unitWidth = 850,
                   .lastSealWidth = 780,
                   .dateBox = {7016, 1276, 3047, 637},
                   .dateRule = {7016, 921, 10063, 921},
                   .rowHeight = 300})
{
    // Members not given keep their defaults, so the row's rule is at 295.
    declareRows({.lefts = {180, 4695, 6030, 6855, 8385},
                 .widths = {4410, 1170, 690, 1530, 1440},
                 .font = {Mincho, 12},
                 .dividers = {90, 4590, 5940, 6750, 8460, 9900}});
}
