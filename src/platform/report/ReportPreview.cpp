/*
 * Shows the pages of a document it owns in a scrollable view, with a bar of buttons and a zoom
 * list above it. Buttons and keys lead to the same methods: showPage() picks the page, while
 * setZoom() and setFit() choose the scale. Each of these paths ends in updateControls(), which
 * derives the bar's state from the current page, the fit mode and the view's zoom. While a fit is
 * active, a resize of the viewport works the zoom out again.
 */
#include "ReportPreview.h"

#include "ReportError.h"
#include "ReportOutput.h"
#include "ReportPageView.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The zoom list: the two fits, then sizes.
const double Zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 4.0};
// Index in the zoom box of the first fixed zoom, after the two fits: entry 4 is Zooms[2], which is
// 100%. The order of the addItem calls must match this.
constexpr int FixedZoomsFrom = 2;

QToolButton *button(const QString &text, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click must not take the keyboard focus, or the paging and zoom keys would stop reaching
    // the window's keyPressEvent().
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

ReportPreview::ReportPreview(ReportDocument document, QWidget *parent)
    : QWidget(parent, Qt::Window), document_(std::move(document))
{
    setWindowTitle(document_.title.isEmpty() ? u"印刷プレビュー"_s
                                             : document_.title + u" - 印刷プレビュー"_s);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    auto *printButton = button(u"印刷..."_s, u"プリンタを選んで印刷します"_s, this);
    firstButton = button(u"|◀"_s, u"最初のページ"_s, this);
    previousButton = button(u"◀"_s, u"前のページ"_s, this);
    nextButton = button(u"▶"_s, u"次のページ"_s, this);
    lastButton = button(u"▶|"_s, u"最後のページ"_s, this);
    pageLabel = new QLabel(this);
    pageLabel->setMinimumWidth(90);
    pageLabel->setAlignment(Qt::AlignCenter);
    zoomBox = new QComboBox(this);
    zoomBox->setFocusPolicy(Qt::NoFocus);
    zoomBox->addItem(u"ページ全体"_s);
    zoomBox->addItem(u"幅に合わせる"_s);
    for (double z : Zooms)
        zoomBox->addItem(u"%1%"_s.arg(int(z * 100)));
    auto *closeButton = button(u"閉じる"_s, u"プレビューを閉じます"_s, this);
    bar->addWidget(printButton);
    bar->addSpacing(12);
    bar->addWidget(firstButton);
    bar->addWidget(previousButton);
    bar->addWidget(pageLabel);
    bar->addWidget(nextButton);
    bar->addWidget(lastButton);
    bar->addSpacing(12);
    bar->addWidget(zoomBox);
    bar->addStretch();
    bar->addWidget(closeButton);

    // Created without a parent because setWidget() below hands its ownership to the scroll area.
    view = new ReportPageView(document_.paper);
    scroll = new QScrollArea(this);
    scroll->setWidget(view);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setBackgroundRole(QPalette::Dark);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    // The viewport's size, not the window's, decides the fit, so its resize events are watched
    // directly.
    scroll->viewport()->installEventFilter(this);

    connect(printButton, &QToolButton::clicked, this, [this] { printPages(); });
    connect(firstButton, &QToolButton::clicked, this, [this] { firstPage(); });
    connect(previousButton, &QToolButton::clicked, this, [this] { previousPage(); });
    connect(nextButton, &QToolButton::clicked, this, [this] { nextPage(); });
    connect(lastButton, &QToolButton::clicked, this, [this] { lastPage(); });
    connect(closeButton, &QToolButton::clicked, this, [this] { close(); });
    // activated is sent only for a choice by the user, so the setCurrentIndex() call in
    // updateControls() does not come back here and change the zoom.
    connect(zoomBox, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            setFit(Fit::WholePage);
        else if (index == 1)
            setFit(Fit::PageWidth);
        else
            setZoom(Zooms[index - FixedZoomsFrom]);
    });

    // Tall enough for a whole page at a readable size, within the screen.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(std::min(900, screen.width() - 40), std::min(1000, screen.height() - 60));
    setFocusPolicy(Qt::StrongFocus);
    showPage(0);
    applyFit();
}

// Any index is accepted and brought into range, which lets previousPage() and nextPage() step past
// the ends without a check. The empty document is handled apart because std::clamp needs an upper
// bound no lower than 0.
void ReportPreview::showPage(int index)
{
    if (document_.pages.isEmpty())
        current = 0;
    else
        current = std::clamp(index, 0, pageCount() - 1);
    // The view gets a pointer into document_.pages, so that list must not change while the page is
    // shown.
    view->setPage(document_.pages.isEmpty() ? nullptr : &document_.pages[current]);
    updateControls();
}

double ReportPreview::zoom() const
{
    return view->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    // Ends the fit first; otherwise the next viewport resize would replace the chosen zoom.
    fit_ = Fit::None;
    view->setZoom(zoom);
    updateControls();
}

void ReportPreview::setFit(Fit fit)
{
    fit_ = fit;
    applyFit();
}

void ReportPreview::applyFit()
{
    // With no fit the zoom stays as it is, and only the controls are refreshed.
    if (fit_ != Fit::None)
        view->setZoom(view->zoomToFit(scroll->viewport()->size(), fit_ == Fit::PageWidth));
    updateControls();
}

void ReportPreview::updateControls()
{
    // Without pages the label reads 0 / 0 and all four navigation buttons are disabled, since
    // current stays 0.
    pageLabel->setText(u"%1 / %2"_s.arg(pageCount() ? current + 1 : 0).arg(pageCount()));
    firstButton->setEnabled(current > 0);
    previousButton->setEnabled(current > 0);
    nextButton->setEnabled(current + 1 < pageCount());
    lastButton->setEnabled(current + 1 < pageCount());
    // Stays -1, meaning no entry, when the zoom matches none of the list. The comparison allows a
    // tiny difference because stepping by 1.25 and back can leave a rounding error.
    int index = -1;
    if (fit_ == Fit::WholePage)
        index = 0;
    else if (fit_ == Fit::PageWidth)
        index = 1;
    else
        for (int i = 0; i < int(std::size(Zooms)); ++i)
            if (std::abs(Zooms[i] - view->zoom()) < 1e-9)
                index = i + FixedZoomsFrom;
    // A zoom off the list shows as the empty choice's text.
    zoomBox->setPlaceholderText(u"%1%"_s.arg(std::lround(view->zoom() * 100)));
    // One step up from 100% gives 1.25, which is not listed, so the box shows 125% as its
    // placeholder.
    zoomBox->setCurrentIndex(index);
}

void ReportPreview::printPages()
{
    // Only a ReportError is handled here; without a handler set it is dropped silently, and other
    // exceptions pass through.
    try {
        ReportOutput::print(document_, this);
    } catch (const ReportError &e) {
        // Nothing was printed, and the pages stay in the window to try again.
        if (printFailed)
            printFailed(e);
    }
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown:
        nextPage();
        return;
    case Qt::Key_PageUp:
        previousPage();
        return;
    case Qt::Key_Home:
        firstPage();
        return;
    case Qt::Key_End:
        lastPage();
        return;
    case Qt::Key_Plus:
    // Equal is accepted too, since on many keyboards plus is the shifted equal key. Without Ctrl
    // these keys go on to QWidget.
    case Qt::Key_Equal:
        if (control) {
            setZoom(zoom() * 1.25);
            return;
        }
        break;
    case Qt::Key_Minus:
        if (control) {
            setZoom(zoom() / 1.25);
            return;
        }
        break;
    case Qt::Key_P:
        if (control) {
            printPages();
            return;
        }
        break;
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Only observes the resize: the base class result is returned, so the viewport still handles
    // the event itself.
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        applyFit();
    return QWidget::eventFilter(watched, event);
}
