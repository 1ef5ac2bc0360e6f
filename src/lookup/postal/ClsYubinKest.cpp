#include "ClsYubinKest.h"

#include "FmYubinKest.h"
#include "ModYubinKest.h"
#include "platform/controls/ModalDialog.h"
#include "platform/db/DbError.h"

#include <stdexcept>

void ClsYubinKest::FormShow()
{
    ModYubinKest &module = ModYubinKest::instance();
    // A lookup that does not end with the choose action hands back nothing.
    module.Ret郵便番号.clear();
    module.Ret住所.clear();
    module.YubinDicFile = QString::fromStdString(yubin);
    module.YubinDataFile = QString::fromStdString(data);
    module.YubinColorSet = colorSet;
    // A fresh dialog for every showing, so nothing it showed carries over.
    FmYubinKest dialog(module);
    try {
        dialog.Load();
    } catch (const DbError &e) {
        // Nothing was shown; what the loading opened is closed, so the next FormShow starts clean.
        dialog.Unload();
        throw std::runtime_error(e.description().toStdString());
    }
    showModal(dialog);
}

void ClsYubinKest::SetRetVal()
{
    const ModYubinKest &module = ModYubinKest::instance();
    code = module.Ret郵便番号.toStdString();
    address = module.Ret住所.toStdString();
}
