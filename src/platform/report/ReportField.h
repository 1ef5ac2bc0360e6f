#pragma once
#include "ReportTextControl.h"
#include "platform/types/Value.h"

// A text control filled at run time: by a handler, by a column of the detail's rows (bound on the
// detail band: before each row's format handler its value becomes the column's and its text the value
// in its output pattern), or by the engine's page number or page total.
class ReportField : public ReportTextControl {
public:
    ReportField(QString name, const QRect &twips, const ReportFont &font, HAlign align)
        : ReportTextControl(std::move(name), Kind::Field, twips, font, align)
    {
    }

    // Patterns as NumberFormat knows them ("#,##0.00", "#,##0", "#,###"); an empty pattern shows the
    // value as plain text.
    void bind(const QString &column, const QString &outputPattern = QString())
    {
        dataField_ = column;
        outputPattern_ = outputPattern;
    }
    const QString &dataField() const { return dataField_; }
    const QString &outputPattern() const { return outputPattern_; }

    // The bound value of the current row; a handler may overwrite it (it does not change the text).
    const Value &value() const { return value_; }
    void setValue(const Value &value) { value_ = value; }

    void setPageCounter(PageCounter counter) { counter_ = counter; }
    PageCounter pageCounter() const { return counter_; }

    // The text a bound value shows in this field's output pattern.
    QString formatted(const Value &value) const;

protected:
    void keepDeclared() override
    {
        ReportTextControl::keepDeclared();
        declaredValue = value_;
    }
    void restoreDeclared() override
    {
        ReportTextControl::restoreDeclared();
        value_ = declaredValue;
    }

private:
    QString dataField_;
    QString outputPattern_;
    Value value_;
    Value declaredValue;
    PageCounter counter_ = PageCounter::None;
};
