#pragma once
#include <QFrame>

// Container with a three-dimensional edge, raised or sunken, that holds other controls. It paints its own
// background, so what lies under it (a list, other controls) does not show through.
class Panel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Sunken };

    explicit Panel(QWidget *parent = nullptr);

    Bevel bevel() const { return edge; }
    void setBevel(Bevel bevel);

private:
    Bevel edge = Bevel::Raised;
};
