// The customer lookup library's factory, the one name it exports.
#include "ClsKokyakuKest.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) KestComponent *kest_create(const char *classId)
{
    if (classId && std::strcmp(classId, KokyakuKestInterface::ClassId) == 0)
        return new ClsKokyakuKest;
    return nullptr;
}
