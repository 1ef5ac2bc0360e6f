#pragma once
#include "KestComponent.h"

#include <QString>
#include <memory>

// Creates a lookup library's class by its class identifier, "<project>.<class>": the library is
// lib<project>.so in the search folder, the program's own folder unless set otherwise. A library that is
// missing or cannot be loaded, one without the factory, a class it cannot create and a factory that throws
// all give no object. A library stays loaded once loaded, so objects may be released at any time.
class ComponentLoader {
public:
    static std::unique_ptr<KestComponent> create(const QString &classId);

    // The object as the interface of the class; none when it is not one.
    template <class Interface> static std::unique_ptr<Interface> createAs(const QString &classId)
    {
        std::unique_ptr<KestComponent> object = create(classId);
        auto *typed = dynamic_cast<Interface *>(object.get());
        if (!typed)
            return nullptr;
        object.release();
        return std::unique_ptr<Interface>(typed);
    }

    static QString searchFolder();
    // An empty folder means the program's own folder again.
    static void setSearchFolder(const QString &folder);
};
