#include "QuotationTab.h"

#include "platform/types/TwipsGeometry.h"
#include "shell/KestM.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

QuotationTab::QuotationTab(ModKestM &state, KestM &main, QWidget *parent)
    : QWidget(parent), state(state), main(main)
{
    editor = new QWidget(this);
    editor->setGeometry(0, 0, twipsToPixels(10440), twipsToPixels(8800));

    struct Button {
        QPushButton *&button;
        const char16_t *caption;
        const char16_t *hint;
    };
    const Button column[] = {
        {cmd閉じる, u"閉じる", u"Kest見積書を終了します。伝票の登録は忘れてませんか"},
        {cmd登録, u"登録", u"画面上の伝票を登録保存します"},
        {cmd削除, u"削除", u"画面上の伝票を削除します。一度削除するともとに戻せません。"},
        {cmdクリア, u"クリア", u"伝票情報を画面上から消去します。登録済みの伝票は無くなりません。"},
        {cmd印刷, u"印刷", u"印刷サブメニューを開きます"},
        {cmd顧客マスタ, u"顧客", u"顧客情報フォームを開きます"},
        {cmd商品, u"商品", u"商品情報フォームを開きます"},
        {cmd単位, u"コード", u"単位登録フォームを開きます"},
        {cmd行挿入, u"行挿入", nullptr},
        {cmd行削除, u"行削除", u"明細行のフォーカスのある行を１行削除します。"},
    };
    int top = 120;
    for (const Button &b : column) {
        b.button = new QPushButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setToolTip(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, 10560, top, 1300, 500);
        top += b.button == cmd印刷 || b.button == cmd単位 ? 720 : 560;
    }
}
