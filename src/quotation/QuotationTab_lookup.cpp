// The customer and postal lookups, through the lookup libraries.
#include "QuotationTab.h"

#include "lookup/KokyakuKestInterface.h"
#include "platform/component/ComponentLoader.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MemoBox.h"
#include "shell/ModKestM.h"
#include "shell/PostalLookup.h"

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
    // An information box that holds any text is never written to.
    const std::optional<QString> info = lookUpPostalAddress(state);
    if (info && txt顧客情報->text().isEmpty())
        txt顧客情報->setText(*info);
}
