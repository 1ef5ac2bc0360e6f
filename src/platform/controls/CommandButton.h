#pragma once
#include <QColor>
#include <QPushButton>

// Push button with a pop-up hint (its tool tip) and a back colour that can be set and read back.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent = nullptr);
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);
    CommandButton(const QString &caption, const QString &hint, QWidget *parent = nullptr);

    QString hint() const { return toolTip(); }
    void setHint(const QString &hint) { setToolTip(hint); }

    // The colour the button face is painted in; the style's own until one is set.
    QColor backColor() const;
    void setBackColor(const QColor &color);
};
