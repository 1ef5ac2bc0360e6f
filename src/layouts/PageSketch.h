#pragma once
#include "LayoutMember.h"

#include <QWidget>

class QLabel;

// The sketch of a printed page beside the settings: the paper drawn to scale, a frame with its name
// where each block prints, and the markers "TM" and "LM" (and "T1" where the title has its own offset)
// beside the lines that show the offsets. It only explains; it has no events.
class PageSketch : public QWidget {
public:
    PageSketch(const LayoutMember::Sketch &sketch, QWidget *parent = nullptr);

    // The marker labels, in the order they are placed.
    QList<QLabel *> markers() const { return labels; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The paper's rectangle in the widget and the scale from twips to it.
    QRectF pageRect() const;
    QPointF place(QPointF twips) const;
    // A block's frame on the paper, in twips.
    QRectF frameAt(int index) const;
    void placeMarkers();

    LayoutMember::Sketch sketch;
    QList<QLabel *> labels;
    QList<QLabel *> frameLabels; // in the order of sketch.frames
    QLabel *tm = nullptr;
    QLabel *lm = nullptr;
    QLabel *t1 = nullptr;
};
