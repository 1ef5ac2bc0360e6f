#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh data folder for one test: the three delivered files, made the way the build makes them.
class TestDataDir {
public:
    // subfolder: a name inside the temporary folder, so a test can put blanks or quotes in the path.
    explicit TestDataDir(const QString &subfolder = QStringLiteral("data"));

    bool isValid() const { return valid; }
    // The folder, ending with a separator, as the program's data folder does.
    QString path() const { return folder; }
    QString dataFile() const;
    QString workFile() const;
    QString yubinFile() const;

private:
    QTemporaryDir root;
    QString folder;
    bool valid = false;
};
