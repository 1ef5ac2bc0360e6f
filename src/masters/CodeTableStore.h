#pragma once
#include <QString>
#include <QStringList>

class ModKestM;

// One code kind of コードマスタ at a time, shown as its 30 slots "01" to "30" in the work table
// wコードマスタ. Each operation that changes stored rows is one transaction: a failure is thrown as DbError
// and leaves the stored kind and the work table as they were.
class CodeTableStore {
public:
    static constexpr int Slots = 30;
    // The code kinds, in the order the kind list offers them.
    static QStringList kinds();
    // "01" to "30".
    static QString slotCode(int slot);

    explicit CodeTableStore(ModKestM &state) : state(state) {}

    void clear();
    // The kind's 30 slots in slot order, each with its stored text: a stored row whose code is no slot's is
    // not shown, and of two rows with one code the later one wins.
    void show(const QString &kind);
    // Replaces the kind's stored rows by the 30 slots as shown.
    void registerKind(const QString &kind);
    // Takes the marked slots out and moves the texts of the others up, in code order, into the first slots;
    // the slots after them are free. The kind is stored so as well, each slot's text under its own code (a
    // slot the kind has no row for gets one), and the work table shows the result, unmarked.
    void removeMarked(const QString &kind);

private:
    ModKestM &state;
};
