#pragma once
#include <QString>

// The style a grid asks for when it paints a cell: the handler names one of the grid's styles (addStyle).
struct CellStyle {
    QString name; // empty: the ordinary style
};
