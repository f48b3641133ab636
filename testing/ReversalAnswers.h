// The reversal window (TStornoForm) answered as a user reverses a stored document: the date of
// the reversal, the year and month the document was stored in, its archive numbers and the
// reason, then "Сторно".
#pragma once
#include <string>

#include "documents/TStornoForm.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

struct Reversal {
    std::string Date, Year, Month;
    std::string Sar1, Sar2;
    std::string Reason;
};

inline void FillReversal(ui::TestDriver& driver, documents::TStornoForm& s, const Reversal& r) {
    driver.SetText(s.DataE, r.Date);
    driver.SetText(s.GodE, r.Year);
    driver.SetText(s.MesE, r.Month);
    driver.SetText(s.ANE1, r.Sar1);
    driver.SetText(s.ANE2, r.Sar2);
    driver.SetText(s.PrichinaMemo, r.Reason);
    driver.Click(s.StornoBtn);
}

} // namespace testkit
