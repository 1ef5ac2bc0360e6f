#include "ClsKokyakuKest.h"

#include "FrmKokyakuKest.h"
#include "ModKokyakuKest.h"
#include "platform/controls/ModalDialog.h"

void ClsKokyakuKest::FormShow()
{
    ModKokyakuKest &module = ModKokyakuKest::instance();
    // A lookup that does not end with the choose action hands back nothing.
    module.Ret顧客名.clear();
    module.KokyakuDataFile = QString::fromStdString(dataFile);
    // A fresh dialog for every showing, so nothing it showed carries over.
    FrmKokyakuKest dialog(module);
    showModal(dialog);
}

void ClsKokyakuKest::SetRetVal()
{
    name = ModKokyakuKest::instance().Ret顧客名.toStdString();
}
