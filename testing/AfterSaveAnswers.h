// The answers a test scripts for what follows a stored document: the archive-number notice
// closed and the print offer declined.
#pragma once
#include "platform/ui/TestDriver.h"

namespace testkit {

inline void AnswerAfterSave(ui::TestDriver& driver) {
    driver.OnModal("TArhNoForm", driver.PressButton("SpeedButton1"));
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
}

} // namespace testkit
