#pragma once

// An object of a lookup library. Each library is a shared library with a plain C factory
//   extern "C" KestComponent *kest_create(const char *classId);
// that gives a new object of the class named by classId, or nullptr for a class it does not have. The
// caller owns the object and deletes it when done. Only plain values cross: UTF-8 texts and whole numbers.
class KestComponent {
public:
    virtual ~KestComponent() = default;
};

extern "C" {
using KestCreateFunction = KestComponent *(*)(const char *classId);
}

inline constexpr char KestFactoryName[] = "kest_create";
