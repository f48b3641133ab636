// The per-user data folder of a viewer test: the workbooks the viewer writes at each opening go
// to a temporary folder of the test's own while it lives, and the folder set before comes back.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>

#include "testing/ReportTestUtil.h"

namespace designer {

class ViewerDataDir {
public:
    ViewerDataDir() {
        if (const char* data = std::getenv("PELVA_DATA_DIR"))
            old_ = data;
        setenv("PELVA_DATA_DIR", dir_.Path().c_str(), 1);
    }
    ~ViewerDataDir() {
        if (old_)
            setenv("PELVA_DATA_DIR", old_->c_str(), 1);
        else
            unsetenv("PELVA_DATA_DIR");
    }
    ViewerDataDir(const ViewerDataDir&) = delete;
    ViewerDataDir& operator=(const ViewerDataDir&) = delete;

    const std::string& Path() const { return dir_.Path(); }
    std::string File(const std::string& name) const { return dir_.File(name); }

private:
    reporttest::TempDir dir_;
    std::optional<std::string> old_;
};

} // namespace designer
