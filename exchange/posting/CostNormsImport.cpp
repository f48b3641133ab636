// The cost norms on the server: one prepared upsert into DBKart.NormRazh per row, on the firm's
// writer, under the import's right (2/360/373).
#include "exchange/posting/CostNormsImport.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace cost_norms_import {

// The same limit sets the width of the data set's field and the check on reading, so the two stay
// in step.
constexpr int kMaxProductChars = 10;
// 64 shifted left by 20 is 67,108,864 bytes. It is compared before the rows are decoded.
constexpr std::size_t kMaxRowsBytes = 64u << 20;

std::string NormLine(int line) {
    return "ред " + std::to_string(line);
}

} // namespace cost_norms_import

using namespace cost_norms_import;

// The field names and types are the contract with CostNormRows, which looks the fields up by name.
// A change here needs the same change there.
std::unique_ptr<data::MemTable> CostNormTable(const std::vector<CostNormRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Line", data::FieldType::Integer);
    t->AddFieldDef("IzdelieID", data::FieldType::String, kMaxProductChars);
    t->AddFieldDef("Stojn", data::FieldType::Float);
    t->CreateDataSet();
    for (const CostNormRow& r : rows)
        t->AppendRecord({std::int64_t{r.Line}, r.IzdelieID, r.Stojn});
    t->First();
    return t;
}

std::vector<CostNormRow> CostNormRows(data::DataSet& t) {
    std::vector<CostNormRow> out;
    for (t.First(); !t.Eof(); t.Next()) {
        // Checked before a row is added, so exactly 200000 rows pass and the next one is refused.
        if (static_cast<int>(out.size()) >= kMaxCostNorms)
            throw core::RefusalError("Файлът има повече от " + std::to_string(kMaxCostNorms) +
                                     " реда!");
        CostNormRow r;
        r.Line = static_cast<int>(t.FieldByName("Line").AsInteger());
        // Trimming comes before the checks, so a code of blanks alone counts as empty and the
        // stored code has no outer blanks.
        r.IzdelieID = core::Trim(t.FieldByName("IzdelieID").AsString());
        r.Stojn = t.FieldByName("Stojn").AsFloat();
        if (r.IzdelieID.empty() || core::Length(r.IzdelieID) > kMaxProductChars)
            throw core::RefusalError("Невалиден код на изделие на " + NormLine(r.Line) + ": \"" +
                                     r.IzdelieID + "\"");
        // NaN and infinities are refused; zero and negative norms pass.
        if (!std::isfinite(r.Stojn))
            throw core::RefusalError("Невалидна норма на " + NormLine(r.Line));
        out.push_back(std::move(r));
    }
    return out;
}

// A product listed twice is no error: the later row overwrites the earlier one. The result counts
// rows and not products, so two rows for one product give 2 while the table holds one norm.
std::int64_t UpsertCostNorms(data::Session& db, int StatID, const std::vector<CostNormRow>& rows) {
    auto upsert = db.Db().Prepare(
        "INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (IzdelieID, StatID) DO UPDATE SET Stojn = excluded.Stojn");
    std::int64_t written = 0;
    for (const CostNormRow& r : rows) {
        // One prepared statement serves all rows, so it is reset before the next values are bound.
        upsert.Reset();
        upsert.Bind(
            {data::Value(r.IzdelieID), data::Value(std::int64_t{StatID}), data::Value(r.Stojn)});
        upsert.Run();
        ++written;
    }
    return written;
}

namespace cost_norms_import {

bool StoreCostNorms(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& StatID, const data::Bytes& Rows,
                    const std::int64_t& RowsSize, std::int64_t& Written) {
    Written = 0;
    // The right is checked before the data is looked at, and a refusal is logged before it is
    // thrown.
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 373)) {
        firm.LogEvent("CostNormsImportRefused", "без права за импорт на норми");
        throw core::RefusalError("Нямате право на \"373. Импорт на норми за разход от файл\"!");
    }
    // A RowsSize of 0 means no size was declared and skips the comparison. A negative one turns
    // into a huge unsigned number and so never matches.
    if (Rows.size() > kMaxRowsBytes ||
        (RowsSize != 0 && static_cast<std::uint64_t>(RowsSize) != Rows.size()))
        throw core::RefusalError("Невалиден размер на данните: нормите не са импортирани!");
    data::MemTable in;
    data::LoadDataSetFromBytes(Rows, in);
    // The whole file is decoded and checked before the write transaction opens, so a bad row costs
    // no time on the writer.
    const std::vector<CostNormRow> rows = CostNormRows(in);
    server::WriterTransaction tx(firm);
    // A null result means no such item. The question is asked inside the transaction that writes
    // the norms, ahead of the first upsert.
    if (tx.Db()
            .QueryValue("SELECT 1 FROM DBKart.StatCalc WHERE ID = ?1",
                        {data::Value(std::int64_t{StatID})})
            .IsNull())
        throw core::RefusalError("Няма статия " + std::to_string(StatID) +
                                 " в картотеката на статиите за калкулация!");
    Written = UpsertCostNorms(tx.Data(), StatID, rows);
    // Reached only after every row is written; an exception above skips it.
    tx.Commit();
    return true;
}

} // namespace cost_norms_import

void RegisterCostNormsImport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // No rights are passed here because the handler checks its own.
    registry.Register<op::StoreCostNorms>(&cost_norms_import::StoreCostNorms);
}

} // namespace exchange
