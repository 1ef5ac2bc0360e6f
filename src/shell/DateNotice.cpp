#include "DateNotice.h"

#include "Msg.h"
#include "platform/controls/DateBox.h"

using namespace Qt::StringLiterals;

void tellRefusedDates(DateBox *box)
{
    // Queued: the box refuses from inside its focus and mouse handling, where no dialog should run.
    QObject::connect(
        box, &DateBox::refused, box,
        [](const QString &text) {
            ShowMsg(u"その他"_s, u"注意"_s,
                    u"「%1」は日付として読み取れません。\n"
                    u"2026/12/24、20261224、令和8年12月24日 のように入力してください。"_s.arg(text));
        },
        Qt::QueuedConnection);
}
