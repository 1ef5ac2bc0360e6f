/*
 * Holds nothing between calls: each lookup checks the dictionary file, creates a fresh lookup
 * object, and turns what its dialog returns into one text block. A failure inside the library ends
 * here as an empty result, so callers need no handler for it.
 */
#include "PostalLookup.h"

#include "ModKestM.h"
#include "Msg.h"
#include "lookup/YubinKestInterface.h"
#include "platform/component/ComponentLoader.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<QString> lookUpPostalAddress(const ModKestM &state)
{
    // A folder at the dictionary's path is no dictionary.
    if (!QFileInfo(state.YubinFile).isFile()) {
        ShowMsg(u"その他"_s, u"ファイルなし"_s, u"郵便番号辞書"_s);
        return std::nullopt;
    }
    QString code, address;
    try {
        auto lookup =
            ComponentLoader::createAs<YubinKestInterface>(QString::fromLatin1(YubinKestInterface::ClassId));
        if (!lookup)
            return std::nullopt;
        // Both paths go in before the dialog is shown, and the results are read only after
        // SetRetVal. Keep this order.
        lookup->setPcData(state.DataFile.toStdString());
        lookup->setPcYubin(state.YubinFile.toStdString());
        lookup->setPcColorSet(1);
        lookup->FormShow();
        lookup->SetRetVal();
        code = QString::fromStdString(lookup->pc郵便番号());
        address = QString::fromStdString(lookup->pc住所());
    } catch (...) {
        // the library's failure leaves the caller's box as it is, without a message
        return std::nullopt;
    }
    // An empty code discards the address too.
    if (code.isEmpty())
        return std::nullopt;
    return u"〒"_s + ModKestM::Edit郵便番号(code) + u"\r\n"_s + address;
}
