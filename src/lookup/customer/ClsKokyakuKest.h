#pragma once
#include "lookup/KokyakuKestInterface.h"

#include <string>

// The creatable class of the customer lookup library. Its properties are plain stored values; the
// dialog's answer passes through the library's module state (ModKokyakuKest) from the choice to SetRetVal.
class ClsKokyakuKest : public KokyakuKestInterface {
public:
    std::string pc顧客名() const override { return name; }
    void setPc顧客名(const std::string &value) override { name = value; }
    std::string pcDataFile() const override { return dataFile; }
    void setPcDataFile(const std::string &value) override { dataFile = value; }
    // Stored and handed back; the dialog does not look at them.
    std::string pcDataMode() const override { return dataMode; }
    void setPcDataMode(const std::string &value) override { dataMode = value; }
    int pcColorSet() const override { return colorSet; }
    void setPcColorSet(int value) override { colorSet = value; }

    // Empties the result, hands the data file to the dialog and shows it modally.
    void FormShow() override;
    // pc顧客名 := the module's result.
    void SetRetVal() override;

private:
    std::string name, dataFile, dataMode;
    int colorSet = 0;
};
