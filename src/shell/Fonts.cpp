#include "Fonts.h"

#include <QApplication>
#include <QFont>

using namespace Qt::StringLiterals;

void installFontSubstitutions()
{
    QFont::insertSubstitution(u"ＭＳ Ｐ明朝"_s, u"IPA P明朝"_s);
    QFont::insertSubstitution(u"ＭＳ Ｐゴシック"_s, u"IPA Pゴシック"_s);
    QFont::insertSubstitution(u"ＭＳ 明朝"_s, u"IPA明朝"_s);
    QFont::insertSubstitution(u"ＭＳ ゴシック"_s, u"IPAゴシック"_s);
}

void installProgramFont()
{
    installFontSubstitutions();
    // The desktop's default font follows the language (DejaVu Sans, or IPAGothic under ja_JP) and every
    // height laid out from it with it: the line grid showed 12 rows in one locale and 13 in the other.
    // In pixels, as the layouts are: 13 gives the grid's rows (the font's height and 6) 12 whole rows in
    // its box, and keeps the captions within theirs.
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);
}
