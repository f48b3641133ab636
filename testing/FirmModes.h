// A per-mode fixture: a test server with the demo firm and a
// workstation logged in on the road of the mode, the firm's tables written and read directly.
#pragma once
#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace testkit {

class FirmModes : public testkit::BothModes {
protected:
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    data::Value Value(const std::string& sql, const std::vector<data::Value>& params = {}) {
        return Server().BorrowFirm()->Db().QueryValue(sql, params);
    }
    double Number(const std::string& sql) { return Value(sql).AsFloat(); }

    ui::TestDriver driver_;
};

} // namespace testkit
