#pragma once
// The quotation layouts by their layout keys, for the print benchmark and its whole-process print.
#include "printing/reports/Rpt見積書A401.h"
#include "printing/reports/Rpt見積書A401B.h"
#include "printing/reports/Rpt見積書A401C.h"
#include "printing/reports/Rpt見積書A5.h"
#include "printing/reports/rpt見積書352.h"
#include "printing/reports/rpt見積書B5.h"

#include <QString>
#include <memory>

// A fresh report of the layout MA4, MA4B, MA4C, MA5, MB5 or K352 (which prints the print rows already
// built); nullptr for any other key.
inline std::unique_ptr<Report> createLayout(const QString &key, const ModKestM &state)
{
    if (key == u"MA4")
        return std::make_unique<Rpt見積書A401>(state);
    if (key == u"MA4B")
        return std::make_unique<Rpt見積書A401B>(state);
    if (key == u"MA4C")
        return std::make_unique<Rpt見積書A401C>(state);
    if (key == u"MA5")
        return std::make_unique<Rpt見積書A5>(state);
    if (key == u"MB5")
        return std::make_unique<rpt見積書B5>(state);
    if (key == u"K352")
        return std::make_unique<rpt見積書352>(state);
    return nullptr;
}
