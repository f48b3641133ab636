// The program's version, shared by the workstation and the application server: major, minor,
// release and build, written "5.0.12.045" (the build with at least three digits).
#pragma once
#include <string>

namespace core {

struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
};

// The version this program was built as.
ProgramVersion BuiltVersion();
// "major.minor.release.build", the build zero-padded to three digits.
std::string VersionText(const ProgramVersion& v);
// VersionText(BuiltVersion()).
std::string BuiltVersionText();

} // namespace core
