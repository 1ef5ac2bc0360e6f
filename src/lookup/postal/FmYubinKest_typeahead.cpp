// The area lists' own handling: picks, moving between fields, and the kana type-ahead that finds a name
// by the first kana of its reading while the input method is closed.
#include "FmYubinKest.h"

#include "ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FocusLoss.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <QEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// The first row's name; "" when no reading begins with moji. A table that cannot be read finds nothing:
// the list then shows no name, and nothing stored is touched.
QString firstName(Database &db, const QString &sql, const QString &moji)
{
    try {
        Recordset rs = db.OpenRecordset(sql.arg(QString::fromUtf16(SqlText::LikeEscape)),
                                        {Value(SqlText::likeStartsWith(moji))});
        return rs.isEOF() ? QString() : rs.value(0).toString();
    } catch (const DbError &) {
        return {};
    }
}

} // namespace

QString FmYubinKest::Get都道府県名(const QString &moji)
{
    return firstName(module.YubinDataDB,
                     u"select 都道府県 from 都道府県 where かな like ?%1 order by かな, rowid limit 1"_s,
                     moji);
}

QString FmYubinKest::Get市町村名(const QString &moji)
{
    return firstName(
        module.YubinDicDB,
        u"select 市町村漢字 from 市町村名 where 市町村かな like ?%1 order by 市町村かな, rowid limit 1"_s,
        moji);
}

QString FmYubinKest::Get町名(const QString &moji)
{
    return firstName(module.YubinDicDB,
                     u"select 町名漢字 from 町名 where 町名かな like ?%1 order by 町名かな, rowid limit 1"_s,
                     moji);
}

QString &FmYubinKest::kanaOf(const ComboBox *list)
{
    return list == cmb都道府県 ? 都道府県カナ : list == cmb市町村 ? 市町村名カナ : 町名カナ;
}

void FmYubinKest::connectAreaLists()
{
    // The clerk's own pick always refills: the lists raise no pick when the program sets their text.
    connect(cmb都道府県, &ComboBox::picked, this, [this] {
        module.AreaSetByCode = false;
        read市町村();
    });
    connect(cmb市町村, &ComboBox::picked, this, [this] { read町名(); });
    connect(cmb町名, &ComboBox::picked, this, [this] { ReadGrid町名(); });
    for (ComboBox *list : {cmb都道府県, cmb市町村, cmb町名}) {
        connect(list, &ComboBox::focusLost, this, [this, list] { kanaOf(list).clear(); });
        list->installEventFilter(this);
    }
}

bool FmYubinKest::eventFilter(QObject *watched, QEvent *event)
{
    // Keys in a list are the kana keyboard's plain characters, so the input method closes there.
    if (event->type() == QEvent::FocusIn &&
        (watched == cmb都道府県 || watched == cmb市町村 || watched == cmb町名))
        ModYubinKest::SetIME(this, 0);
    return FormDialog::eventFilter(watched, event);
}

bool FmYubinKest::listKey(ComboBox *list, QKeyEvent *event)
{
    QString &kana = kanaOf(list);
    const int key = event->key();
    if ((isEnterKey(key) || key == Qt::Key_Down || key == Qt::Key_Up) &&
        !(event->modifiers() & Qt::AltModifier)) {
        // Up goes back a field, Enter and Down on to the next.
        const bool back = key == Qt::Key_Up;
        QWidget *next = TXT番地;
        if (list == cmb都道府県)
            next = back ? static_cast<QWidget *>(TXT郵便番号) : cmb市町村;
        else if (list == cmb市町村)
            next = back ? cmb都道府県 : cmb町名;
        else if (back)
            next = cmb市町村;
        next->setFocus(Qt::OtherFocusReason);
        kana.clear();
        // Taken: the list does not step to another item on its way out.
        return true;
    }
    if (key == Qt::Key_Escape) {
        kana.clear();
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;

    // Every other character goes to the type-ahead, never into the list.
    const QString added = KeyToKana(typed.front());
    // A key outside the table with nothing typed before it changes nothing.
    if (added.isEmpty() && kana.isEmpty())
        return true;
    kana += added;
    const QString name = list == cmb都道府県 ? Get都道府県名(kana)
                         : list == cmb市町村 ? Get市町村名(kana)
                                             : Get町名(kana);
    list->setText(name);
    if (name.isEmpty()) {
        kana.clear();
        if (list != cmb町名)
            return true;
    }
    if (list == cmb都道府県)
        read市町村();
    else if (list == cmb市町村)
        read町名();
    else
        ReadGrid町名();
    return true;
}
