// The sales invoices the sales-by-groups and packaging declaration tests store, and the period
// of March 2026 their steps are answered with.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "testing/StoredDocumentRows.h"

namespace trade::sales_lines_fixture {

// A sales invoice (789) of 2026 in the daily array under its number, its document date the
// accounting date isoDay ("2026-0m-dd").
inline void StoreSale(data::Database& db, std::int64_t sar, const std::string& number,
                      const std::string& isoDay, const std::vector<testkit::StoredRow>& rows) {
    testkit::AddStoredDocument(db, 789, 2026, isoDay[6] - '0', sar, sar, isoDay, rows);
    db.Execute("UPDATE DbSysD.SYS_VD_D SET NDoc = ?, DataDoc = DataSch WHERE SAR1 = ?",
               {number, sar});
}

// The next period step answered with 01.03.2026 - 31.03.2026.
inline void AnswerMarch(ui::TestDriver& driver) {
    const auto ok = driver.PressButton("BitBtn1");
    driver.OnModal("TFormPeriodi", [&driver, ok](ui::Form& f) {
        driver.SetText(*f.FindControl("Start"), "01.03.2026");
        driver.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
}

} // namespace trade::sales_lines_fixture
