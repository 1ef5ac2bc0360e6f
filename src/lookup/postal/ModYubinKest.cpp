#include "ModYubinKest.h"

#include "platform/ime/InputMethod.h"

ModYubinKest &ModYubinKest::instance()
{
    static ModYubinKest state;
    return state;
}

void ModYubinKest::SetIME(QWidget *window, int open)
{
    InputMethod::setOpen(window, open != 0);
}
