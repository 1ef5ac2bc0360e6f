#pragma once
#include "A4BarReport.h"

// The quotation on A4 paper with dark green caption bars (layout key "MA4B"): 30 ruled rows a page.
class Rpt見積書A401B : public A4BarReport {
public:
    explicit Rpt見積書A401B(const ModKestM &state);
};
