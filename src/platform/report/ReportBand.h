#pragma once
#include "ReportControl.h" // the inline constructor destroys the owned controls on a throw
#include "ReportTypes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class Report;
class ReportBox;
class ReportField;
class ReportLabel;
class ReportLine;

// One band of a report: the page header (once a page, at the top margin), the detail (once a row,
// below the header) or the page footer (once a page, at the foot of the printable area). A band keeps
// the height it is given; its visible controls print whole even where they reach past its bottom, but
// one that starts at or below its bottom is not drawn.
class ReportBand {
public:
    enum class Kind { PageHeader, Detail, PageFooter };

    ~ReportBand();
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    Kind kind() const { return kind_; }
    int height() const { return height_; }
    // A negative height cannot be applied: the band keeps its height and false is returned.
    bool setHeight(int twips);

    // Controls are declared once, in the layout's constructor, with names unique in the report (a
    // repeated name throws std::logic_error). The band owns them; they are drawn in this order.
    ReportLabel *addLabel(const QString &name, const QRect &twips, const QString &caption,
                          const ReportFont &font, HAlign align = HAlign::Left);
    ReportField *addField(const QString &name, const QRect &twips, const ReportFont &font,
                          HAlign align = HAlign::Left);
    ReportLine *addLine(const QString &name, QPoint from, QPoint to, LineStyle style = LineStyle::Solid);
    ReportBox *addBox(const QString &name, const QRect &twips, BoxShape shape = BoxShape::Rectangle);

    QList<ReportControl *> controls() const;
    ReportControl *control(const QString &name) const;

private:
    friend class Report;
    ReportBand(Report &report, Kind kind) : report(report), kind_(kind) {}
    template <typename T> T *adopt(std::unique_ptr<T> control);
    void keepDeclared();
    void restoreDeclared();

    Report &report;
    Kind kind_;
    int height_ = 0;
    int declaredHeight = 0;
    std::vector<std::unique_ptr<ReportControl>> owned;
};
