/*
 * Shows a small fixed window with the program's version and a picture that acts as a link to the
 * README. The constructor builds an upper panel for the picture and a lower one for the version,
 * centres the window, and lets SetDinfo fill in the text and reveal the picture. After that the
 * only activity is a click on the picture, which arrives through eventFilter and opens
 * pageAddress.
 */
#include "FrmInfo.h"

#include "ModKestM.h"
#include "platform/types/Twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FrmInfo::FrmInfo(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(u"情報"_s);
    // The size has to be fixed first, because the panels are laid out from width() and height().
    // At 96 dpi it is 581 by 365 pixels, which puts the border between the panels at 243.
    setFixedSize(twipsToPixels(8715), twipsToPixels(5475));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    upperPanel = new QWidget(this);
    upperPanel->setGeometry(0, 0, width(), height() * 2 / 3);
    upperPanel->setVisible(false);
    Image2 = new QLabel(upperPanel);
    Image2->setGeometry(upperPanel->rect().adjusted(20, 20, -20, -10));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setText(u"KestM 見積書 Pro"_s);
    Image2->setFont(QFont(u"ＭＳ Ｐゴシック"_s, 26, QFont::Bold));
    Image2->setStyleSheet(u"color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                          "stop:0 #000080, stop:1 #4670be);"_s);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(u"README"_s);
    // A QLabel has no click signal, so the window watches its events instead.
    Image2->installEventFilter(this);

    CnVersion = new QWidget(this);
    CnVersion->setGeometry(0, height() * 2 / 3, width(), height() / 3);
    auto *layout = new QVBoxLayout(CnVersion);
    lblVersion = new QLabel(CnVersion);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(QFont(u"ＭＳ Ｐゴシック"_s, 12));
    lblVersion->setStyleSheet(u"color: rgb(0, 0, 128); background: white;"_s);
    layout->addWidget(lblVersion);

    // Without a screen the window keeps its default position.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    SetDinfo();
}

void FrmInfo::SetDinfo()
{
    lblVersion->setText(u"KestM 見積書 Pro Ver "_s + ModKestM::Version + u" LastUpdate "_s +
                        ModKestM::LastUpdate);
    upperPanel->setVisible(true);
}

QString FrmInfo::pageAddress()
{
    // Going through QUrl escapes blanks and other special characters in the program's folder, so
    // the text can be parsed back into the same address.
    return QUrl::fromLocalFile(QDir(QApplication::applicationDirPath()).filePath(u"README.md"_s)).toString();
}

bool FrmInfo::eventFilter(QObject *watched, QEvent *event)
{
    // Releasing any mouse button counts as a click. Returning true ends the event here; everything
    // else goes to the base class.
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        // A page that cannot be opened is not reported.
        QDesktopServices::openUrl(QUrl(pageAddress()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
