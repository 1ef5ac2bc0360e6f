#include "ModKestM.h"

#include "platform/db/DbError.h"
#include "platform/ime/InputMethod.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

void ModKestM::SetPaths(const QString &dataFolder)
{
    DataDir = dataFolder;
    YubinFile = DataDir + u"yubin2000.mdb"_s;
    DataFile = DataDir + u"KestMData2K.mdb"_s;
    WorkFile = DataDir + u"KestMWork2K.mdb"_s;
}

void ModKestM::OpenDatabases()
{
    // Both files are checked before either is written to.
    Database data = Database::openUnconfigured(DataFile);
    Database work = Database::openUnconfigured(WorkFile);
    data.configure(Database::Durability::Full);
    work.configure(Database::Durability::Scratch);
    work.attach(DataFile, u"data"_s);
    DataDB = data;
    WorkDB = work;
}

void ModKestM::CloseDatabases()
{
    DataDB.close();
    WorkDB.close();
}

std::int32_t ModKestM::ConvTwip(const Value &value, const QString &mode)
{
    const auto number = value.toDouble();
    if (!number || *number == 0)
        return 0;
    const double result = mode == u"m" ? *number / 5.67 : *number * 5.67;
    const double rounded = std::nearbyint(result); // halves to even
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max() ||
        rounded < std::numeric_limits<std::int32_t>::min())
        return 0;
    return std::int32_t(rounded);
}

bool ModKestM::AutoEntryコード(const QString &kind, const Value &text)
{
    // A line without a unit registers nothing.
    if (text.isNull())
        return false;
    try {
        Recordset rs = DataDB.OpenRecordset(u"select * from コードマスタ where kcode = ? order by code"_s,
                                            {Value(kind)});
        if (rs.isEOF())
            return false;
        for (; !rs.isEOF(); rs.MoveNext()) {
            const Value sname = rs.value(u"sname"_s);
            if (!sname.isNull() && sname.toString() == text.toString())
                return false;
        }
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            if (rs.value(u"sname"_s).isNull()) {
                rs.Edit();
                rs[u"sname"_s] = text;
                rs.Update();
                return true;
            }
        }
    } catch (const DbError &) {
        // Inside a caller's transaction the failure is the caller's: the engine may have ended the
        // transaction, and going on would commit the caller's other statements one by one.
        if (DataDB.inTransaction())
            throw;
        // a text that could not be stored is not registered
    }
    return false;
}

Currency ModKestM::Calc端数(double &amount, const QString &mode)
{
    if (amount > 9999999999.99 || amount < -9999999999.99)
        return Currency();
    if (mode == u"切り捨て") {
        // Lifts products such as 1.15 × 100 (114.99999999999999 as a double) to the whole number they
        // stand for, on either side of zero.
        if (amount > 0)
            amount += 0.00000001;
        else if (amount < 0)
            amount -= 0.00000001;
    } else if (mode == u"四捨五入") {
        amount += amount > 0 ? 0.5 : -0.5;
    } else {
        amount += amount > 0 ? 0.99999 : -0.99999;
    }
    return Currency::fromYen(std::int64_t(std::trunc(amount)));
}

QString ModKestM::Edit郵便番号(const QString &code)
{
    // Characters, not UTF-16 units: a character outside the BMP counts once and is never split.
    if (code.isEmpty() || code.contains(u'-'))
        return code;
    const QList<uint> characters = code.toUcs4();
    if (characters.size() != 7)
        return code;
    return QString::fromUcs4(characters.constData(), 3) + u'-' +
           QString::fromUcs4(characters.constData() + 3, 4);
}

void ModKestM::SetIME(QWidget *window, int open)
{
    InputMethod::setOpen(window, open != 0);
}
