#pragma once
#include "platform/component/KestComponent.h"

#include <string>

// The postal lookup class of the postal lookup library. One object serves one lookup: set the data file,
// the postal dictionary and colour set, FormShow, SetRetVal, then read pc郵便番号 and pc住所.
class YubinKestInterface : public KestComponent {
public:
    static constexpr char ClassId[] = "PrjYubinKest.ClsYubinKest";

    // The chosen code (normally seven digits, no hyphen) and address after SetRetVal; empty when nothing
    // was chosen.
    virtual std::string pc郵便番号() const = 0;
    virtual void setPc郵便番号(const std::string &value) = 0;
    virtual std::string pc住所() const = 0;
    virtual void setPc住所(const std::string &value) = 0;
    virtual std::string pcDtDir() const = 0;
    virtual void setPcDtDir(const std::string &value) = 0;
    virtual std::string pcYubinDir() const = 0;
    virtual void setPcYubinDir(const std::string &value) = 0;
    // The full paths of the data file and of the postal dictionary.
    virtual std::string pcData() const = 0;
    virtual void setPcData(const std::string &value) = 0;
    virtual std::string pcYubin() const = 0;
    virtual void setPcYubin(const std::string &value) = 0;
    virtual int pcColorSet() const = 0;
    virtual void setPcColorSet(int value) = 0;

    // Shows the postal search dialog modally; returns when it has closed. Throws when the data file or
    // the dictionary cannot be opened.
    virtual void FormShow() = 0;
    // Copies the dialog's answer into pc郵便番号 and pc住所.
    virtual void SetRetVal() = 0;
};
