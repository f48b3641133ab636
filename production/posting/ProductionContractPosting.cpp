// The production contract line on the server: its checks, its tables written in the save's
// transaction and the erasure of a stored line.
#include "production/posting/ProductionContractPosting.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionContractRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace production {

namespace {

namespace pcr = contract_rows;

// Handles a contract line in two phases: BuildProductionContract refuses bad rows and yields only
// a document head, then StoreProductionContract reads the same rows again and writes them to
// DBProd. Both take the key from KeyOf, so the trimmed text that was checked is also the text
// stored. Prod_EraseContractLine is the remote way to the erasure: it checks login, right and key
// itself and leaves the deletes to EraseContractLine. ProductionContractType ties the phases to
// the document number and carries the same right levels that the erasure asks for.
constexpr int kContractRightL1 = 1, kContractRightL2 = 300;
constexpr int kCustomerChars = 20, kContractChars = 20, kProductChars = 40, kTextChars = 50;
constexpr int kMaxMonthRows = 1000;

struct ContractKey {
    std::string Customer, Contract, Product;
};

// Lengths equal to the limits pass and an empty part does not. Callers trim first, otherwise a
// customer made of blanks would count as filled in.
bool KeyFits(const ContractKey& k) {
    return !k.Customer.empty() && !k.Contract.empty() && !k.Product.empty() &&
           core::Length(k.Customer) <= kCustomerChars &&
           core::Length(k.Contract) <= kContractChars && core::Length(k.Product) <= kProductChars;
}

ContractKey KeyOf(const pcr::LineRow& line) {
    return {core::Trim(line.KlientID()), core::Trim(line.DogovorID()),
            core::Trim(line.IzdelieID())};
}

// The bound of 1e6 also keeps the later casts to int and int64 in range, and NaN or infinity fails
// at isfinite. So 2024 passes, while 2024.5 and 1000000 do not.
bool IsWhole(double v) {
    return std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e6;
}

// The month rows of a line, each checked; a year and month given twice refused.
std::vector<pcr::MonthRow> MonthsOf(const std::vector<ledger::DocumentRow>& rows) {
    std::vector<pcr::MonthRow> months;
    std::set<std::pair<double, double>> seen;
    for (const auto& row : rows) {
        if (row.TipRec != pcr::kMonth)
            continue;
        pcr::MonthRow m(row);
        const double year = m.Godina(), month = m.Mesec();
        if (!IsWhole(year))
            throw ledger::DocumentError("Некоректно въведена година");
        // Month 0 is accepted beside 1 to 12, so one year can hold up to 13 rows of a line.
        if (!IsWhole(month) || month < 0 || month > 12)
            throw ledger::DocumentError("Некоректно въведен месец");
        if (!std::isfinite(m.KolDog()))
            throw ledger::DocumentError("Невалидно количество!");
        // insert gives false in second when the pair is already in the set, so a second row for
        // year 2024 and month 3 ends here with the message instead of reaching the INSERT into
        // DogMes.
        if (!seen.insert({year, month}).second)
            throw ledger::DocumentError("Вече има договорено количество за " +
                                        std::to_string(static_cast<int>(month)) + " месец и " +
                                        std::to_string(static_cast<int>(year)) + "година.");
        months.push_back(std::move(m));
    }
    return months;
}

void StoreProductionContract(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                             const ledger::BuiltDocument& built, const ledger::StoredDocument&) {
    const pcr::LineRow line(ledger::HeaderRow(rows, pcr::kLine));
    const ContractKey k = KeyOf(line);
    data::Database& d = db.Db();
    // DogovInf is keyed by customer and contract without the product, so saving one line replaces
    // the text and date shared by every product of that contract. A head without a date is stored
    // as NULL.
    d.Execute(
        "INSERT INTO DBProd.DogovInf (KlientID, DogovorID, Text, Data) VALUES (?1, ?2, ?3, "
        "?4) ON CONFLICT (KlientID, DogovorID) DO UPDATE SET Text = excluded.Text, Data = "
        "excluded.Data",
        {k.Customer, k.Contract, line.Text(),
         built.Head.DataDoc ? data::Value(core::ToIsoDate(*built.Head.DataDoc)) : data::Value()});
    // The fulfilled quantities stay with the line and with the months that remain.
    d.Execute("INSERT INTO DBProd.Dogovori (KlientID, DogovorID, IzdelieID, KolDog) VALUES (?1, "
              "?2, ?3, ?4) ON CONFLICT (KlientID, DogovorID, IzdelieID) DO UPDATE SET KolDog = "
              "excluded.KolDog",
              {k.Customer, k.Contract, k.Product, line.KolDog()});
    std::map<std::pair<std::int64_t, std::int64_t>, double> fulfilled;
    // KolIzp has to be read before the delete below: the month rows are rebuilt from the document,
    // from which only year, month and KolDog are taken.
    auto kept = d.Prepare("SELECT Godina, Mesec, KolIzp FROM DBProd.DogMes WHERE KlientID = ?1 "
                          "AND DogovorID = ?2 AND IzdelieID = ?3");
    kept.Bind(1, data::Value(k.Customer));
    kept.Bind(2, data::Value(k.Contract));
    kept.Bind(3, data::Value(k.Product));
    while (kept.Step())
        fulfilled[{kept.ColumnInt(0), kept.ColumnInt(1)}] = kept.ColumnDouble(2);
    d.Execute("DELETE FROM DBProd.DogMes WHERE KlientID = ?1 AND DogovorID = ?2 AND IzdelieID = "
              "?3",
              {k.Customer, k.Contract, k.Product});
    for (const auto& m : MonthsOf(rows)) {
        const auto year = static_cast<std::int64_t>(m.Godina());
        const auto month = static_cast<std::int64_t>(m.Mesec());
        const auto was = fulfilled.find({year, month});
        // A month that was already stored gets its KolIzp back and a new one starts at 0. With
        // 3/2024 stored at 40, a document holding 3/2024 and 4/2024 writes 40 and 0. A stored
        // month that the document leaves out disappears together with its KolIzp.
        d.Execute("INSERT INTO DBProd.DogMes (KlientID, DogovorID, IzdelieID, Godina, Mesec, "
                  "KolDog, KolIzp) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                  {k.Customer, k.Contract, k.Product, year, month, m.KolDog(),
                   was == fulfilled.end() ? 0.0 : was->second});
    }
}

// Msg stays empty when nobody is logged in; a missing right or an unfit key fills it. Erasing a
// key without rows still returns true, because the row counts of the deletes are not looked at.
bool Prod_EraseContractLine(const server::CallContext&, server::FirmSession& firm,
                            const std::string& KlientID, const std::string& DogovorID,
                            const std::string& IzdelieID, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() &&
        !firm.HasRight(kContractRightL1, kContractRightL2, kProductionContractNed)) {
        Msg = "Нямате право да изтривате договори!";
        return false;
    }
    const ContractKey k{core::Trim(KlientID), core::Trim(DogovorID), core::Trim(IzdelieID)};
    if (!KeyFits(k)) {
        Msg = "Невалиден клиент, договор или изделие";
        return false;
    }
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    EraseContractLine(writer->Data(), k.Customer, k.Contract, k.Product);
    firm.LogEvent("Prod_EraseContractLine", k.Customer + " / " + k.Contract + " / " + k.Product);
    return true;
}

} // namespace

ledger::BuiltDocument BuildProductionContract(data::Session&,
                                              const std::vector<ledger::DocumentRow>& rows) {
    int lines = 0, months = 0;
    for (const auto& row : rows) {
        if (row.TipRec == pcr::kLine)
            ++lines;
        else if (row.TipRec == pcr::kMonth)
            ++months;
        else
            ledger::RefuseRowKind(row);
    }
    if (lines != 1)
        throw ledger::DocumentError("Договорът трябва да има един ред 53");
    if (months == 0)
        throw ledger::DocumentError("Няма въведени редове!");
    if (months > kMaxMonthRows)
        throw ledger::DocumentError("Твърде много редове");
    const pcr::LineRow line(ledger::HeaderRow(rows, pcr::kLine));
    const ContractKey k = KeyOf(line);
    if (!KeyFits(k))
        throw ledger::DocumentError("Невалиден клиент, договор или изделие");
    // The refusal text spells the limit out as 50, so kTextChars and the message have to change
    // together.
    if (core::Length(line.Text()) > kTextChars)
        throw ledger::DocumentError("Текстът на договора е по-дълъг от 50 знака");
    if (!std::isfinite(line.KolDog()))
        throw ledger::DocumentError("Невалидно количество!");
    // Called for its checks alone; the list is dropped and StoreProductionContract builds it
    // again. Refusing here means a bad month is found before the old DogMes rows are deleted.
    MonthsOf(rows);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = k.Contract;
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(line.Data()));
    if (!doc.Head.DataDoc)
        throw ledger::DocumentError("Некоректно въведена дата");
    return doc;
}

ledger::DocumentType ProductionContractType() {
    ledger::DocumentType type;
    type.Ned = kProductionContractNed;
    type.RightL1 = kContractRightL1;
    type.RightL2 = kContractRightL2;
    type.RightL3 = kProductionContractNed;
    type.CheckValues = &pcr::CheckRowValues;
    type.Build = &BuildProductionContract;
    type.AfterStore = &StoreProductionContract;
    return type;
}

void EraseContractLine(data::Session& db, const std::string& customer, const std::string& contract,
                       const std::string& product) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    d.Execute("DELETE FROM DBProd.Dogovori WHERE KlientID = ?1 AND DogovorID = ?2 AND IzdelieID = "
              "?3",
              {customer, contract, product});
    d.Execute("DELETE FROM DBProd.DogMes WHERE KlientID = ?1 AND DogovorID = ?2 AND IzdelieID = "
              "?3",
              {customer, contract, product});
    // Must follow the Dogovori delete: before it, the line being erased would itself satisfy the
    // EXISTS and the contract's row would outlive its last product. With products A and B, erasing
    // A keeps the row and erasing B then removes it.
    d.Execute("DELETE FROM DBProd.DogovInf WHERE KlientID = ?1 AND DogovorID = ?2 AND NOT EXISTS "
              "(SELECT 1 FROM DBProd.Dogovori g WHERE g.KlientID = ?1 AND g.DogovorID = ?2)",
              {customer, contract});
    tx.Commit();
}

void RegisterProductionContractOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    ledger::RegisterDocumentType(ProductionContractType());
    registry.Register<op::Prod_EraseContractLine>(&Prod_EraseContractLine);
}

} // namespace production
