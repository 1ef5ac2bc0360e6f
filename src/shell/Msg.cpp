/*
 * Shows the program's standard messages from one table of texts. ShowMsg picks the routine for a
 * category, the routine hands its fixed category to showFrom, and that finds the entry for the
 * kind and passes it to show, which builds the text and asks the dialogs layer. The result is true
 * only when a Yes/No question was answered with Yes. A new category needs its entries in the
 * catalogue, a routine and a row in the routes of ShowMsg.
 */
#include "Msg.h"

#include "platform/dialogs/Dialogs.h"

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Styles by the values of the message box they were written for.
enum Style : int {
    YesNoYes = 0x24, // Yes/No, question, Yes preselected
    YesNoNo = 0x124, // Yes/No, question, No preselected
    OkInfo = 0x40,   // OK, information
    OkWarn = 0x30,   // OK, warning
};

// The views do not own their characters. They may point only to text that lives as long as the
// table, as the string literals here do.
struct Entry {
    std::u16string_view category;
    std::u16string_view kind;
    // The prompt is before + the caller's text + after; the caller's text only where withText is set.
    std::u16string_view before;
    // Where this is false, the text a caller passes is dropped without notice.
    bool withText;
    std::u16string_view after;
    std::u16string_view caption;
    Style style;
};

// In the order each category tests its kinds.
constexpr Entry catalogue[] = {
    {u"登録", u"確認", u"", true, u" を登録します。よろしいですか", u"登録の確認", YesNoYes},
    {u"登録", u"データ確認", u"データ ", true, u" を登録します。よろしいですか", u"登録の確認", YesNoYes},
    {u"登録", u"コード指定", u"コードが指定されていません。コードを指定してください。", false, u"",
     u"登録注意", OkInfo},
    {u"登録", u"完了", u"", true, u" を登録しました。", u"登録完了", OkInfo},
    {u"登録", u"完了2", u"データ  ", true, u" を登録しました。", u"登録完了", OkInfo},
    {u"登録", u"チェック", u"入力必須項目が空白です。", false, u"", u"入力項目のチェック", OkInfo},
    {u"登録", u"商品未登録", u"登録商品データがありません。", false, u"", u"入力項目のチェック", OkInfo},
    {u"登録", u"データなし", u"登録がデータがありません。", false, u"", u"入力項目のチェック", OkInfo},

    {u"転記", u"確認", u"", true, u" に転記します。よろしいですか", u"登録の確認", YesNoNo},

    {u"削除", u"確認", u"すべてのデータを削除します。よろしいですか", false, u"", u"削除の確認", YesNoNo},
    {u"削除", u"伝票確認", u"伝票 ", true, u" を削除します。よろしいですか", u"削除の確認", YesNoNo},
    {u"削除", u"伝票確認2", u"", true, u" を削除します。よろしいですか", u"削除の確認", YesNoNo},
    {u"削除", u"データ確認", u"データ ", true, u" を削除します。よろしいですか", u"削除の確認", YesNoNo},
    {u"削除", u"指定確認", u"指定された ", true, u" を削除します。よろしいですか", u"削除の確認", YesNoNo},
    {u"削除", u"伝票完了", u"伝票 ", true, u" を削除しました。", u"削除の完了", OkInfo},
    {u"削除", u"削除不可能", u"", true, u"削除できません。", u"削除の拒否", OkInfo},
    {u"削除", u"伝票完了2", u"", true, u" を削除しました。", u"削除の完了", OkInfo},
    {u"削除", u"完了", u"データ ", true, u" を削除しました。", u"削除の完了", OkInfo},
    {u"削除", u"削除不可", u"", true,
     u" にデータがあるため削除できません。メンテナンス機能で削除してください。", u"削除不可", OkInfo},

    {u"入力", u"上行空白", u"上の行が空白です。データは連続して指定してください。", false, u"", u"入力注意",
     OkInfo},
    {u"入力", u"区分なし", u"区分が指定されていません。区分を指定してください", false, u"", u"入力注意",
     OkWarn},
    {u"入力", u"必須入力なし", u"", true, u"指定されていません。確認してください", u"入力注意", OkWarn},
    {u"入力", u"重複", u"", true, u"が重複しています。確認してください", u"入力注意", OkWarn},
    {u"入力", u"範囲外", u"", true, u"が指定範囲外です。確認してください", u"入力注意", OkWarn},
    {u"入力", u"数字のみ", u"", true, u"には数字以外使用できません", u"入力注意", OkWarn},

    {u"行指定", u"無効行", u"無効な行が指定されています。行指定をやり直してください。", false, u"",
     u"入力注意", OkWarn},
    {u"行指定", u"指定なし", u"行が指定されていません。行指定してください。", false, u"", u"入力注意",
     OkWarn},
    {u"行指定", u"重複", u"指定行は１回に１行です。行指定をやり直してください。", false, u"", u"入力注意",
     OkWarn},
    {u"行指定", u"余白なし", u"行挿入する余白はありません。", false, u"", u"行挿入注意", OkWarn},

    {u"クリア", u"確認", u"画面をクリアします。よろしいですか", false, u"", u"画面クリアの確認", YesNoNo},

    {u"印刷", u"確認", u"", true, u"を印刷します。よろしいですか", u"印刷の確認", YesNoNo},

    {u"その他", u"コピー完了", u"", true, u"コピーしました。", u"コピー完了", OkInfo},
    {u"その他", u"読込み完了", u"", true, u"読込みしました。", u"読込完了", OkInfo},
    {u"その他", u"メッセージ", u"", true, u"", u"情報", OkInfo},
    {u"その他", u"注意", u"", true, u"", u"注意", OkInfo},
    {u"その他", u"ファイルなし", u"", true, u"がありません。確認してください。", u"ファイルチェック", OkInfo},
    {u"その他", u"確認", u"", true, u"、よろしいですか", u"確認", YesNoYes},
};

// The length is passed along because a view need not end in a null character. The cast relies on
// QChar having the layout of one UTF-16 unit, and the QString takes its own copy.
QString toQString(std::u16string_view s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

bool show(const Entry &entry, const QString &text)
{
    MessageRequest request;
    request.caption = toQString(entry.caption);
    // For 登録 and 確認 with the text "A", this gives "A を登録します。よろしいですか".
    request.text = toQString(entry.before) + (entry.withText ? text : QString()) + toQString(entry.after);
    // The style is read in three parts: the lowest digit gives the buttons, the next the icon, and
    // 0x100 the preselected button. YesNoNo, 0x124, splits into 4 for Yes/No, 0x20 for the
    // question icon and 0x100 for the second button, No. OkInfo, 0x40, has no case of its own and
    // takes the default icon.
    const bool yesNo = (entry.style & 0x0f) == 0x04;
    request.buttons = yesNo ? MessageButtons::YesNo : MessageButtons::Ok;
    switch (entry.style & 0xf0) {
    case 0x20:
        request.icon = MessageIcon::Question;
        break;
    case 0x30:
        request.icon = MessageIcon::Warning;
        break;
    default:
        request.icon = MessageIcon::Information;
        break;
    }
    request.secondButtonDefault = (entry.style & 0x100) != 0;
    const MessageAnswer answer = Dialogs::message(request);
    // A message with only OK gives false even when confirmed, so its result says nothing about the
    // user's choice.
    return yesNo && answer == MessageAnswer::Yes;
}

// Names compare as exact texts: no trimming, width and case count.
bool showFrom(std::u16string_view category, const QString &kind, const QString &text)
{
    // The first match wins, so a second entry with the same category and kind would never be
    // shown.
    for (const Entry &entry : catalogue)
        if (entry.category == category && toQString(entry.kind) == kind)
            return show(entry, text);
    // An unknown kind shows nothing and looks to the caller like a No, so a mistyped kind cancels
    // the action without a message.
    return false;
}

} // namespace

bool Msg登録(const QString &kind, const QString &text)
{
    return showFrom(u"登録", kind, text);
}

bool Msg転記(const QString &kind, const QString &text)
{
    return showFrom(u"転記", kind, text);
}

bool Msg削除(const QString &kind, const QString &text)
{
    return showFrom(u"削除", kind, text);
}

// Gives false whatever was shown, so a Yes/No entry added to this category would lose its answer
// here. Msg行指定 works the same way.
bool Msg入力(const QString &kind, const QString &text)
{
    showFrom(u"入力", kind, text);
    return false;
}

bool Msg行指定(const QString &kind, const QString &text)
{
    showFrom(u"行指定", kind, text);
    return false;
}

bool Msgクリア(const QString &kind, const QString &text)
{
    return showFrom(u"クリア", kind, text);
}

bool Msg印刷(const QString &kind, const QString &text)
{
    return showFrom(u"印刷", kind, text);
}

bool Msgその他(const QString &kind, const QString &text)
{
    return showFrom(u"その他", kind, text);
}

bool ShowMsg(const QString &category, const QString &kind, const QString &text)
{
    struct Route {
        std::u16string_view category;
        bool (*routine)(const QString &, const QString &);
    };
    static constexpr Route routes[] = {
        {u"登録", Msg登録},     {u"転記", Msg転記},     {u"削除", Msg削除}, {u"入力", Msg入力},
        {u"行指定", Msg行指定}, {u"クリア", Msgクリア}, {u"印刷", Msg印刷}, {u"その他", Msgその他},
    };
    // An unlisted category ends like an unknown kind: no message appears and the result is false.
    for (const Route &route : routes)
        if (toQString(route.category) == category)
            return route.routine(kind, text);
    return false;
}
