// The colour and font pickers of the layout settings windows: they change the boxes only; Cancel
// changes nothing.
#include "LayoutSettingsWindow.h"

#include "platform/controls/Label.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/TextBox.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/NumberFormat.h"

#include <QCheckBox>
#include <QFont>

using namespace Qt::StringLiterals;

namespace {
// The platform's colour value: red in the low byte, then green, then blue.
qint64 colourValue(const QColor &colour)
{
    return qint64(colour.red()) | qint64(colour.green()) << 8 | qint64(colour.blue()) << 16;
}
} // namespace

void LayoutSettingsWindow::pickColour(Label *box, NumberBox *number)
{
    // The window's dialog starts at the last colour chosen in it, the first time at the box's own.
    const QColor initial = dialog.colour.value_or(box->palette().color(QPalette::Window));
    const std::optional<QColor> chosen = Dialogs::chooseColor(this, initial);
    if (!chosen)
        return;
    dialog.colour = *chosen;
    setColour(box, number, colourValue(*chosen));
}

void LayoutSettingsWindow::pickFont(const FontRow &row)
{
    // Letters in the size box open no dialog.
    float size = float(row.preset);
    if (const QString typed = row.size->text(); !typed.isEmpty()) {
        const std::optional<double> number = NumberFormat::parse(typed);
        if (!number)
            return;
        size = float(*number);
    }
    QFont initial(row.font->text().isEmpty() ? u"ＭＳ Ｐ明朝"_s : row.font->text());
    if (size > 0)
        initial.setPointSizeF(size);
    // Only the company name's row ties its bold box to the dialog; the others show the dialog's last.
    if (row.boldInDialog)
        dialog.bold = row.bold->isChecked();
    initial.setBold(dialog.bold);

    const std::optional<QFont> chosen = Dialogs::chooseFont(this, initial);
    if (!chosen)
        return;
    dialog.bold = chosen->bold();
    row.font->setText(chosen->family());
    // Written as a single-precision number: 12 points give "12", ten and a half "10.5".
    const double points = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : size;
    row.size->setText(QString::number(double(float(points)), 'g', 7));
    if (row.boldInDialog)
        row.bold->setChecked(chosen->bold());
}
