#include "Rpt見積書A401C.h"

using namespace Qt::StringLiterals;

Rpt見積書A401C::Rpt見積書A401C(const ModKestM &state)
    : A4BarReport(state, 15,
                  {.fill = 12426359, // RGB(119,156,189)
                   .lowerCaseDate = true,
                   .unitWidth = 870,
                   .lastSealWidth = 790,
                   .dateBox = {7016, 1205, 3047, 638},
                   .dateRule = {7020, 900, 10040, 900},
                   .rowHeight = 600})
{
    // The row format step sets the product name to 12 or 10 points; the other cells print at 14.5.
    declareRows({.lefts = {180, 4695, 6030, 6855, 8385},
                 .widths = {4410, 1170, 690, 1530, 1440},
                 .top = 45,
                 .height = 450,
                 .font = {Mincho, 14.5},
                 .bandHeight = 1275,
                 .rule = 595,
                 .dividers = {90, 4590, 5940, 6750, 8460, 9900}});
}
