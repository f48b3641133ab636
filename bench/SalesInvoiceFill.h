// A year of sales invoices (789) with ten goods lines each, half of the documents in each array,
// for the trade benchmarks; the two sizes they are run at.
#pragma once
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"

namespace benchfill {

constexpr int kSmallYear = 5000;
constexpr int kLargeYear = 50000;
constexpr int kLinesPerInvoice = 10;

namespace sr = sales::invoice_rows;

inline std::string Sud(const std::string& raw) {
    std::string out;
    for (const std::string& v : data::SudValues(raw))
        out += (out.empty() ? "" : "@@") + v;
    return out;
}

inline void FillSalesInvoices(data::Session& firm, int invoices) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    for (const char* suffix : {"D", "A"}) {
        const std::string array = std::string(suffix) == "D" ? "DbSysD" : "DbSysA";
        auto vd = db.Prepare("INSERT INTO " + array + ".SYS_VD_" + suffix +
                             " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES"
                             " (2026, ?, 789, ?, ?, ?, ?)");
        auto vr = db.Prepare("INSERT INTO " + array + ".SYS_VR_" + suffix +
                             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
                             " (2026, ?, 789, ?, ?, ?, ?, ?)");
        const int first = std::string(suffix) == "D" ? 0 : invoices / 2;
        for (int i = first; i < first + invoices / 2; ++i) {
            const int month = 1 + i % 12;
            const std::string day =
                "2026-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-15";
            const std::string number = std::to_string(100000 + i);
            vd.Bind({data::Value(month), data::Value(i + 1), data::Value(i + 1),
                     data::Value(number), data::Value(day)});
            vd.Run();
            vd.Reset();
            sr::HeaderWriter h;
            h.SetSchDate("15." + std::string(month < 10 ? "0" : "") + std::to_string(month) +
                         ".2026")
                .SetENDoc(number)
                .SetCustId(std::to_string(1 + i % 500))
                .SetSum(100)
                .SetDDS(20)
                .SetSumDDS(120)
                .SetNachPl("1");
            vr.Bind({data::Value(month), data::Value(i + 1), data::Value(i + 1), data::Value(1),
                     data::Value(h.TipRec()), data::Value(Sud(h.Sud()))});
            vr.Run();
            vr.Reset();
            for (int l = 0; l < kLinesPerInvoice; ++l) {
                sr::GoodsWriter g;
                g.SetSkld("1")
                    .SetMat_Usl("M" + std::to_string((i + l) % 5000))
                    .SetKol1(1 + l)
                    .SetEdCena(10)
                    .SetSuma(10.0 * (1 + l))
                    .SetDDS(2.0 * (1 + l))
                    .SetOrdinal(std::to_string(l + 1));
                vr.Bind({data::Value(month), data::Value(i + 1), data::Value(i + 1),
                         data::Value(l + 2), data::Value(g.TipRec()), data::Value(Sud(g.Sud()))});
                vr.Run();
                vr.Reset();
            }
        }
    }
    t.Commit();
}

// The same documents' stored rows read and grouped per document, bare.
inline constexpr const char* kGroupedRows =
    "SELECT Godina, Mesec, NED, SAR1, SAR2, COUNT(*), SUM(LENGTH(SUD)) FROM ("
    "SELECT Godina, Mesec, NED, SAR1, SAR2, SUD FROM DbSysD.SYS_VR_D WHERE NED = 789"
    " AND Godina * 100 + Mesec BETWEEN 202601 AND 202612 UNION ALL "
    "SELECT Godina, Mesec, NED, SAR1, SAR2, SUD FROM DbSysA.SYS_VR_A WHERE NED = 789"
    " AND Godina * 100 + Mesec BETWEEN 202601 AND 202612)"
    " GROUP BY Godina, Mesec, NED, SAR1, SAR2";

} // namespace benchfill
