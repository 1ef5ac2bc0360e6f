/*
 * Keeps one shared state object, built on first use, and maps keys to kana by position in two
 * parallel tables.
 */
#include "ModYubinKest.h"

#include "platform/ime/InputMethod.h"

#include <iterator>

ModYubinKest &ModYubinKest::instance()
{
    static ModYubinKest state;
    return state;
}

void ModYubinKest::SetIME(QWidget *window, int open)
{
    InputMethod::setOpen(window, open != 0);
}

QString KeyToKana(QChar KeyAscii)
{
    // The kana keyboard's rows: each key above the kana it carries.
    static constexpr char16_t Keys[] = u"1234567890-^qwertyuiopasdfghjkl;:]zxcvbnm,./\\";
    static constexpr char16_t Kana[] = u"ﾇﾌｱｳｴｵﾔﾕﾖﾜﾎﾍﾀﾃｲｽｶﾝﾅﾆﾗｾﾁﾄｼﾊｷｸﾏﾉﾘﾚｹﾑﾂｻｿﾋｺﾐﾓﾈﾙﾒﾛ";
    // Both sizes count the closing null: 45 keys against 45 kana, so a character added to one
    // table alone does not build.
    static_assert(std::size(Keys) == 46 && std::size(Kana) == 46);
    const QStringView keys(Keys), kana(Kana);
    if (kana.contains(KeyAscii))
        return QString(KeyAscii);
    // Only A to Z fold to the table's lower case: Q becomes q, index 12, which gives ﾀ.
    const QChar key = KeyAscii >= u'A' && KeyAscii <= u'Z' ? QChar(KeyAscii.unicode() + 0x20) : KeyAscii;
    const qsizetype p = keys.indexOf(key);
    return p < 0 ? QString() : kana.mid(p, 1).toString();
}
