// The sale price import on the server: the rows of a stream checked against the catalogues and
// written in one transaction through the firm's writer, each answered.
#include "exchange/posting/SalePriceImport.h"

#include <cmath>
#include <map>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace {

// Writes a stream of sale prices into DBKart.PricesMat and answers row by row. A row that fails a
// check does not stop the rest: WriteSalePrices notes the reason and goes on, so one commit may
// cover part of the file, while an exception prevents the commit altogether. ImportSalePrices
// checks the right, decodes, writes, commits and then builds the answer, so an answer describes
// prices already committed. Answers stay in the order of the rows, as their position is what links
// the two.
constexpr std::size_t kMaxPriceArticle = 30;

// Keeps the first ten characters, the date part, as in "2024-05-01". A text core::FromIso does not
// accept becomes a null and does not refuse the row.
data::Value DateOrNull(const std::string& iso) {
    return core::FromIso(iso) ? data::Value(iso.substr(0, 10)) : data::Value();
}

// The checks that need no database, made before a query is spent on the row; nullopt means it
// passed. The length limits count bytes.
std::optional<std::string> Refusal(const SalePriceRow& r) {
    if (r.Article.empty() || r.Article.size() > kMaxPriceArticle)
        return "Невалиден код на стоката";
    if (r.List.empty() || r.List.size() > 10)
        return "Невалиден номер на ценова листа";
    // isfinite is needed beside the comparison: NaN < 0 is false, so the sign test alone would let
    // NaN through. Zero is a valid price. The promotion price is tested even when WithPromo is
    // off.
    if (!std::isfinite(r.Price) || r.Price < 0 || !std::isfinite(r.PromoPrice) || r.PromoPrice < 0)
        return "Невалидна цена";
    return std::nullopt;
}

} // namespace

// The values of a record go by position in the order of the field definitions; SalePriceRows finds
// them by name.
std::unique_ptr<data::MemTable> SalePriceTable(const std::vector<SalePriceRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("IdMat", FieldType::String, 30);
    t->AddFieldDef("Id", FieldType::String, 10);
    t->AddFieldDef("Price", FieldType::Float);
    t->AddFieldDef("Promo", FieldType::Boolean);
    t->AddFieldDef("FromDate", FieldType::String, 10);
    t->AddFieldDef("ToDate", FieldType::String, 10);
    t->AddFieldDef("PromoPrice", FieldType::Float);
    t->AddFieldDef("WithPromo", FieldType::Boolean);
    t->CreateDataSet();
    for (const SalePriceRow& r : rows)
        t->AppendRecord(
            {r.Article, r.List, r.Price, r.Promo, r.FromDate, r.ToDate, r.PromoPrice, r.WithPromo});
    t->First();
    return t;
}

// Codes and dates are trimmed here, so a code of blanks arrives empty at Refusal and is refused
// there. The cursor of the caller's table ends up past the last record.
std::vector<SalePriceRow> SalePriceRows(const data::DataSet& table) {
    auto& t = const_cast<data::DataSet&>(table);
    std::vector<SalePriceRow> out;
    for (t.First(); !t.Eof(); t.Next()) {
        if (static_cast<int>(out.size()) >= kMaxSalePriceRows)
            throw core::Error("Файлът има повече от " + std::to_string(kMaxSalePriceRows) +
                              " цени!");
        SalePriceRow r;
        r.Article = core::Trim(t.FieldByName("IdMat").AsString());
        r.List = core::Trim(t.FieldByName("Id").AsString());
        r.Price = t.FieldByName("Price").AsFloat();
        r.Promo = t.FieldByName("Promo").AsBoolean();
        r.FromDate = core::Trim(t.FieldByName("FromDate").AsString());
        r.ToDate = core::Trim(t.FieldByName("ToDate").AsString());
        r.PromoPrice = t.FieldByName("PromoPrice").AsFloat();
        r.WithPromo = t.FieldByName("WithPromo").AsBoolean();
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<SalePriceAnswer> WriteSalePrices(data::Session& db,
                                             const std::vector<SalePriceRow>& rows, int user) {
    data::Database& d = db.Db();
    // The article, and its price in the list, in one read; the lists (a few) asked once each.
    auto known = d.Prepare("SELECT EXISTS (SELECT 1 FROM DBKart.Mat WHERE Id = ?1), (SELECT Price "
                           "FROM DBKart.PricesMat WHERE IdMat = ?1 AND Id = ?2)");
    // Asked through listKnown, which remembers the answer for an unknown list too.
    auto list = d.Prepare("SELECT 1 FROM DBKart.Prices WHERE Id = ?1");
    std::map<std::string, bool> lists;
    // ?8 is WithPromo. When it is false, a price already in the list keeps its four promotion
    // columns and changes Price alone. The CASE parts belong to the conflict branch; a new row
    // takes the values as bound.
    auto upsert = d.Prepare(
        "INSERT INTO DBKart.PricesMat (IdMat, Id, Price, Promo, FromDate, ToDate, PromoPrice) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (IdMat, Id) DO UPDATE SET Price = ?3, "
        "Promo = CASE WHEN ?8 THEN ?4 ELSE Promo END, FromDate = CASE WHEN ?8 THEN ?5 ELSE "
        "FromDate END, ToDate = CASE WHEN ?8 THEN ?6 ELSE ToDate END, PromoPrice = CASE WHEN ?8 "
        "THEN ?7 ELSE PromoPrice END");
    auto history = d.Prepare("INSERT INTO DBKart.PricesMat_History (ChDate, Id, IdMat, oldprice, "
                             "newprice, fromdate, UserID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // Taken once, so the history rows of one call carry the same time and date however long it
    // runs.
    const core::DateTime now = core::Now();
    const data::Value changed(core::ToIsoDateTime(now)), today(core::ToIsoDate(core::DateOf(now)));
    // emplace puts in a placeholder false and reports whether the list is new; the query runs just
    // in that case and overwrites the placeholder.
    const auto listKnown = [&](const std::string& id) {
        auto [it, fresh] = lists.emplace(id, false);
        if (fresh) {
            list.Reset();
            list.Bind({data::Value(id)});
            it->second = list.Step();
        }
        return it->second;
    };
    std::vector<SalePriceAnswer> answers;
    answers.reserve(rows.size());
    for (const SalePriceRow& r : rows) {
        SalePriceAnswer a;
        // Refused rows still push an answer before continue; without it the later answers would
        // shift against their rows.
        if (auto why = Refusal(r)) {
            answers.push_back({false, *why});
            continue;
        }
        known.Reset();
        known.Bind({data::Value(r.Article), data::Value(r.List)});
        // The select has no FROM of its own, so it yields one row even for an unknown article:
        // column 0 is then 0. Column 1 is null when the list has no price for the article.
        known.Step();
        if (known.ColumnInt(0) == 0) {
            a.Reason = "Липсва в картотеката на материалите: " + r.Article;
        } else if (!listKnown(r.List)) {
            a.Reason = "Няма ценова листа " + r.List;
        } else {
            // Copied before the upsert, which replaces the old price. As the query runs anew for
            // each row, a second row for the same article and list sees the price the first one
            // wrote.
            const data::Value before =
                known.ColumnIsNull(1) ? data::Value() : data::Value(known.ColumnDouble(1));
            upsert.Reset();
            upsert.Bind({data::Value(r.Article), data::Value(r.List), data::Value(r.Price),
                         data::Value(r.WithPromo && r.Promo), DateOrNull(r.FromDate),
                         DateOrNull(r.ToDate), data::Value(r.PromoPrice),
                         data::Value(r.WithPromo)});
            upsert.Step();
            // Half a unit of the fourth decimal separates a change from rounding: 2.5000 to 2.5001
            // gets a history row, 2.5000 to 2.50004 does not. A first price always gets one, with
            // a null old price.
            if (before.IsNull() || std::fabs(before.AsFloat() - r.Price) >= 0.00005) {
                history.Reset();
                // The list comes before the article here, the reverse of the upsert's order.
                history.Bind({changed, data::Value(r.List), data::Value(r.Article), before,
                              data::Value(r.Price), today, data::Value(user)});
                history.Step();
            }
            // Also true when the price stayed the same and no history row was added.
            a.Written = true;
        }
        answers.push_back(std::move(a));
    }
    return answers;
}

namespace {

// Rows: the data set of SalePriceTable, refused beyond the memory a call may hold; Answer: (Row,
// Written, Reason) per row, in order.
bool ImportSalePrices(const server::CallContext& ctx, server::FirmSession& firm,
                      const data::Bytes& Rows, const std::int64_t&, data::Bytes& Answer,
                      std::int64_t& AnswerSize) {
    // Emptied first, so a refusal below leaves no earlier content in the outputs.
    Answer.clear();
    AnswerSize = 0;
    // The price-list card's right: 4/701/793.
    if (!firm.IsAdmin() && !firm.HasRight(4, 701, 793)) {
        firm.LogEvent("SalePriceImportRefused", "без права за ценови листи");
        throw core::Error("Нямате право на \"793. Вид цена\": цените не са импортирани!");
    }
    data::MemTable in;
    // Decoding and the row limit come before the transaction, so a bad stream never reaches the
    // writer.
    data::LoadDataSetFromBytes(Rows, in);
    const std::vector<SalePriceRow> rows = SalePriceRows(in);
    server::WriterTransaction tx(firm);
    const std::vector<SalePriceAnswer> answers = WriteSalePrices(tx.Data(), rows, ctx.UserId);
    // Commits the accepted rows even if others were refused.
    tx.Commit();
    data::MemTable out;
    out.AddFieldDef("Row", data::FieldType::Integer);
    out.AddFieldDef("Written", data::FieldType::Boolean);
    out.AddFieldDef("Reason", data::FieldType::String, 120);
    out.CreateDataSet();
    // Row counts from 1: answers[0] goes out as row 1.
    for (std::size_t i = 0; i < answers.size(); ++i)
        out.AppendRecord({static_cast<std::int64_t>(i + 1), answers[i].Written, answers[i].Reason});
    Answer = data::SaveDataSetToBytes(out);
    AnswerSize = static_cast<std::int64_t>(Answer.size());
    return true;
}

} // namespace

void RegisterSalePriceImport(server::TServerMethods1Registry& registry) {
    // No rights are passed here; the handler tests 4/701/793 itself.
    registry.Register<server::TServerMethods1Ops::ImportSalePrices>(&ImportSalePrices);
}

} // namespace exchange
