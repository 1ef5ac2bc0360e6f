#pragma once
#include "quotation/model/Quotation.h"

#include <QList>
#include <QString>

struct PrintState;

// How a quotation becomes the print state the layouts read.
namespace PrintData {

// The header values as the quotation tab shows them: texts untrimmed, the date as its box shows it (or ""
// when the date is not printed or there is none), the company information as given, an empty amount
// box Null, never 0.
void copyHeader(PrintState &state, const Quotation &quotation, const QString &companyInfo, bool printDate);

// The lines that print: up to the last one with a name or an amount other than 0, blank lines above it
// included.
int filledLineCount(const QList<QuotationLine> &lines);

} // namespace PrintData
