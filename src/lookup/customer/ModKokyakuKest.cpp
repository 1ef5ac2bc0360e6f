#include "ModKokyakuKest.h"

using namespace Qt::StringLiterals;

ModKokyakuKest &ModKokyakuKest::instance()
{
    static ModKokyakuKest state;
    return state;
}

void GetKanaVariants(const QString &initial, std::optional<QString> &katakana,
                     std::optional<QString> &halfWidth)
{
    // One position per syllable in the three forms; an initial is looked up at its first position, so
    // the や and わ rows' い, う and え give the あ row's forms.
    static const QString hiragana = u"あいうえおかきくけこさしすせそたちつてと"
                                    u"なにぬねのはひふへほまみむめも"
                                    u"やいゆえよらりるれろわいうゑをん"_s;
    static const QString katakanaForms = u"アイウエオカキクケコサシスセソタチツテト"
                                         u"ナニヌネノハヒフヘホマミムメモ"
                                         u"ヤイユエヨラリルレロワイユヱヲン"_s;
    static const QString halfWidthForms = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"
                                          u"ﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓ"
                                          u"ﾔｲﾕｴﾖﾗﾘﾙﾚﾛﾜｲｳｴｦﾝ"_s;

    katakana.reset();
    halfWidth.reset();
    const qsizetype p = initial.isEmpty() ? -1 : hiragana.indexOf(initial);
    if (p < 0)
        return;
    katakana = katakanaForms.mid(p, 1);
    halfWidth = halfWidthForms.mid(p, 1);
}
