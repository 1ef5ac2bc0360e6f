// The postal lookup library's factory, the one name it exports.
#include "ClsYubinKest.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) KestComponent *kest_create(const char *classId)
{
    if (classId && std::strcmp(classId, YubinKestInterface::ClassId) == 0)
        return new ClsYubinKest;
    return nullptr;
}
