/*
 * Finds the library named by the part of a class identifier before its first dot, loads it once
 * and asks its C factory for the object. Failures along the way end in a null pointer, so callers
 * need a single check.
 */
#include "ComponentLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {
// Returned by reference so that setSearchFolder can write it; as a local static it exists from the
// first use on.
QString &folderSetting()
{
    static QString folder;
    return folder;
}

// Loaded libraries by path; never unloaded, since a library's objects and its toolkit state may outlive
// any one lookup.
QLibrary *loadedLibrary(const QString &path)
{
    static QHash<QString, QLibrary *> libraries;
    // An unknown path gives a null pointer here. Failed loads are not remembered, so a later
    // lookup tries the file again.
    if (QLibrary *library = libraries.value(path))
        return library;
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return nullptr;
    return libraries.insert(path, library.release()).value();
}
} // namespace

QString ComponentLoader::searchFolder()
{
    return folderSetting().isEmpty() ? QCoreApplication::applicationDirPath() : folderSetting();
}

void ComponentLoader::setSearchFolder(const QString &folder)
{
    folderSetting() = folder;
}

std::unique_ptr<KestComponent> ComponentLoader::create(const QString &classId)
{
    const qsizetype dot = classId.indexOf(u'.');
    // Refuses an identifier with no dot or with nothing before it. "Abc.Def" has its dot at 3 and
    // leads to libAbc.so.
    if (dot <= 0)
        return nullptr;
    const QString path = QDir(searchFolder()).filePath(u"lib"_s + classId.left(dot) + u".so"_s);
    QLibrary *library = loadedLibrary(path);
    if (!library)
        return nullptr;
    const auto factory = reinterpret_cast<KestCreateFunction>(library->resolve(KestFactoryName));
    if (!factory)
        return nullptr;
    try {
        return std::unique_ptr<KestComponent>(factory(classId.toUtf8().constData()));
    } catch (...) {
        return nullptr;
    }
}
