#pragma once
#include "platform/db/ColumnInfo.h"
#include "platform/types/Value.h"

#include <QString>
#include <Qt>
#include <functional>

// How a column heads and lines up its cells: caption, width in twips, alignment.
struct ColumnLook {
    const char16_t *caption;
    double width;
    Qt::Alignment alignment;
};

// One column of a grid or drop-down, by position: how its cells show and whether they take input.
// Changes apply at once to the control that owns the column.
class GridColumn {
public:
    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Width in twips; a negative width leaves the control's default.
    double width() const { return width_; }
    void setWidth(double twips);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment horizontal); // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // "#,###", "Standard", a date pattern ("gee/mm/dd", "yyyy/mm/dd"), or empty for the plain value.
    QString numberFormat() const { return format_; }
    void setNumberFormat(const QString &format);
    // When on, the grid asks for the style of each cell of the column.
    bool fetchStyle() const { return fetchStyle_; }
    void setFetchStyle(bool on);
    // A locked column takes no typed input.
    bool isLocked() const { return locked_; }
    void setLocked(bool locked);
    // A yes/no column shown as a check box, changed only by code.
    bool isCheckBox() const { return checkBox_; }
    void setCheckBox(bool on);

    QString dataField() const { return field_.name; }
    ColumnType type() const { return field_.type; }
    bool isNumeric() const;
    // The text a cell shows for a value, by the number format.
    QString displayText(const Value &value) const;

private:
    friend class DbGrid;
    friend class DbDropDown;
    GridColumn(const ColumnInfo &field, std::function<void()> changed);
    void apply() const
    {
        if (changed)
            changed();
    }

    ColumnInfo field_;
    std::function<void()> changed;
    QString caption_;
    double width_ = -1;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool visible_ = true;
    QString format_;
    bool fetchStyle_ = false;
    bool locked_ = false;
    bool checkBox_ = false;
};
