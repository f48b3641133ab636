// Norms from the ledger's turnovers and from the month's work-in-progress quantities.
#include "production/posting/LedgerNorms.h"

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace production {

namespace {

constexpr int kNormAccountChars = 20;
constexpr int kNormCodeChars = 30;
constexpr std::size_t kNormMaxProducts = 100000;

void CheckNormPeriod(int year, int month) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        throw core::Error("Невалиден период " + std::to_string(month) + "." + std::to_string(year));
}

void CheckNormAccount(const std::string& account) {
    if (account.empty() || core::Length(account) > kNormAccountChars)
        throw core::Error("Невалидна сметка");
}

// Product → debit turnover of the month, from the turnover tables of both arrays.
std::map<std::string, double> MonthDebitsByProduct(data::Session& db, int year, int month,
                                                   const std::string& account,
                                                   const std::string& an1) {
    const std::string column = "DtM" + std::to_string(month);
    std::map<std::string, double> sums;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = db.Db().Prepare("SELECT An3, SUM(" + column + ") FROM " +
                                  ledger::ArrayTable(array, "S_AMS") +
                                  " WHERE Godina = ?1 AND Smetka = ?2 AND BelS = 0 AND"
                                  " (?3 = '' OR An1 = ?3) GROUP BY An3");
        st.Bind({year, account, an1});
        while (st.Step()) {
            const std::string product = core::Trim(st.ColumnText(0));
            if (!product.empty())
                sums[product] += st.ColumnDouble(1);
            if (sums.size() > kNormMaxProducts)
                throw core::Error("Твърде много изделия");
        }
    }
    return sums;
}

} // namespace

void GroupValuesIntoNorms(data::Session& db, int year, int month, const std::string& account,
                          const std::string& an1, int item, int kind) {
    CheckNormPeriod(year, month);
    CheckNormAccount(account);
    if (core::Length(an1) > kNormCodeChars)
        throw core::Error("Невалидно аналитично ниво");
    if (kind != 1 && kind != 2)
        throw core::Error("Невалиден вид " + std::to_string(kind));
    const auto sums = MonthDebitsByProduct(db, year, month, account, an1);
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    if (kind == 1) {
        d.Execute("DELETE FROM DBKart.NormRazh WHERE StatID = ?1", {item});
        auto ins = d.Prepare("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES (?1,"
                             " ?2, ?3)");
        for (const auto& [product, sum] : sums)
            if (sum != 0) {
                ins.Reset();
                ins.Bind({product, item, sum});
                ins.Run();
            }
    } else {
        d.Execute("DELETE FROM DBProd.NormiRN WHERE StatCalc = ?1", {item});
        auto ins = d.Prepare("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef)"
                             " VALUES (?1, ?2, ?3, ?4)");
        for (const auto& [product, sum] : sums)
            if (sum != 0) {
                ins.Reset();
                ins.Bind({account, item, product, sum});
                ins.Run();
            }
    }
    tx.Commit();
}

std::map<std::string, WipQuantity>
CollectWipQuantities(data::Session& db, const std::string& account, int year, int month) {
    CheckNormPeriod(year, month);
    CheckNormAccount(account);
    std::map<std::string, WipQuantity> out;
    const auto read = [&](const char* sql, bool out_of_account) {
        for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
            auto st =
                db.Db().Prepare(std::string(out_of_account ? "SELECT An3" : "SELECT An2") +
                                ", SUM(KolKt) FROM " + ledger::ArrayTable(array, "S_MST") + sql);
            st.Bind({account, year, month});
            while (st.Step()) {
                const std::string product = core::Trim(st.ColumnText(0));
                if (product.empty())
                    continue;
                auto& q = out[product];
                (out_of_account ? q.SKKt : q.SKDt) += st.ColumnDouble(1);
                if (out.size() > kNormMaxProducts)
                    throw core::Error("Твърде много изделия");
            }
        }
    };
    read(" WHERE Smetka = ?1 AND An1 = '99' AND Godina = ?2 AND Mesec = ?3 AND NED IN (3712,"
         " 3912) GROUP BY An3",
         true);
    read(" WHERE KorSm = ?1 AND KorAn1 <> '99' AND Godina = ?2 AND Mesec = ?3 AND NED IN (3712,"
         " 3912) GROUP BY An2",
         false);
    return out;
}

std::vector<std::string> WriteWipNorms(data::Session& db, const std::string& account, int item,
                                       const std::map<std::string, WipQuantity>& quantities) {
    CheckNormAccount(account);
    std::vector<std::string> warnings;
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    auto keep = d.Prepare("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie) VALUES (?1, ?2,"
                          " ?3) ON CONFLICT (Smetka, StatCalc, NIzdelie) DO NOTHING");
    auto put = d.Prepare("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef) VALUES"
                         " (?1, ?2, ?3, ?4) ON CONFLICT (Smetka, StatCalc, NIzdelie) DO UPDATE"
                         " SET Koef = excluded.Koef");
    for (const auto& [product, q] : quantities) {
        const data::Value koef =
            d.QueryValue("SELECT COALESCE(Koef, '') FROM DBKart.Mat WHERE Id = ?1", {product});
        if (koef.IsNull()) {
            warnings.push_back("Внимание: " + product + " не фигурира в картотеката!");
            keep.Reset();
            keep.Bind({account, item, product});
            keep.Run();
            continue;
        }
        core::FormatSettings fs;
        fs.DecimalSeparator = '.';
        double k = core::TryStrToFloat(core::Trim(koef.AsString()), fs).value_or(0);
        if (k == 0) {
            warnings.push_back("Внимание: " + product + " има коефицент 0!");
            k = 1;
        }
        const double left = q.SKKt - q.SKDt;
        put.Reset();
        put.Bind({account, item, product, left > 0 ? left * k : 0.0});
        put.Run();
    }
    tx.Commit();
    return warnings;
}

} // namespace production
