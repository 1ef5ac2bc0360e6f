// The prefecture, city and town lists of the postal dialog.
#include "FmYubinKest.h"

#include "ModYubinKest.h"
#include "platform/controls/ComboBox.h"

using namespace Qt::StringLiterals;

void FmYubinKest::read都道府県()
{
    // Fails, and with it the loading, when the data file has no prefecture table.
    Recordset rs =
        module.YubinDataDB.OpenRecordset(u"select 都道府県 from 都道府県 order by 都道府県コード"_s);
    for (; !rs.isEOF(); rs.MoveNext())
        cmb都道府県->addItem(rs.value(0).toString());
    rs.Close();
}

// Not built yet: refilling the city and town lists from the dictionary. The lists and the grid stay as
// they are.
void FmYubinKest::read市町村()
{
}

void FmYubinKest::read町名()
{
}
