#pragma once
#include "lookup/YubinKestInterface.h"

#include <string>

// The creatable class of the postal lookup library. Its properties are plain stored values; the dialog's
// answer passes through the library's module state (ModYubinKest) from the choice to SetRetVal.
class ClsYubinKest : public YubinKestInterface {
public:
    std::string pc郵便番号() const override { return code; }
    void setPc郵便番号(const std::string &value) override { code = value; }
    std::string pc住所() const override { return address; }
    void setPc住所(const std::string &value) override { address = value; }
    // Stored and handed back; the library does not look at them.
    std::string pcDtDir() const override { return dtDir; }
    void setPcDtDir(const std::string &value) override { dtDir = value; }
    std::string pcYubinDir() const override { return yubinDir; }
    void setPcYubinDir(const std::string &value) override { yubinDir = value; }
    std::string pcData() const override { return data; }
    void setPcData(const std::string &value) override { data = value; }
    std::string pcYubin() const override { return yubin; }
    void setPcYubin(const std::string &value) override { yubin = value; }
    int pcColorSet() const override { return colorSet; }
    void setPcColorSet(int value) override { colorSet = value; }

    // Empties the result, hands the two paths to the dialog and shows it modally. Throws, showing
    // nothing, when the dialog cannot load: a file that cannot be opened, a data file without the
    // settings table, its two home-area columns or the prefecture table.
    void FormShow() override;
    // pc郵便番号 and pc住所 := the module's result.
    void SetRetVal() override;

private:
    std::string code, address, dtDir, yubinDir, data, yubin;
    int colorSet = 0;
};
