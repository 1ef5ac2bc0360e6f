#pragma once
#include <QString>

class ReportBand;

// A control placed on a band: label, field, line or box, named as the layout names it. Positions are
// twips relative to the band. What a handler changes at run time lasts until it changes it again; each
// run of the report starts from the controls as they were declared.
class ReportControl {
public:
    enum class Kind { Label, Field, Line, Box };

    virtual ~ReportControl() = default;
    ReportControl(const ReportControl &) = delete;
    ReportControl &operator=(const ReportControl &) = delete;

    const QString &name() const { return name_; }
    Kind kind() const { return kind_; }

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }

    // The control's highest point in its band; one that starts at or below the band's height is not drawn.
    virtual int top() const = 0;

protected:
    ReportControl(QString name, Kind kind) : name_(std::move(name)), kind_(kind) {}

    // The declared state, kept before a run and put back before each pass.
    virtual void keepDeclared() { declaredVisible = visible; }
    virtual void restoreDeclared() { visible = declaredVisible; }

private:
    friend class ReportBand;

    QString name_;
    Kind kind_;
    bool visible = true;
    bool declaredVisible = true;
};
