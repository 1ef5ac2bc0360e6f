#pragma once
#include "A4BarReport.h"

// The quotation on A4 paper with greyish blue caption bars and large rows (layout key "MA4C"): 15 ruled
// rows of 600 twips a page, the numbers at 14.5 points.
class Rpt見積書A401C : public A4BarReport {
public:
    explicit Rpt見積書A401C(const ModKestM &state);
};
