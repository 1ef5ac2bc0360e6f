// Stand-in for both lookup libraries: answers from environment variables instead of a dialog.
//   KEST_FAKE_MODE      "" answers; "none" creates no object; "throw-create", "throw-show", "throw-retval"
//                       throw from the factory, FormShow or SetRetVal
//   KEST_FAKE_CUSTOMER  the customer name chosen
//   KEST_FAKE_CODE, KEST_FAKE_ADDRESS  the postal code and address chosen
//   KEST_FAKE_LOG       a file that each FormShow appends its inputs to, one line per call
#include "lookup/KokyakuKestInterface.h"
#include "lookup/YubinKestInterface.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
// Exports a factory that returns a fake customer or postal lookup, chosen by class id. The caller
// hands over its inputs through the setters and calls FormShow, which logs them and fetches the
// answer from the environment; SetRetVal then moves that answer into the fields the getters
// return. Variables are read at the moment of each call, and an unset one counts as empty text.
std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// The file is opened for appending and closed again on each call, so a line is on file as soon as
// the call returns. Without a path nothing is written.
void log(const std::string &line)
{
    const std::string path = env("KEST_FAKE_LOG");
    if (!path.empty())
        std::ofstream(path, std::ios::app) << line << '\n';
}

// The mode name is also the exception text, so a caught error tells which step threw.
void failIf(const char *mode)
{
    if (env("KEST_FAKE_MODE") == mode)
        throw std::runtime_error(mode);
}

class FakeKokyaku : public KokyakuKestInterface {
public:
    std::string pc顧客名() const override { return name; }
    void setPc顧客名(const std::string &value) override { name = value; }
    std::string pcDataFile() const override { return dataFile; }
    void setPcDataFile(const std::string &value) override { dataFile = value; }
    std::string pcDataMode() const override { return dataMode; }
    void setPcDataMode(const std::string &value) override { dataMode = value; }
    int pcColorSet() const override { return colorSet; }
    void setPcColorSet(int value) override { colorSet = value; }
    // The answer is held apart from the name, so until SetRetVal the getter still returns what the
    // caller set. Logging comes before the possible throw, so a failing call leaves its line too.
    void FormShow() override
    {
        log("customer dataFile=" + dataFile + " colorSet=" + std::to_string(colorSet) +
            " dataMode=" + dataMode);
        failIf("throw-show");
        answer = env("KEST_FAKE_CUSTOMER");
    }
    // When this throws, the name keeps its earlier value.
    void SetRetVal() override
    {
        failIf("throw-retval");
        name = answer;
    }

private:
    std::string name, dataFile, dataMode, answer;
    int colorSet = 0;
};

class FakeYubin : public YubinKestInterface {
public:
    std::string pc郵便番号() const override { return code; }
    void setPc郵便番号(const std::string &value) override { code = value; }
    std::string pc住所() const override { return address; }
    void setPc住所(const std::string &value) override { address = value; }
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
    void FormShow() override
    {
        log("postal data=" + data + " yubin=" + yubin + " colorSet=" + std::to_string(colorSet) +
            " dtDir=" + dtDir + " yubinDir=" + yubinDir);
        failIf("throw-show");
        answerCode = env("KEST_FAKE_CODE");
        answerAddress = env("KEST_FAKE_ADDRESS");
    }
    // The failure check comes before both assignments, so code and address change together or not
    // at all.
    void SetRetVal() override
    {
        failIf("throw-retval");
        code = answerCode;
        address = answerAddress;
    }

private:
    std::string code, address, dtDir, yubinDir, data, yubin, answerCode, answerAddress;
    int colorSet = 0;
};
} // namespace

// C linkage keeps the symbol name plain so that it can be looked up by name, and default
// visibility exports it even in a build that hides symbols. The new object is returned as a bare
// pointer and the library keeps no reference to it.
extern "C" __attribute__((visibility("default"))) KestComponent *kest_create(const char *classId)
{
    failIf("throw-create");
    if (env("KEST_FAKE_MODE") == "none")
        return nullptr;
    if (std::strcmp(classId, KokyakuKestInterface::ClassId) == 0)
        return new FakeKokyaku;
    if (std::strcmp(classId, YubinKestInterface::ClassId) == 0)
        return new FakeYubin;
    // An unknown class id gives the same null result as the mode "none".
    return nullptr;
}
