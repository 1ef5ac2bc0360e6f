/*
 * Keeps one hint row per pair of FormName and CtlName in BrinHint: write clears the key through
 * remove before it inserts the new text, and read looks up the same pair.
 */
#include "HintStore.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

std::optional<QString> HintStore::read(const QString &formName, const QString &ctlName)
{
    Recordset rs = db.OpenRecordset(u"select Contents from BrinHint where FormName = ? and CtlName = ?"_s,
                                    {Value(formName), Value(ctlName)});
    // The row test must come first, since only then is there a Contents to look at.
    if (rs.isEOF() || rs.value(u"Contents"_s).isNull())
        return std::nullopt;
    return rs.value(u"Contents"_s).toString();
}

void HintStore::write(const QString &formName, const QString &ctlName, const QString &formTitle,
                      const QString &contents)
{
    // Delete and add together: a failing add keeps the earlier hint.
    Transaction tx(db);
    // This delete runs inside tx, so a throwing insert undoes it too.
    remove(formName, ctlName);
    db.Execute(u"insert into BrinHint (FormName, CtlName, FormTitle, Contents) values (?, ?, ?, ?)"_s,
               {Value(formName), Value(ctlName), Value(formTitle), Value(contents)});
    tx.commit();
}

void HintStore::remove(const QString &formName, const QString &ctlName)
{
    db.Execute(u"delete from BrinHint where FormName = ? and CtlName = ?"_s,
               {Value(formName), Value(ctlName)});
}
