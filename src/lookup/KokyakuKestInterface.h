#pragma once
#include "platform/component/KestComponent.h"

#include <string>

// The customer lookup class of the customer lookup library. One object serves one lookup: set the data
// file and colour set, FormShow, SetRetVal, then read pc顧客名.
class KokyakuKestInterface : public KestComponent {
public:
    static constexpr char ClassId[] = "PrjKokyakuKest.ClsKokyakuKest";

    // The chosen customer name after SetRetVal; empty when nothing was chosen.
    virtual std::string pc顧客名() const = 0;
    virtual void setPc顧客名(const std::string &value) = 0;
    // The full path of the data file whose customers are searched.
    virtual std::string pcDataFile() const = 0;
    virtual void setPcDataFile(const std::string &value) = 0;
    virtual std::string pcDataMode() const = 0;
    virtual void setPcDataMode(const std::string &value) = 0;
    virtual int pcColorSet() const = 0;
    virtual void setPcColorSet(int value) = 0;

    // Shows the lookup dialog modally; returns when it has closed.
    virtual void FormShow() = 0;
    // Copies the dialog's answer into pc顧客名.
    virtual void SetRetVal() = 0;
};
