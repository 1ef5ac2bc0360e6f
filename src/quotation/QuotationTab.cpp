#include "QuotationTab.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MemoBox.h"
#include "platform/controls/NumberBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/types/Twips.h"
#include "shell/KestM.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>

using namespace Qt::StringLiterals;

static QLabel *caption(const QString &text, QWidget *parent, double left, double top, double width)
{
    auto *label = new QLabel(text, parent);
    setTwipsGeometry(label, left, top, width, 330);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QuotationTab::QuotationTab(ModKestM &state, KestM &main, QWidget *parent)
    : QWidget(parent), state(state), main(main)
{
    editor = new QWidget(this);
    setTwipsGeometry(editor, 0, 0, 10440, 8900);
    buildHeader();
    buildTotals();
    buildPanels();
    buildButtonColumn();
}

void QuotationTab::buildHeader()
{
    caption(u"No."_s, editor, 120, 120, 400);
    txtNo = new TextBox(editor);
    setTwipsGeometry(txtNo, 520, 120, 1200, 330);
    cmd前伝票 = new CommandButton(u"◀"_s, u"前伝票 : １つ前の伝票番号の伝票を表示します。"_s, editor);
    setTwipsGeometry(cmd前伝票, 1760, 120, 330, 330);
    cmd次伝票 = new CommandButton(u"▶"_s, u"次伝票 : 次の伝票番号の伝票を表示します。"_s, editor);
    setTwipsGeometry(cmd次伝票, 2100, 120, 330, 330);
    cmd転記 = new CommandButton(u"転記"_s, u"過去に作成した見積書から転記します"_s, editor);
    setTwipsGeometry(cmd転記, 2520, 120, 800, 330);
    dt日付 = new DateBox(editor);
    setTwipsGeometry(dt日付, 8120, 120, 2235, 330);

    cmb顧客名 = new ComboBox(editor);
    setTwipsGeometry(cmb顧客名, 120, 560, 4300, 330);
    cmd顧客参照 = new CommandButton(editor);
    cmd顧客参照->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmd顧客参照->setHint(u"顧客検索　:  検索フォームを開きます"_s);
    setTwipsGeometry(cmd顧客参照, 4460, 560, 360, 330);
    cmb敬称 = new ComboBox(editor);
    setTwipsGeometry(cmb敬称, 4860, 560, 900, 330);

    txt顧客情報 = new MemoBox(editor);
    setTwipsGeometry(txt顧客情報, 120, 960, 4300, 1320);
    cmd郵便 = new CommandButton(u"〒"_s, u"郵便番号検索フォームを開きます"_s, editor);
    setTwipsGeometry(cmd郵便, 4460, 960, 360, 330);
    caption(u"税区分"_s, editor, 4860, 960, 900);
    cmb顧客税区分 = new ComboBox(editor);
    cmb顧客税区分->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb顧客税区分, 4860, 1300, 1100, 330);

    const struct {
        const char16_t *label;
        double top;
    } conditions[] = {{u"件　　　名", 560}, {u"有効期限", 940}, {u"支払条件", 1320}, {u"受渡場所", 1700},
                      {u"納　　期", 2080}};
    for (const auto &c : conditions)
        caption(QString::fromUtf16(c.label), editor, 6150, c.top, 950);
    txt件名 = new TextBox(editor);
    setTwipsGeometry(txt件名, 7120, 560, 3200, 330);
    ComboBox **combos[] = {&cmb有効期限, &cmb支払条件, &cmb受渡場所, &cmb納期};
    for (int i = 0; i < 4; ++i) {
        *combos[i] = new ComboBox(editor);
        setTwipsGeometry(*combos[i], 7120, conditions[i + 1].top, 3200, 330);
    }

    caption(u"メモ"_s, editor, 120, 2360, 600);
    txtメモ = new MemoBox(editor);
    setTwipsGeometry(txtメモ, 120, 2680, 4300, 900);

    lbl自社名 = new Label(editor);
    setTwipsGeometry(lbl自社名, 4860, 2360, 2800, 400);
    lbl自社名->setFont(QFont(u"ＭＳ Ｐ明朝"_s, 12));
    lbl自社情報 = new Label(editor);
    setTwipsGeometry(lbl自社情報, 4860, 2760, 2800, 820);
    lbl自社情報->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl自社情報->setCursor(Qt::PointingHandCursor);

    for (int i = 0; i < 4; ++i) {
        txt印鑑[i] = new TextBox(editor);
        txt印鑑[i]->setFrame(false);
        txt印鑑[i]->setAlignment(Qt::AlignCenter);
        setTwipsGeometry(txt印鑑[i], 7900 + i * 600, 2850, 400, 230);
    }
    for (auto &line : 印鑑Line) {
        line = new QFrame(editor);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        line->setPalette(QPalette(Qt::black));
    }
}

void QuotationTab::placeLine(QFrame *line, int x1, int y1, int x2, int y2)
{
    const int left = twipsToPixels(std::min(x1, x2)), top = twipsToPixels(std::min(y1, y2));
    const int right = twipsToPixels(std::max(x1, x2)), bottom = twipsToPixels(std::max(y1, y2));
    line->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void QuotationTab::buildTotals()
{
    const struct {
        const char16_t *label;
        NumberBox *&box;
        double left;
    } totals[] = {{u"お見積金額", num見積金額, 120},
                  {u"税抜計", num税抜計, 2820},
                  {u"消費税", num消費税, 5220},
                  {u"税込合計", num合計, 7620}};
    for (const auto &t : totals) {
        QLabel *label = caption(QString::fromUtf16(t.label), editor, t.left, 7820, 1000);
        if (&t.box == &num税抜計)
            lbl税抜計 = label;
        if (&t.box == &num消費税)
            Lbl消費税 = label;
        t.box = new NumberBox(editor);
        t.box->setCurrencyMode(true);
        t.box->setPattern(u"#,###"_s);
        t.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTwipsGeometry(t.box, t.left + 1000, 7820, 1500, 360);
    }
    num見積金額->setFont(QFont(num見積金額->font().family(), 11, QFont::Bold));
}

void QuotationTab::buildPanels()
{
    CnEntryMsg = new Panel(editor);
    setTwipsGeometry(CnEntryMsg, 3300, 5000, 3600, 800);
    EntryMsg = new QLabel(CnEntryMsg);
    EntryMsg->setAlignment(Qt::AlignCenter);
    EntryMsg->setGeometry(CnEntryMsg->rect());
    CnEntryMsg->hide();

    Cn印刷選択 = new Panel(editor);
    setTwipsGeometry(Cn印刷選択, 3000, 3660, 4400, 2000);
    cmb用紙選択 = new ComboBox(Cn印刷選択);
    cmb用紙選択->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb用紙選択, 300, 300, 2200, 330);
    chk日付印刷 = new QCheckBox(u"日付印刷"_s, Cn印刷選択);
    setTwipsGeometry(chk日付印刷, 2700, 300, 1400, 330);
    cmdプレビュー = new CommandButton(u"プレビュー"_s, Cn印刷選択);
    setTwipsGeometry(cmdプレビュー, 300, 1100, 1200, 450);
    cmd印刷実行 = new CommandButton(u"印刷"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷実行, 1600, 1100, 1200, 450);
    cmd印刷キャンセル = new CommandButton(u"キャンセル"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷キャンセル, 2900, 1100, 1200, 450);
    Cn印刷選択->hide();
}

void QuotationTab::buildButtonColumn()
{
    const struct {
        CommandButton *&button;
        const char16_t *caption;
        const char16_t *hint;
        double gapAfter;
    } column[] = {
        {cmd閉じる, u"閉じる", u"Kest見積書を終了します。伝票の登録は忘れてませんか", 0},
        {cmd登録, u"登録", u"画面上の伝票を登録保存します", 0},
        {cmd削除, u"削除", u"画面上の伝票を削除します。一度削除するともとに戻せません。", 0},
        {cmdクリア, u"クリア", u"伝票情報を画面上から消去します。登録済みの伝票は無くなりません。", 0},
        {cmd印刷, u"印刷", u"印刷サブメニューを開きます", 160},
        {cmd顧客マスタ, u"顧客", u"顧客情報フォームを開きます", 0},
        {cmd商品, u"商品", u"商品情報フォームを開きます", 0},
        {cmd単位, u"コード", u"単位登録フォームを開きます", 160},
        {cmd行挿入, u"行挿入", nullptr, 0},
        {cmd行削除, u"行削除", u"明細行のフォーカスのある行を１行削除します。", 0},
        {cmd小計, u"小計", u"小計を計算し、明細行のフォーカスがある部分に小計行を挿入します。", 160},
        {cmdHint, u"ヒント", nullptr, 0},
    };
    double top = 120;
    for (const auto &b : column) {
        b.button = new CommandButton(QString::fromUtf16(b.caption), this);
        if (b.hint)
            b.button->setHint(QString::fromUtf16(b.hint));
        setTwipsGeometry(b.button, 10560, top, 1300, 500);
        top += 560 + b.gapAfter;
    }
}
