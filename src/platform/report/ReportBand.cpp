/*
 * Fills a band and looks after its controls: the four add methods each build a control and hand it
 * to adopt(), which refuses a name already in the report and stores the others in declaration
 * order. keepDeclared() and restoreDeclared() copy the band's height and pass the same call on to
 * each control, so that a run's changes can be undone.
 */
#include "ReportBand.h"

#include "Report.h"
#include "ReportBox.h"
#include "ReportField.h"
#include "ReportLabel.h"
#include "ReportLine.h"

#include <stdexcept>

ReportBand::~ReportBand() = default;

bool ReportBand::setHeight(int twips)
{
    if (twips < 0)
        return false;
    height_ = twips;
    return true;
}

// Takes ownership and returns a plain pointer for the layout to use. The name is looked up in the
// report, not just in this band; on the throw the refused control is destroyed and the band is
// unchanged.
template <typename T> T *ReportBand::adopt(std::unique_ptr<T> control)
{
    if (report.control(control->name()))
        throw std::logic_error("report control declared twice: " + control->name().toStdString());
    T *raw = control.get();
    owned.push_back(std::move(control));
    return raw;
}

ReportLabel *ReportBand::addLabel(const QString &name, const QRect &twips, const QString &caption,
                                  const ReportFont &font, HAlign align)
{
    return adopt(std::make_unique<ReportLabel>(name, twips, caption, font, align));
}

ReportField *ReportBand::addField(const QString &name, const QRect &twips, const ReportFont &font,
                                  HAlign align)
{
    return adopt(std::make_unique<ReportField>(name, twips, font, align));
}

ReportLine *ReportBand::addLine(const QString &name, QPoint from, QPoint to, LineStyle style)
{
    return adopt(std::make_unique<ReportLine>(name, from, to, style));
}

ReportBox *ReportBand::addBox(const QString &name, const QRect &twips, BoxShape shape)
{
    return adopt(std::make_unique<ReportBox>(name, twips, shape));
}

QList<ReportControl *> ReportBand::controls() const
{
    QList<ReportControl *> list;
    list.reserve(qsizetype(owned.size()));
    for (const auto &c : owned)
        list.append(c.get());
    return list;
}

ReportControl *ReportBand::control(const QString &name) const
{
    for (const auto &c : owned)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

void ReportBand::keepDeclared()
{
    declaredHeight = height_;
    for (const auto &c : owned)
        c->keepDeclared();
}

// Needs an earlier keepDeclared(): until then the declared height is 0.
void ReportBand::restoreDeclared()
{
    height_ = declaredHeight;
    for (const auto &c : owned)
        c->restoreDeclared();
}
