#pragma once
#include "shell/WindowSet.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class CommandButton;
class ConversionStore;
class Label;
class ModKestM;
class OldDataSource;
class Panel;

// The old-data conversion window: takes the six tables of the previous format's "KestMData.mdb" in the
// data folder over into the data file, in one transaction: all of it or, when anything fails, nothing.
class Frmデータ変換 : public QWidget { // no Q_OBJECT: moc cannot read Japanese names
public:
    // What the frame does around a run.
    struct Hooks {
        std::function<void()> starting;  // just before the data file is changed
        std::function<void()> converted; // the conversion is stored, before the end notice
    };

    explicit Frmデータ変換(ModKestM &state, QWidget *owner = nullptr, Hooks hooks = {});

    // Loads the window centred on owner.
    static WindowSet::Factory factory(ModKestM &state, QWidget *owner, Hooks hooks);

    // The four lines the window loads with.
    static const QString Description;
    // "KestMData.mdb" in the data folder, whatever the case of its name (a copy from Windows may be
    // KESTMDATA.MDB); empty when there is none.
    static QString oldFilePath(const QString &dataDir);

    // The run: the old file of the data folder converted, or the notice that there is none.
    void ExecChg97to2000();
    // The run on an old source that is there.
    void convert(OldDataSource &old);
    // A run is going: the buttons do nothing, and neither this window nor the main window closes.
    bool running() const { return busy; }

    Panel *panel = nullptr;
    Panel *headingPanel = nullptr;
    Label *heading = nullptr;
    Label *Lbl説明 = nullptr;
    CommandButton *cmd実行 = nullptr;
    CommandButton *cmd閉じる = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CnvJisyaInfo(OldDataSource &old, ConversionStore &store);
    void CnvKokyaku(OldDataSource &old, ConversionStore &store);
    void CnvSyohin(OldDataSource &old, ConversionStore &store);
    void CnvCode(OldDataSource &old, ConversionStore &store);
    void CnvMitumoriHeader(OldDataSource &old, ConversionStore &store);
    void CnvMitumori(OldDataSource &old, ConversionStore &store);
    // One of the six tables, when the old source has it.
    void convertTable(OldDataSource &old, ConversionStore &store, const QString &table);
    // Sets the progress caption and has it painted; the user's input waits until the run is over.
    void showCaption(const QString &caption);

    ModKestM &state;
    QPointer<QWidget> owner;
    Hooks hooks;
    bool busy = false;
    QStringList oldTables; // the old source's tables, during a run
};
