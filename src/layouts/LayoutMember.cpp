/*
 * Holds the fixed data that tells the six print-layout windows apart: names and captions, optional
 * rows, colour defaults and the measures of the page sketch. The list is built once, on the first
 * call of all, and named searches that same list. Callers get references and pointers into it,
 * which stay valid until the program ends.
 */
#include "LayoutMember.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QSize A4{11906, 16838};
// Half a sheet of A4: the same width of 210 mm, and 16838 / 2 = 8419 twips high.
constexpr QSize A5Sideways{11906, 8419};
// The Japanese (JIS) B5 of 182 by 257 mm, larger than the ISO sheet of that name.
constexpr QSize B5{10318, 14570};

// Where the blocks print on the coloured A4 papers, from the printed area's corner.
QList<std::pair<QString, QRect>> typeBFrames()
{
    // Each frame is left, top, width and height. The title, for one, runs from 8200 to 8200 + 1842
    // = 10042 twips from the corner.
    return {{u"タイトル"_s, {8200, 0, 1842, 425}},
            {u"顧客情報"_s, {283, 500, 5882, 740}},
            {u"顧客名"_s, {283, 1240, 4819, 425}},
            {u"自社名"_s, {6236, 1400, 3898, 496}},
            {u"自社情報"_s, {6240, 1980, 3825, 1320}}};
}

LayoutMember member(const QString &name, const QString &key, const QString &caption,
                    const QString &confirmation)
{
    LayoutMember m;
    m.name = name;
    m.key = key;
    m.caption = caption;
    m.confirmation = confirmation;
    return m;
}

} // namespace

const QList<LayoutMember> &LayoutMember::all()
{
    static const QList<LayoutMember> members = [] {
        // Both kinds of rule colour use the column 白紙罫線色; they differ in caption, in the cleared
        // value and in how Null is read. A layout takes one of them, so the column is not written
        // twice in one save.
        const ColourRow frameColour{u"罫線、タイトルバックの色"_s, u"白紙罫線色"_s, 4673588, 4673588};
        const ColourRow lettering{u"タイトル文字の色"_s, u"タイトル文字色"_s, 16777215, 16777215};
        // With no value for Null, a Null column leaves the colour already on screen, which is the
        // cleared 0 when the window has just opened.
        const ColourRow blankRules{u"白紙用紙の罫線の色"_s, u"白紙罫線色"_s, 0, std::nullopt};

        LayoutMember a4 = member(u"SetPrnMA4"_s, u"MA4"_s, u"見積書\u3000A4白紙"_s, u"A4白紙 伝票設定"_s);
        a4.ruleColour = blankRules;
        a4.sketch = {A4,
                     {1100, 800},
                     {{u"タイトル"_s, {8010, 0, 1913, 354}},
                      {u"顧客情報"_s, {283, 445, 5882, 760}},
                      {u"顧客名"_s, {283, 1240, 4819, 425}},
                      {u"自社名"_s, {6030, 1410, 4065, 510}},
                      {u"自社情報"_s, {6240, 1980, 3825, 1320}}}};

        LayoutMember a4b =
            member(u"SetPrnMA4B"_s, u"MA4B"_s, u"見積書\u3000A4 Type B"_s, u"A4 Type B 伝票設定"_s);
        a4b.ruleColour = frameColour;
        a4b.titleColour = lettering;
        a4b.sketch = {A4, {1100, 800}, typeBFrames()};

        LayoutMember a4c =
            member(u"SetPrnMA4C"_s, u"MA4C"_s, u"見積書\u3000A4 Type C"_s, u"A4 Type C 伝票設定"_s);
        a4c.ruleColour = frameColour;
        a4c.titleColour = lettering;
        a4c.sketch = {A4, {1100, 800}, typeBFrames()};

        LayoutMember a5 = member(u"SetPrnMA5"_s, u"MA5"_s, u"見積書\u3000A5"_s, u"A5白紙 伝票設定"_s);
        a5.ruleColour = frameColour;
        a5.titleColour = lettering;
        // Hides the row without dropping it: the texts behind it still go through clear, read and
        // save.
        a5.sealsShown = false;
        a5.sketch = {A5Sideways,
                     {900, 700},
                     {{u"タイトル"_s, {8360, 0, 1842, 425}},
                      {u"顧客情報"_s, {285, 495, 5880, 555}},
                      {u"顧客名"_s, {283, 1063, 4819, 425}},
                      {u"自社名"_s, {6030, 1275, 4140, 495}},
                      {u"自社情報"_s, {6090, 1845, 4155, 780}}}};

        LayoutMember b5 = member(u"SetPrnMB5"_s, u"MB5"_s, u"見積書\u3000B5白紙"_s, u"B5白紙 伝票設定"_s);
        b5.ruleColour = blankRules;
        b5.sketch = {B5,
                     {800, 900},
                     {{u"タイトル"_s, {7441, 0, 1559, 354}},
                      {u"顧客情報"_s, {71, 496, 4464, 850}},
                      {u"顧客名"_s, {75, 1410, 4455, 420}},
                      {u"自社名"_s, {5386, 1417, 3756, 567}},
                      {u"自社情報"_s, {5310, 2055, 3825, 1305}}}};

        // The pre-printed form: the title stands at the top left, lowered by T1 (drawn lowered further
        // than it prints, so the offset shows).
        LayoutMember k352 = member(u"SetPrnK352"_s, u"K352"_s, u"見積書 K-352"_s, u"K-352 伝票設定"_s);
        // Without the title position the window builds no 左, 中央, 右 buttons and leaves that column
        // out of its save.
        k352.titlePosition = false;
        k352.t1Label = true;
        // The last value switches on the sketch's T1 marker, which the other five leave off.
        k352.sketch = {A4,
                       {880, 460},
                       {{u"タイトル"_s, {283, 600, 2552, 354}},
                        {u"顧客情報"_s, {283, 1100, 5174, 850}},
                        {u"顧客名"_s, {280, 2050, 4677, 425}},
                        {u"自社名"_s, {6450, 1900, 4320, 675}},
                        {u"自社情報"_s, {6520, 2680, 4323, 1204}}},
                       true};

        return QList<LayoutMember>{a4, a4b, a4c, a5, b5, k352};
    }();
    return members;
}

// The match is exact, case included. The pointer leads into the static list, so the caller must
// not delete it; an unknown name gives nullptr.
const LayoutMember *LayoutMember::named(const QString &name)
{
    for (const LayoutMember &member : all())
        if (member.name == name)
            return &member;
    return nullptr;
}
