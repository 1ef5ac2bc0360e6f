/*
 * Keeps the settings of one grid column and turns cell values into the text shown for them. Each
 * setter stores its setting before calling apply(), so apply() runs with the new one in place. The
 * format affects only the display text, not the value.
 */
#include "GridColumn.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

GridColumn::GridColumn(const ColumnInfo &field, std::function<void()> changed)
    : field_(field), changed(std::move(changed)), caption_(field.name)
{
}

void GridColumn::setCaption(const QString &caption)
{
    caption_ = caption;
    apply();
}

void GridColumn::setWidth(double twips)
{
    width_ = twips;
    apply();
}

void GridColumn::setAlignment(Qt::Alignment horizontal)
{
    // Keeps the horizontal bits only: AlignRight | AlignVCenter is stored as AlignRight.
    alignment_ = horizontal & Qt::AlignHorizontal_Mask;
    apply();
}

void GridColumn::setVisible(bool visible)
{
    visible_ = visible;
    apply();
}

void GridColumn::setNumberFormat(const QString &format)
{
    format_ = format;
    apply();
}

void GridColumn::setFetchStyle(bool on)
{
    fetchStyle_ = on;
    apply();
}

void GridColumn::setLocked(bool locked)
{
    locked_ = locked;
    apply();
}

void GridColumn::setCheckBox(bool on)
{
    checkBox_ = on;
    apply();
}

// Goes by the field's declared type, whereas displayText() goes by the type of the value it is
// given.
bool GridColumn::isNumeric() const
{
    switch (field_.type) {
    case ColumnType::Byte:
    case ColumnType::Integer16:
    case ColumnType::Integer32:
    case ColumnType::Currency:
    case ColumnType::Double:
        return true;
    default:
        return false;
    }
}

QString GridColumn::displayText(const Value &value) const
{
    if (format_.isEmpty() || value.isNull())
        return value.toString();
    if (value.type() == Value::Type::Date)
        return DateFormat::format(*value.toDate(), format_);
    // Tested before the general number case, so a Currency value is formatted from toCurrency()
    // and not through a double.
    if (value.type() == Value::Type::Currency)
        return NumberFormat::format(*value.toCurrency(), format_);
    if (value.isNumber())
        return NumberFormat::format(*value.toDouble(), format_);
    return value.toString();
}
