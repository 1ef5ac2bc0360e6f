/*
 * A frameless start window that paints its own background, title and version, with two icon
 * buttons at the right. One hands over to the onStart callback and the other ends the program.
 */
#include "FrmTitle.h"

#include "platform/types/Twips.h"
#include "shell/ModKestM.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::StringLiterals;

FrmTitle::FrmTitle(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(u"KestMPro"_s);
    setFixedSize(twipsToPixels(7890), twipsToPixels(2850));
    // The centring uses rect(), so the fixed size must be set before it.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const int size = twipsToPixels(700);
    CSCmdBtn1 = new QPushButton(this);
    CSCmdBtn1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    CSCmdBtn1->setIconSize(QSize(size / 2, size / 2));
    // The buttons are squares 12 pixels from the right edge, one ending 4 pixels above the middle
    // and the other starting 4 below.
    CSCmdBtn1->setGeometry(width() - size - 12, height() / 2 - size - 4, size, size);
    CSCmdBtn1->setAccessibleName(u"開始"_s);
    CSCmdBtn2 = new QPushButton(this);
    CSCmdBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    CSCmdBtn2->setIconSize(QSize(size / 2, size / 2));
    CSCmdBtn2->setGeometry(width() - size - 12, height() / 2 + 4, size, size);
    CSCmdBtn2->setAccessibleName(u"終了"_s);

    // The callback is looked up at the click, so it can be set after construction; while unset,
    // the click does nothing.
    connect(CSCmdBtn1, &QPushButton::clicked, this, [this] {
        if (onStart)
            onStart();
    });
    // Nothing else is open: closing the title window ends the program.
    connect(CSCmdBtn2, &QPushButton::clicked, this, [this] {
        close();
        // Closing a Qt::Tool window does not by itself end the event loop, so quit is called
        // explicitly.
        QApplication::quit();
    });
}

void FrmTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(70, 110, 190));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont big(u"ＭＳ Ｐゴシック"_s, 30, QFont::Bold);
    p.setFont(big);
    // The right inset keeps the title out of the button column, and the bottom one lifts it above
    // the version line.
    const QRect text = rect().adjusted(30, 20, -twipsToPixels(900), -60);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, u"KestM 見積書 Pro"_s);
    QFont small(u"ＭＳ Ｐゴシック"_s, 11);
    p.setFont(small);
    p.drawText(rect().adjusted(30, 0, -twipsToPixels(900), -20), Qt::AlignLeft | Qt::AlignBottom,
               u"Ver "_s + ModKestM::Version + u"  LastUpdate "_s + ModKestM::LastUpdate);
}
