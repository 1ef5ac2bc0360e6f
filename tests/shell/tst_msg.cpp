/*
 * Pins down the message boxes of the program: for a category and a kind, the exact caption, text,
 * buttons, icon and preselected button. The same inputs go through the dispatcher ShowMsg and
 * through the category's own routine, which must agree. True comes back only for Yes to a Yes/No
 * question; notices, refusals and unknown names give false. A DialogScript records the requests in
 * place of real boxes, except in the last case, which answers a real QMessageBox from the
 * keyboard.
 */
#include "platform/dialogs/Dialogs.h"
#include "shell/Msg.h"
#include "support/DialogScript.h"
#include "support/ModalWatcher.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the two enums travel as test data columns. The macro specialises a Qt template and so has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)

namespace {

using Routine = bool (*)(const QString &, const QString &);

// Finds the routine behind a category so that a case can call it without ShowMsg. An unknown
// category gives null, which callers must test before calling.
Routine routineFor(const QString &category)
{
    static const QList<std::pair<QString, Routine>> routines{
        {u"登録"_s, Msg登録},     {u"転記"_s, Msg転記},     {u"削除"_s, Msg削除}, {u"入力"_s, Msg入力},
        {u"行指定"_s, Msg行指定}, {u"クリア"_s, Msgクリア}, {u"印刷"_s, Msg印刷}, {u"その他"_s, Msgその他},
    };
    // Compares whole names exactly, so "登録" with a trailing blank finds nothing.
    for (const auto &[name, routine] : routines)
        if (name == category)
            return routine;
    return nullptr;
}

} // namespace

// Qt Test runs a slot once for each row supplied by the slot of the same name ending in _data. The
// other slots run once.
class MsgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void unknownNamesShowNothing_data();
    void unknownNamesShowNothing();
    void failedBoxGivesFalse();
    void savingCallsRegisterDirectly();
    void enterAnswersPreselected_data();
    void enterAnswersPreselected();
};

void MsgTest::catalogue_data()
{
    // The first three columns are the input and the rest the expected request. The helpers below
    // fill them by position, so a new or moved column must be changed in each of them too.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<bool>("noPreselected");

    // A question with Yes preselected, where pressing Enter at once means consent.
    const auto yesFirst = [](const char *name, const QString &category, const QString &kind,
                             const QString &text, const QString &caption, const QString &prompt) {
        QTest::newRow(name) << category << kind << text << caption << prompt << MessageButtons::YesNo
                            << MessageIcon::Question << false;
    };
    // A question with No preselected, so that pressing Enter by mistake changes nothing.
    const auto noFirst = [](const char *name, const QString &category, const QString &kind,
                            const QString &text, const QString &caption, const QString &prompt) {
        QTest::newRow(name) << category << kind << text << caption << prompt << MessageButtons::YesNo
                            << MessageIcon::Question << true;
    };
    // A notice with a single OK button. The false at the end only fills the column, since
    // catalogue() checks the preselection of questions alone.
    const auto info = [](const char *name, const QString &category, const QString &kind, const QString &text,
                         const QString &caption, const QString &prompt) {
        QTest::newRow(name) << category << kind << text << caption << prompt << MessageButtons::Ok
                            << MessageIcon::Information << false;
    };
    const auto warn = [](const char *name, const QString &category, const QString &kind, const QString &text,
                         const QString &caption, const QString &prompt) {
        QTest::newRow(name) << category << kind << text << caption << prompt << MessageButtons::Ok
                            << MessageIcon::Warning << false;
    };

    // The text goes in front of a fixed sentence that brings its own blank: "ヒント" becomes "ヒント
    // を登録します。…".
    yesFirst("登録/確認", u"登録"_s, u"確認"_s, u"ヒント"_s, u"登録の確認"_s,
             u"ヒント を登録します。よろしいですか"_s);
    yesFirst("登録/データ確認", u"登録"_s, u"データ確認"_s, u"A"_s, u"登録の確認"_s,
             u"データ A を登録します。よろしいですか"_s);
    // Some kinds have a fixed sentence. The X passed here must not appear anywhere in the prompt.
    info("登録/コード指定 ignores text", u"登録"_s, u"コード指定"_s, u"X"_s, u"登録注意"_s,
         u"コードが指定されていません。コードを指定してください。"_s);
    // The leading blank of the text is kept, so texts are not trimmed.
    info("登録/完了", u"登録"_s, u"完了"_s, u" 顧客"_s, u"登録完了"_s, u" 顧客 を登録しました。"_s);
    info("登録/完了 empty text", u"登録"_s, u"完了"_s, QString(), u"登録完了"_s, u" を登録しました。"_s);
    // This sentence has two blanks between データ and the text, and the comparison is exact.
    info("登録/完了2 two blanks", u"登録"_s, u"完了2"_s, u"B"_s, u"登録完了"_s,
         u"データ  B を登録しました。"_s);
    info("登録/チェック", u"登録"_s, u"チェック"_s, QString(), u"入力項目のチェック"_s,
         u"入力必須項目が空白です。"_s);
    info("登録/商品未登録", u"登録"_s, u"商品未登録"_s, u"X"_s, u"入力項目のチェック"_s,
         u"登録商品データがありません。"_s);
    info("登録/データなし", u"登録"_s, u"データなし"_s, u"X"_s, u"入力項目のチェック"_s,
         u"登録がデータがありません。"_s);

    // Shares its caption with the 登録 questions but, unlike them, preselects No.
    noFirst("転記/確認", u"転記"_s, u"確認"_s, u"No.12"_s, u"登録の確認"_s,
            u"No.12 に転記します。よろしいですか"_s);

    noFirst("削除/確認 ignores text", u"削除"_s, u"確認"_s, u"ヒント"_s, u"削除の確認"_s,
            u"すべてのデータを削除します。よろしいですか"_s);
    noFirst("削除/伝票確認", u"削除"_s, u"伝票確認"_s, u"7"_s, u"削除の確認"_s,
            u"伝票 7 を削除します。よろしいですか"_s);
    // The kinds ending in 2 leave out the word 伝票, so the text itself has to say what is deleted.
    noFirst("削除/伝票確認2", u"削除"_s, u"伝票確認2"_s, u"7"_s, u"削除の確認"_s,
            u"7 を削除します。よろしいですか"_s);
    noFirst("削除/データ確認", u"削除"_s, u"データ確認"_s, u"C"_s, u"削除の確認"_s,
            u"データ C を削除します。よろしいですか"_s);
    noFirst("削除/指定確認", u"削除"_s, u"指定確認"_s, u"行"_s, u"削除の確認"_s,
            u"指定された 行 を削除します。よろしいですか"_s);
    info("削除/伝票完了", u"削除"_s, u"伝票完了"_s, u"7"_s, u"削除の完了"_s, u"伝票 7 を削除しました。"_s);
    // No blank is added here: the text brings its own particle, and "この行は" runs straight into
    // "削除できません。".
    info("削除/削除不可能", u"削除"_s, u"削除不可能"_s, u"この行は"_s, u"削除の拒否"_s,
         u"この行は削除できません。"_s);
    info("削除/伝票完了2", u"削除"_s, u"伝票完了2"_s, u"7"_s, u"削除の完了"_s, u"7 を削除しました。"_s);
    info("削除/完了", u"削除"_s, u"完了"_s, u"C"_s, u"削除の完了"_s, u"データ C を削除しました。"_s);
    info("削除/削除不可", u"削除"_s, u"削除不可"_s, u"見積"_s, u"削除不可"_s,
         u"見積 にデータがあるため削除できません。メンテナンス機能で削除してください。"_s);

    // The one kind of 入力 with the information icon; the others in this category warn.
    info("入力/上行空白 information", u"入力"_s, u"上行空白"_s, u"X"_s, u"入力注意"_s,
         u"上の行が空白です。データは連続して指定してください。"_s);
    warn("入力/区分なし", u"入力"_s, u"区分なし"_s, u"X"_s, u"入力注意"_s,
         u"区分が指定されていません。区分を指定してください"_s);
    warn("入力/必須入力なし", u"入力"_s, u"必須入力なし"_s, u"顧客リンクアプリ名が"_s, u"入力注意"_s,
         u"顧客リンクアプリ名が指定されていません。確認してください"_s);
    warn("入力/重複", u"入力"_s, u"重複"_s, u"コード"_s, u"入力注意"_s,
         u"コードが重複しています。確認してください"_s);
    warn("入力/範囲外", u"入力"_s, u"範囲外"_s, u"日付"_s, u"入力注意"_s,
         u"日付が指定範囲外です。確認してください"_s);
    warn("入力/数字のみ", u"入力"_s, u"数字のみ"_s, u"数量"_s, u"入力注意"_s,
         u"数量には数字以外使用できません"_s);

    warn("行指定/無効行", u"行指定"_s, u"無効行"_s, u"X"_s, u"入力注意"_s,
         u"無効な行が指定されています。行指定をやり直してください。"_s);
    warn("行指定/指定なし", u"行指定"_s, u"指定なし"_s, u"X"_s, u"入力注意"_s,
         u"行が指定されていません。行指定してください。"_s);
    // The digits are written as escapes because full-width and ordinary digits are easily confused
    // on screen, and only the full-width ones match.
    warn("行指定/重複 full-width digits", u"行指定"_s, u"重複"_s, u"X"_s, u"入力注意"_s,
         u"指定行は\uFF11回に\uFF11行です。行指定をやり直してください。"_s);
    // Has a caption of its own, while the other 行指定 kinds use 入力注意.
    warn("行指定/余白なし", u"行指定"_s, u"余白なし"_s, u"X"_s, u"行挿入注意"_s,
         u"行挿入する余白はありません。"_s);

    noFirst("クリア/確認", u"クリア"_s, u"確認"_s, u"X"_s, u"画面クリアの確認"_s,
            u"画面をクリアします。よろしいですか"_s);

    // No blank follows the text here, unlike the 登録 question.
    noFirst("印刷/確認 no blank", u"印刷"_s, u"確認"_s, u"見積書"_s, u"印刷の確認"_s,
            u"見積書を印刷します。よろしいですか"_s);

    info("その他/コピー完了", u"その他"_s, u"コピー完了"_s, u"見積を"_s, u"コピー完了"_s,
         u"見積をコピーしました。"_s);
    // The caption 読込完了 is spelt without the み that the kind has.
    info("その他/読込み完了", u"その他"_s, u"読込み完了"_s, u"顧客を"_s, u"読込完了"_s,
         u"顧客を読込みしました。"_s);
    // This kind and 注意 below show the text unchanged and differ only in the caption.
    info("その他/メッセージ", u"その他"_s, u"メッセージ"_s, u"お知らせ"_s, u"情報"_s, u"お知らせ"_s);
    info("その他/注意 information", u"その他"_s, u"注意"_s, u"気をつけて"_s, u"注意"_s, u"気をつけて"_s);
    info("その他/ファイルなし", u"その他"_s, u"ファイルなし"_s, u"郵便番号辞書"_s, u"ファイルチェック"_s,
         u"郵便番号辞書がありません。確認してください。"_s);
    // Apart from the 登録 questions, the only one that preselects Yes.
    yesFirst("その他/確認", u"その他"_s, u"確認"_s, u"すべてのデータを初期化します。"_s, u"確認"_s,
             u"すべてのデータを初期化します。、よろしいですか"_s);
}

void MsgTest::catalogue()
{
    QFETCH(QString, category);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(bool, noPreselected);

    const bool yesNo = buttons == MessageButtons::YesNo;
    DialogScript script;
    // Yes from the dispatcher and from the category routine, then No. An OK box gives false whatever the
    // answer.
    script.expect(MessageAnswer::Yes);
    script.expect(MessageAnswer::Yes);
    script.expect(yesNo ? MessageAnswer::No : MessageAnswer::Ok);
    QCOMPARE(ShowMsg(category, kind, text), yesNo);
    Routine routine = routineFor(category);
    // Stops here if a row names a category missing from routineFor, before the null pointer would
    // be called.
    QVERIFY(routine);
    QCOMPARE(routine(kind, text), yesNo);
    QCOMPARE(ShowMsg(category, kind, text), false);

    // Three calls and three requests: each call shows exactly one box, also when ShowMsg goes
    // through the dispatcher.
    QCOMPARE(script.asked().size(), 3);
    for (const MessageRequest &asked : script.asked()) {
        QCOMPARE(asked.caption, caption);
        QCOMPARE(asked.text, prompt);
        QCOMPARE(asked.buttons, buttons);
        QCOMPARE(asked.icon, icon);
        // With a single OK button there is no second button to preselect, so the flag is compared
        // for questions only.
        if (yesNo)
            QCOMPARE(asked.secondButtonDefault, noPreselected);
    }
    QCOMPARE(script.unexpected(), 0);
}

void MsgTest::unknownNamesShowNothing_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("kind");

    // Each row is a near miss of a real name. Nothing is trimmed and no character widths are
    // converted, so all of them must show no box.
    QTest::newRow("unknown category") << u"保存"_s << u"確認"_s;
    QTest::newRow("empty category") << QString() << u"確認"_s;
    QTest::newRow("category with trailing blank") << u"登録 "_s << u"確認"_s;
    // 確認 exists in several categories but not in 入力, so kinds are looked up within their own
    // category.
    QTest::newRow("kind of another category") << u"入力"_s << u"確認"_s;
    QTest::newRow("kind with trailing blank") << u"削除"_s << u"確認 "_s;
    // The real kind 伝票確認2 ends in an ordinary 2.
    QTest::newRow("kind with full-width 2") << u"削除"_s << u"伝票確認\uFF12"_s;
    QTest::newRow("empty kind") << u"その他"_s << QString();
    QTest::newRow("kind in half-width kana") << u"その他"_s << u"ｺﾋﾟｰ完了"_s;
}

void MsgTest::unknownNamesShowNothing()
{
    QFETCH(QString, category);
    QFETCH(QString, kind);

    DialogScript script;
    QCOMPARE(ShowMsg(category, kind, u"ヒント"_s), false);
    // The unknown categories have no routine, so for those rows ShowMsg alone is checked.
    if (Routine routine = routineFor(category))
        QCOMPARE(routine(kind, u"ヒント"_s), false);
    QCOMPARE(script.asked().size(), 0);
    QCOMPARE(script.unexpected(), 0);
}

void MsgTest::failedBoxGivesFalse()
{
    // A box that could not be shown refuses the confirmation.
    DialogScript script;
    script.expect(MessageAnswer::None);
    // Yes to this kind would give true, so the false here comes from the answer None alone.
    QCOMPARE(ShowMsg(u"その他"_s, u"確認"_s, u"続けます"_s), false);
    QCOMPARE(script.asked().size(), 1);
}

void MsgTest::savingCallsRegisterDirectly()
{
    DialogScript script;
    script.expect(MessageAnswer::Yes);
    script.expect(MessageAnswer::Ok);
    script.expect(MessageAnswer::Ok);
    // Only the confirmation can give true. The two notices give false even after Ok, so their
    // result must not be read as consent.
    QCOMPARE(Msg登録(u"確認"_s, u" 山田商店"_s), true);
    QCOMPARE(Msg登録(u"チェック"_s, QString()), false);
    QCOMPARE(Msg登録(u"完了"_s, u" 山田商店"_s), false);
    QCOMPARE(script.asked().size(), 3);
    QCOMPARE(script.asked()[0].text, u" 山田商店 を登録します。よろしいですか"_s);
    QCOMPARE(script.asked()[1].text, u"入力必須項目が空白です。"_s);
    QCOMPARE(script.asked()[2].text, u" 山田商店 を登録しました。"_s);
    // Each routine knows only its own kinds.
    QCOMPARE(Msg削除(u"完了2"_s, u"X"_s), false);
    QCOMPARE(Msg印刷(u"伝票確認"_s, u"X"_s), false);
    // Still three: 完了2 belongs to 登録 and 伝票確認 to 削除, so the two calls above showed nothing.
    QCOMPARE(script.asked().size(), 3);
}

void MsgTest::enterAnswersPreselected_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<bool>("result");

    // One question of each sort: Enter on はい gives true, Enter on いいえ gives false.
    QTest::newRow("登録/確認, Yes preselected")
        << u"登録"_s << u"登録の確認"_s << u"ヒント を登録します。よろしいですか"_s << u"はい"_s << true;
    QTest::newRow("削除/確認, No preselected")
        << u"削除"_s << u"削除の確認"_s << u"すべてのデータを削除します。よろしいですか"_s << u"いいえ"_s
        << false;
}

void MsgTest::enterAnswersPreselected()
{
    QFETCH(QString, category);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, preselected);
    QFETCH(bool, result);

    // A handler left in place would take the request, and the real box this case waits for would
    // not appear.
    QVERIFY(!Dialogs::handler());
    // Filled while the box is open, because it is gone by the time ShowMsg returns.
    QString seenTitle, seenText, seenDefault;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // Has to be set up before ShowMsg, which blocks until its modal box is answered.
    onNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            // With no default button seenDefault stays empty, and the comparison below fails
            // instead of a null pointer being followed.
            if (box->defaultButton())
                seenDefault = box->defaultButton()->text();
        }
        // Goes to the focused widget, as a real key press would. It stands outside the test for
        // QMessageBox so that another kind of modal window receives the key too.
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    QCOMPARE(ShowMsg(category, u"確認"_s, u"ヒント"_s), result);
    QCOMPARE(seenTitle, caption);
    QCOMPARE(seenText, prompt);
    QCOMPARE(seenIcon, QMessageBox::Question);
    QCOMPARE(seenDefault, preselected);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(MsgTest)
#include "tst_msg.moc"
