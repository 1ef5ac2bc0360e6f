// The customer and postal lookups, through the lookup libraries.
#include "QuotationTab.h"

#include "platform/component/ComponentLoader.h"
#include "lookup/KokyakuKestInterface.h"
#include "lookup/YubinKestInterface.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void QuotationTab::connectLookupButtons()
{
    connect(cmd顧客参照, &QPushButton::clicked, this, [this] { lookUpCustomer(); });
    connect(cmd郵便, &QPushButton::clicked, this, [this] { lookUpPostalCode(); });
}

void QuotationTab::lookUpCustomer()
{
    // A library that is missing or fails says nothing; the box keeps its text and takes the focus.
    QString chosen;
    try {
        auto lookup = ComponentLoader::createAs<KokyakuKestInterface>(
            QString::fromLatin1(KokyakuKestInterface::ClassId));
        if (!lookup) {
            cmb顧客名->setFocus(Qt::OtherFocusReason);
            return;
        }
        lookup->setPcDataFile(state.DataFile.toStdString());
        lookup->setPcColorSet(1);
        lookup->FormShow();
        lookup->SetRetVal();
        chosen = QString::fromStdString(lookup->pc顧客名());
    } catch (...) {
        cmb顧客名->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (chosen.isEmpty())
        return;
    cmb顧客名->setText(chosen);
    cmb顧客名->setFocus(Qt::OtherFocusReason);
}

void QuotationTab::lookUpPostalCode()
{
    if (!QFileInfo(state.YubinFile).isFile()) {
        ShowMsg(u"その他"_s, u"ファイルなし"_s, u"郵便番号辞書"_s);
        return;
    }
    // A library that is missing or fails says nothing and changes nothing.
    QString code, address;
    try {
        auto lookup =
            ComponentLoader::createAs<YubinKestInterface>(QString::fromLatin1(YubinKestInterface::ClassId));
        if (!lookup)
            return;
        lookup->setPcData(state.DataFile.toStdString());
        lookup->setPcYubin(state.YubinFile.toStdString());
        lookup->setPcColorSet(1);
        lookup->FormShow();
        lookup->SetRetVal();
        code = QString::fromStdString(lookup->pc郵便番号());
        address = QString::fromStdString(lookup->pc住所());
    } catch (...) {
        return;
    }
    // An information box that holds any text is never written to.
    if (code.isEmpty() || !txt顧客情報->text().isEmpty())
        return;
    txt顧客情報->setText(u"〒"_s + ModKestM::Edit郵便番号(code) + u"\r\n"_s + address);
}
