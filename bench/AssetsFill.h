// The asset benchmarks' firm: a number of assets (50,000 unless told) in service on 2041/2414 with
// their depreciation rates, and a year of postings on their asset and depreciation accounts, half
// of them in each array.
#pragma once
#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace benchassets {

constexpr int kAssets = 50000;
constexpr int kYear = 2026;

inline std::string Inv(int i) {
    return std::to_string(100000 + i);
}

inline void Fill(data::Session& firm, int assets = kAssets) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto asset = db.Prepare("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, "
                            "Bal_smetka, AmSmetka, Amvari, RazAmorSm, RazAmorMSm, RazAmorVari, "
                            "Godina_PV, Data_PV) VALUES (?, ?, '1', '2', '2041', '2414', '241', "
                            "'603', '603', '614', ?, ?)");
    auto rates =
        db.Prepare("INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES (?, 4, ?, 1)");
    for (int i = 0; i < assets; ++i) {
        const int pv = 2020 + i % 6;
        asset.Bind({data::Value(Inv(i)), data::Value("Актив " + Inv(i)), data::Value(pv),
                    data::Value(std::to_string(pv) + "-0" + std::to_string(1 + i % 9) + "-15")});
        asset.Run();
        asset.Reset();
        rates.Bind({data::Value(Inv(i)), data::Value(i % 3 ? "25@@25@@25@@25" : "20@@20@@30@@30")});
        rates.Run();
        rates.Reset();
    }
    std::string months, values;
    for (int m = 1; m <= 12; ++m) {
        months += ", KtM" + std::to_string(m);
        values += ", ?";
    }
    for (const char* table : {"DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        const bool archive = std::string(table).back() == 'A';
        auto value = db.Prepare(std::string("INSERT INTO ") + table +
                                " (Godina, Smetka, An1, An2, An3, DtNach) VALUES (?, '2041', ?, "
                                "'1', '2', ?)");
        auto depreciation = db.Prepare(std::string("INSERT INTO ") + table +
                                       " (Godina, Smetka, An1, An2, An3, KtNach" + months +
                                       ") VALUES (?, '2414', '2041', ?, '1', ?" + values + ")");
        for (int i = 0; i < assets; ++i) {
            if ((i % 2 == 0) != archive)
                continue;
            value.Bind({data::Value(kYear), data::Value(Inv(i)), data::Value(12000.0 + i % 100)});
            value.Run();
            value.Reset();
            std::vector<data::Value> row{data::Value(kYear), data::Value(Inv(i)),
                                         data::Value(1000.0)};
            for (int m = 1; m <= 12; ++m)
                row.emplace_back(250.0);
            depreciation.Bind(row);
            depreciation.Run();
            depreciation.Reset();
        }
    }
    t.Commit();
}

} // namespace benchassets
