// A firm's setting (table ASYS, keyed by VidRab, SubRab, Nomer, VidNastr) written straight into
// a test server's demo firm, as the settings window would leave it.
#pragma once
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace testkit {

inline void SetFirmSetting(const TestServer& server, int VidRab, int SubRab, int Nomer,
                           int VidNastr, const std::string& value) {
    server.BorrowFirm()->Db().Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer,"
                                      " VidNastr, Nastr) VALUES (?, ?, ?, ?, ?)",
                                      {VidRab, SubRab, Nomer, VidNastr, value});
}

} // namespace testkit
