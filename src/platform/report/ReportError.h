#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

// Why a report could not be run or put out, for the caller to show; the engine itself shows nothing.
class ReportError : public std::runtime_error {
public:
    enum class Kind {
        RowSource,       // the detail's database file or query could not be read
        Paper,           // the paper has no size
        FontsMissing,    // fonts the pages use are not installed: missingFonts() names them
        NoPrinter,       // no printer to print on
        PrintRefused,    // the printer or its spooler refused the job
        FileNotWritable, // the output file could not be written
    };

    ReportError(Kind kind, const QString &description, const QStringList &missingFonts = {});

    Kind kind() const { return kind_; }
    QString description() const { return description_; }
    // The font families, as the layout names them, that are not installed themselves nor through the
    // substitutes set for them.
    QStringList missingFonts() const { return fonts; }

private:
    Kind kind_;
    QString description_;
    QStringList fonts;
};
