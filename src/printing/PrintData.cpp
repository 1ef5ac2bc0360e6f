#include "PrintData.h"

#include "shell/PrintState.h"

namespace PrintData {

void copyHeader(PrintState &state, const Quotation &q, const QString &companyInfo, bool printDate)
{
    state.PrnNo = Value(q.伝票番号);
    state.Prn日付 = Value(printDate && !q.日付.isNull() ? q.日付表示 : QString());
    state.Prn顧客情報 = q.顧客情報;
    state.Prn顧客名 = q.顧客名;
    state.Prn自社情報 = Value(companyInfo);
    state.Prn件名 = q.件名;
    state.Prn支払条件 = q.支払条件;
    state.Prn受渡場所 = q.受渡場所;
    state.Prn納期 = q.納期;
    state.Prn有効期限 = q.有効期限;
    state.Prnメモ = q.メモ;
    state.Prn敬称 = q.敬称;
    state.Prn税区分 = q.税区分;
    state.Prn税抜計 = q.税抜計;
    state.Prn消費税 = q.消費税;
    state.Prn見積金額 = q.見積金額;
}

int filledLineCount(const QList<QuotationLine> &lines)
{
    // A blank line inserted between filled ones does not end the count: the totals count every line
    // below it too.
    int count = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<Currency> amount = lines[i].金額.toCurrency();
        if (!lines[i].品名.isNull() || (amount && !amount->isZero()))
            count = i + 1;
    }
    return count;
}

} // namespace PrintData
