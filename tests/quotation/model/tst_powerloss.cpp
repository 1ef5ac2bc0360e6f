#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "quotation/model/QuotationStore.h"
#include "shell/ModKestM.h"
#include "support/FaultyVfs.h"
#include "support/TestData.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Units[] = {u"本"_s, u"個"_s, u"枚"_s};

// Quotation `number` as its save `revision` makes it, with a hundred lines, as a load gives it back:
// every text and amount carries the revision, so a quotation read back is whole when it equals this.
Quotation quotation(int number, int revision)
{
    Quotation q;
    q.伝票番号 = QString::number(number);
    q.日付 = Value(QDate(2024, 3, 15));
    q.顧客名 = Value(u"山田商店"_s);
    q.顧客情報 = Value(u"東京都千代田区 %1"_s.arg(revision));
    q.敬称 = Value(u"様"_s);
    q.税区分 = Value(u"外税"_s);
    q.メモ = Value(u"メモ %1"_s.arg(revision));
    q.件名 = Value(u"改装 %1"_s.arg(revision));
    q.有効期限 = Value(u"1ヶ月"_s);
    q.支払条件 = Value(u"月末締め"_s);
    q.受渡場所 = Value(u"現場"_s);
    q.納期 = Value(u"即納 %1"_s.arg(revision));
    q.税抜計 = Value(Currency::fromYen(number * 1000 + revision));
    q.消費税 = Value(Currency::fromYen(number * 100 + revision));
    q.合計 = Value(Currency::fromYen(number * 1100 + revision));
    q.見積金額 = q.合計;
    for (Value &seal : q.印鑑)
        seal = Value(QString());
    for (int line = 0; line < 100; ++line) {
        QuotationLine l;
        l.品名 = Value(u"部品%1-%2"_s.arg(line).arg(revision));
        l.数量 = Value(double(line + 1));
        l.単位 = Value(Units[line % 3]);
        l.単価 = Value(Currency::fromYen(100 + line + revision));
        l.金額 = Value(Currency::fromYen((line + 1) * (100 + line + revision)));
        l.ふりがな = Value(u"ﾌﾞﾋﾝ"_s);
        q.lines << l;
    }
    return q;
}

struct Save {
    int number;
    int revision;
};
// A run of saves, one of them saving a quotation again.
const Save Run[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}, {5, 1}, {6, 1}};

// The program's state with only its data file, opened through whatever file layer is in force.
struct Store {
    ModKestM state;
    explicit Store(const QString &dataFile)
    {
        state.DataDB = Database::open(dataFile);
        // The log copied into the file every few pages, so that the power goes during checkpoints too.
        state.DataDB.Execute(u"pragma wal_autocheckpoint = 16"_s);
    }
    QuotationStore store() { return QuotationStore(state); }
};

} // namespace

// The store's own save under a cut of the power (writes not yet synced are lost, as the machine loses
// them): what it reported saved is there whole.
class PowerLossTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    // The power goes at 100 points of a run of saves with every registration a save makes. After each cut
    // every quotation reported saved is there whole, the one under way is there whole or as it was before,
    // the counter is at least the highest number saved, and the file passes its check.
    void everySaveReportedIsThereWhole()
    {
        TestDataDir data;
        QVERIFY(data.isValid());
        const QString original = data.dataFile();
        Database::open(original).close(); // in its write-ahead-log mode from here on
        const QString path = dir.filePath(u"power.mdb"_s);
        const auto fresh = [&] {
            for (const QString &file : QStringList{path, path + u"-wal"_s, path + u"-shm"_s})
                QFile::remove(file);
            return QFile::copy(original, path);
        };

        // The writes and syncs of one whole run: where the power can go.
        std::int64_t points = 0;
        {
            QVERIFY(fresh());
            FaultyVfs vfs;
            vfs.holdUnsyncedWrites(true);
            Store s(path);
            const std::int64_t before = vfs.writesAndSyncs();
            for (const Save &save : Run)
                s.store().save(save.number, quotation(save.number, save.revision));
            points = vfs.writesAndSyncs() - before;
        }
        QVERIFY(points > 100);

        QSet<int> savesDone; // how many saves were reported done when the power went
        for (int k = 0; k < 100; ++k) {
            const std::int64_t cut = 1 + k * (points - 1) / 99;
            const QString at = u"cut at %1 of %2"_s.arg(cut).arg(points);
            QVERIFY(fresh());
            QList<Save> reported;
            std::optional<Save> underWay;
            {
                FaultyVfs vfs;
                vfs.holdUnsyncedWrites(true);
                Store s(path);
                vfs.cutPowerAt(vfs.writesAndSyncs() + cut);
                for (const Save &save : Run) {
                    try {
                        s.store().save(save.number, quotation(save.number, save.revision));
                        reported << save;
                    } catch (const DbError &) {
                        underWay = save;
                        break;
                    }
                }
                QVERIFY2(vfs.powerIsCut(), qPrintable(at));
                s.state.DataDB.close();
                vfs.restorePower();
            }
            Store s(path);
            QVERIFY2(s.state.DataDB.scalar(u"pragma integrity_check"_s) == Value(u"ok"_s), qPrintable(at));
            QHash<int, int> expected; // number → the revision last reported saved
            for (const Save &save : std::as_const(reported))
                expected.insert(save.number, save.revision);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                const std::optional<Quotation> stored = s.store().load(it.key());
                const QString which = at + u", quotation %1"_s.arg(it.key());
                QVERIFY2(stored, qPrintable(which));
                if (underWay && underWay->number == it.key() &&
                    *stored == quotation(it.key(), underWay->revision))
                    continue; // saved again whole
                QVERIFY2(*stored == quotation(it.key(), it.value()), qPrintable(which));
            }
            if (underWay && !expected.contains(underWay->number)) {
                const std::optional<Quotation> stored = s.store().load(underWay->number);
                QVERIFY2(!stored || *stored == quotation(underWay->number, underWay->revision),
                         qPrintable(at + u", the save under way"_s));
            }
            savesDone.insert(int(reported.size()));
            int highest = 0;
            for (const Save &save : std::as_const(reported))
                highest = std::max(highest, save.number);
            QVERIFY2(s.state.DataDB.scalar(u"select coalesce(max(最大見積書番号), 0) from 自社情報"_s)
                             .toInteger() >= highest,
                     qPrintable(at));
        }
        // The power went during each of the saves.
        for (int done = 0; done < int(std::size(Run)); ++done)
            QVERIFY2(savesDone.contains(done), qPrintable(u"never during save %1"_s.arg(done + 1)));
    }
};

QTEST_GUILESS_MAIN(PowerLossTest)
#include "tst_powerloss.moc"
