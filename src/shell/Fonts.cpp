#include "Fonts.h"

#include <QFont>

using namespace Qt::StringLiterals;

void installFontSubstitutions()
{
    QFont::insertSubstitution(u"ＭＳ Ｐ明朝"_s, u"IPA P明朝"_s);
    QFont::insertSubstitution(u"ＭＳ Ｐゴシック"_s, u"IPA Pゴシック"_s);
    QFont::insertSubstitution(u"ＭＳ 明朝"_s, u"IPA明朝"_s);
    QFont::insertSubstitution(u"ＭＳ ゴシック"_s, u"IPAゴシック"_s);
}
