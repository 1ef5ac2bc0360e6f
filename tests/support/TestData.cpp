/*
 * Makes the data files in a temporary folder on construction; a failure leaves isValid() false
 * instead of throwing, so check it before using the paths.
 */
#include "TestData.h"

#include "DataFiles.h"

#include <QDir>
#include <QtDebug>

TestDataDir::TestDataDir(const QString &subfolder)
{
    if (!root.isValid())
        return;
    // The path methods append bare file names, so the trailing slash must stay.
    folder = QDir(root.path()).filePath(subfolder) + QLatin1Char('/');
    try {
        DataFiles::createMissing(folder);
        valid = true;
    } catch (const std::exception &e) {
        qWarning() << "cannot make the data files:" << e.what();
    }
}

QString TestDataDir::dataFile() const
{
    return folder + DataFiles::DataFileName;
}
QString TestDataDir::workFile() const
{
    return folder + DataFiles::WorkFileName;
}
QString TestDataDir::yubinFile() const
{
    return folder + DataFiles::YubinFileName;
}
