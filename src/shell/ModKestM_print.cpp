// The layout-settings cache of the print layouts.
#include "ModKestM.h"
#include "PrintForm.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

int ModKestM::Read印刷フォーム(const QString &key)
{
    int slot = 0;
    for (int i = 1; i < int(PrnFormData.size()); ++i) {
        const Value &held = PrnFormData[i][PrintForm::型番];
        if (held.toString().isEmpty() || held.toString() == key) {
            slot = i;
            break;
        }
    }
    if (slot == 0)
        return 0;
    try {
        Recordset rs = DataDB.OpenRecordset(u"select * from 印刷フォーム where 型番 = ?"_s, {Value(key)});
        if (rs.isEOF())
            return -1;
        std::array<Value, 100> &values = PrnFormData[slot];
        for (const PrintForm::Column &column : PrintForm::columns()) {
            // A column the table lacks keeps what the slot held.
            if (!rs.hasField(column.name))
                continue;
            const Value value = rs.value(column.name);
            values[column.index] = value.isNull() ? column.nullDefault : value;
        }
    } catch (const DbError &) {
        // Only the cache is at stake, and it keeps the row's last load: nothing stored changes, and the
        // layouts print with their defaults where the slot holds nothing.
    }
    return slot;
}
