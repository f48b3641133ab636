// The version numbers come from the build (the project's version in CMake).
#include "platform/core/Version.h"

#include <cstdio>

#ifndef PELVA_VERSION_MAJOR
#define PELVA_VERSION_MAJOR 0
#define PELVA_VERSION_MINOR 0
#define PELVA_VERSION_PATCH 0
#define PELVA_VERSION_TWEAK 0
#endif

namespace core {

ProgramVersion BuiltVersion() {
    return {PELVA_VERSION_MAJOR, PELVA_VERSION_MINOR, PELVA_VERSION_PATCH, PELVA_VERSION_TWEAK};
}

std::string VersionText(const ProgramVersion& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d.%d.%d.%03d", v.Major, v.Minor, v.Release, v.Build);
    return buf;
}

std::string BuiltVersionText() {
    return VersionText(BuiltVersion());
}

} // namespace core
