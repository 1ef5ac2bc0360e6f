/*
 * Gives what() the description as UTF-8 and keeps the QString beside it.
 */
#include "ReportError.h"

ReportError::ReportError(Kind kind, const QString &description, const QStringList &missingFonts)
    : std::runtime_error(description.toStdString()), kind_(kind), description_(description),
      fonts(missingFonts)
{
}
