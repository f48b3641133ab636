// Document 713: the postings of putting an asset into service or of increasing its value, the
// register rows it writes (the asset's commissioning data, its rates, its tax data, its
// increases, the number register) and the undoing of them when it is reversed.
#include "assets/posting/AssetServiceEntry.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets/posting/AssetServiceEntryRowViews.h"
#include "assets/posting/AssetTransfer.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

namespace sr = service_rows;

// Texts used as analytic keys are cut to 10 characters, accounts to 6.
std::string EntryKey(const std::string& text) {
    return core::Copy(core::Trim(text), 1, 10);
}

std::string EntryAccount(const std::string& text) {
    return core::Copy(core::Trim(text), 1, 6);
}

ledger::AccountPath EntryPath(const std::string& account, std::vector<std::string> levels) {
    ledger::AccountPath p;
    p.Sm = EntryAccount(account);
    for (std::size_t i = 0; i < levels.size() && i < p.An.size(); ++i)
        p.An[i] = EntryKey(levels[i]);
    return p;
}

// The flag after the five amounts: "0" keeps the entry in the tax plan only, "2" marks an
// increase; anything else (or nothing, as the first window sends it) posts.
std::string MovementFlag(const sr::MovementRow& row) {
    const auto rest = row.Rest();
    return rest.empty() ? std::string("1") : core::Trim(rest.front());
}

std::string MovementText(const sr::MovementRow& row) {
    const auto rest = row.Rest();
    return rest.size() < 2 ? std::string() : rest[1];
}

const ledger::DocumentRow& TheMovementRow(const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow* found = nullptr;
    for (const auto& row : rows)
        if (sr::MovementRow::IsKind(row.TipRec)) {
            if (found)
                throw ledger::DocumentError("Документът съдържа повече от едно движение на актив");
            found = &row;
        }
    if (!found)
        throw ledger::DocumentError("Липсва движението на актива в документа");
    return *found;
}

ledger::BuiltDocument BuildServiceEntry(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const sr::MovementRow move(TheMovementRow(rows));
    doc.Head.NDoc = core::Trim(move.NDoc());
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(move.DataSch()));
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(move.DataDoc()));
    if (!doc.Head.DataSch)
        throw ledger::DocumentError(ledger::kMissingAccountingDate);
    for (const auto& row : rows)
        if (!sr::IsKnownKind(row.TipRec))
            ledger::RefuseRowKind(row);
    ledger::PostingCollector postings(db);
    const std::int64_t no = move.RowNo();
    const ledger::AccountPath balance = ledger::TrimmedPath(move.BalSmetkaPath());
    const ledger::AccountPath acquisition = ledger::TrimmedPath(move.KtSmetkaPath());
    if (move.TipRec() == sr::kIncrease) {
        postings.Post(no, balance, acquisition, move.PStoin(), 0);
    } else if (MovementFlag(move) != "0") {
        postings.Post(no, balance, acquisition, move.PStoin(), 0);
        if (move.NabrAmort() > 0)
            postings.Post(no, acquisition,
                          EntryPath(move.AmSmetka(), {move.AmAn1(), move.AmAn2(), move.AmAn3(),
                                                      move.AmAn4(), move.AmAn5()}),
                          move.NabrAmort(), 0);
        if (move.PRezerv() > 0)
            postings.Post(no, acquisition,
                          EntryPath(move.RezSmetka(), {move.BalSmetka(), move.InvN()}),
                          move.PRezerv(), 0);
    }
    doc.Postings = postings.Take();
    return doc;
}

struct EntryAsset {
    bool Found = false;
    bool InService = false;
};

EntryAsset ReadEntryAsset(data::Session& db, const std::string& invN) {
    auto st = db.Db().Prepare("SELECT Godina_PV, Data_PV FROM DBKart.DA_Main WHERE INV_N = ?");
    st.Bind({data::Value(invN)});
    EntryAsset a;
    if (!st.Step())
        return a;
    a.Found = true;
    a.InService = (!st.ColumnIsNull(0) && st.ColumnInt(0) != 0) ||
                  (!st.ColumnIsNull(1) && !core::Trim(st.ColumnText(1)).empty());
    return a;
}

std::optional<std::int64_t> EntryNumber(const std::string& text) {
    const auto n = core::TryStrToInt64(core::Trim(text));
    if (!n || *n <= 0)
        return std::nullopt;
    return n;
}

data::Value OrNull(const std::string& text) {
    const std::string t = core::Trim(text);
    return t.empty() ? data::Value() : data::Value(t);
}

data::Value IntOrNull(const std::string& text) {
    const auto n = core::TryStrToInt64(core::Trim(text));
    return n ? data::Value(*n) : data::Value();
}

// The term of a tax group: the whole years of 100 ÷ its rate, plus one.
data::Value GroupTerm(data::Session& db, const std::string& group) {
    const data::Value rate =
        db.Db().QueryValue("SELECT Norma FROM DBKart.DA_DanNormi WHERE ID = ?", {IntOrNull(group)});
    if (rate.IsNull() || !(rate.AsFloat() > 0))
        return data::Value(0.0);
    return data::Value(std::floor(100.0 / rate.AsFloat() + 1e-9) + 1);
}

void PutIntoService(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const sr::MovementRow& move, const std::string& invN, core::DateTime date) {
    data::Database& d = db.Db();
    const auto parts = core::DecodeDate(date);
    std::optional<sr::PlanRow> plan;
    std::optional<sr::OpeningRow> opening;
    for (const auto& row : rows) {
        if (row.TipRec == sr::kPlan)
            plan.emplace(row);
        else if (row.TipRec == sr::kOpening)
            opening.emplace(row);
    }
    for (const std::string& other : {plan ? plan->InvN() : invN, opening ? opening->InvN() : invN})
        if (core::Trim(other) != invN)
            throw ledger::DocumentError("Редовете на документа са за различни активи");
    const data::Value metod = plan ? IntOrNull(plan->Metod()) : data::Value();
    std::string danni;
    if (plan)
        for (const char c : plan->Danni())
            danni += c == kPlanRateSeparator ? std::string("@@") : std::string(1, c);
    if (core::Length(danni) > 240)
        throw ledger::DocumentError("Твърде много амортизационни норми за актив " + invN);
    d.Execute("UPDATE DBKart.DA_Main SET Data_PV = ?, Godina_PV = ?, Zveno_ID = ?, Mol_ID = ?, "
              "Broi = ?, PStoin = ?, Nabr_Amort = ?, Prezerv = ?, DanNormaID = ?, Kod_IZH = ? "
              "WHERE INV_N = ?",
              {data::Value(core::ToIsoDate(date)), data::Value(std::int64_t{parts.year}),
               OrNull(move.Zveno()), OrNull(move.Mol()),
               data::Value(static_cast<std::int64_t>(std::llround(move.Broi()))),
               data::Value(move.PStoin()), data::Value(move.NabrAmort()),
               data::Value(move.PRezerv()), IntOrNull(move.DanGrupa()), metod, data::Value(invN)});
    if (plan)
        d.Execute("INSERT OR REPLACE INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
                  "(?, ?, ?, ?)",
                  {data::Value(invN), data::Value(plan->Srok()), data::Value(danni), metod});
    if (opening)
        d.Execute("INSERT OR REPLACE INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, Likvid, "
                  "PRezerv, Dan_Grupa, Srok, RealDatePV) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {data::Value(invN), data::Value(opening->PStoin()),
                   data::Value(opening->NabrAmort()), data::Value(opening->Likvid()),
                   data::Value(opening->PRezerv()), IntOrNull(opening->DanGrupa()),
                   GroupTerm(db, opening->DanGrupa()), data::Value(core::ToIsoDate(date))});
}

// Adds amount (negative to take it off) to the asset's value and to its increases of the month.
void AddIncrease(data::Session& db, const std::string& invN, core::DateTime date, double amount,
                 const std::string& circumstances) {
    data::Database& d = db.Db();
    const auto parts = core::DecodeDate(date);
    const std::string month = "M" + std::to_string(parts.month);
    d.Execute(
        "UPDATE DBKart.DA_Main SET PStoin = round(coalesce(PStoin, 0) + ?, 2) WHERE INV_N = ?",
        {data::Value(amount), data::Value(invN)});
    const data::Value year(std::int64_t{parts.year});
    if (d.QueryValue("SELECT 1 FROM DBKart.DA_Dobavki WHERE Godina = ? AND Inv_N = ?",
                     {year, data::Value(invN)})
            .IsNull())
        d.Execute("INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N, Dap_DSC) VALUES (?, ?, ?)",
                  {year, data::Value(invN), OrNull(core::Copy(circumstances, 1, 240))});
    d.Execute("UPDATE DBKart.DA_Dobavki SET " + month + " = round(coalesce(" + month +
                  ", 0) + ?, 2) WHERE Godina = ? AND Inv_N = ?",
              {data::Value(amount), year, data::Value(invN)});
}

void StoreServiceEntry(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const sr::MovementRow move(TheMovementRow(rows));
    const std::string invN = core::Trim(move.InvN());
    if (invN.empty())
        throw ledger::DocumentError("Липсва Инвентарен номер");
    const EntryAsset asset = ReadEntryAsset(db, invN);
    if (!asset.Found)
        throw ledger::DocumentError("Инвентарен номер " + invN + " не може да бъде намерен!");
    const bool increase = move.TipRec() == sr::kIncrease;
    if (!increase && asset.InService)
        throw ledger::DocumentError("Инвентарен номер " + invN + " е вече въведен!");
    if (increase && !asset.InService)
        throw ledger::DocumentError("Инвентарен номер " + invN + " не е въведен в екпл.!");
    const std::string typed = core::Trim(built.Head.NDoc);
    const auto number = EntryNumber(typed);
    if (!number)
        throw ledger::DocumentError(typed.empty() ? "Липсва номер на документа"
                                                  : "Невалиден номер на документ " + typed);
    if (!db.Db()
             .QueryValue("SELECT 1 FROM DBSys.DA_PV WHERE Number = ?", {data::Value(*number)})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + typed);
    const core::DateTime date = built.Head.DataSch.value_or(stored.DataSch);
    if (increase) {
        if (!(move.PStoin() > 0))
            throw ledger::DocumentError("Невалидна стойност!");
        AddIncrease(db, invN, date, move.PStoin(), MovementText(move));
    } else {
        if (!(move.PStoin() > 0) || move.NabrAmort() < 0 || move.NabrAmort() > move.PStoin())
            throw ledger::DocumentError(
                "Стойностите за \"Отчетна стойност и \"Набрано изхабяване\" са невалидни!");
        PutIntoService(db, rows, move, invN, date);
    }
    db.Db().Execute("INSERT INTO DBSys.DA_PV (Number, Year, Month, ArhNo1, ArhNo2) VALUES (?, ?, "
                    "?, ?, ?)",
                    {data::Value(*number), data::Value(std::int64_t{stored.Godina}),
                     data::Value(std::int64_t{stored.Mesec}), data::Value(stored.Arh.Sar1),
                     data::Value(stored.Arh.Sar2)});
}

std::vector<ledger::DocumentRow> EntryRowsOf(ledger::DocumentStore& store,
                                             const ledger::PostedDocument& doc) {
    return ledger::ReadRecordSet(store.RecordSet(doc, {}, false), ledger::SudForm::LinesOrStored);
}

// A standing increase of the asset posted after the entry, its write-off or a standing transfer.
bool HasLaterMovements(data::Session& db, ledger::DocumentStore& store, const std::string& invN,
                       const ledger::StoredDocument& entry) {
    if (!db.Db()
             .QueryValue("SELECT 1 FROM DBKart.DA_Main WHERE INV_N = ? AND Data_OTP IS NOT NULL",
                         {data::Value(invN)})
             .IsNull() ||
        HasStandingTransfer(db, invN))
        return true;
    struct Registered {
        std::int64_t Year, Month, Sar1, Sar2;
    };
    std::vector<Registered> others;
    {
        auto st = db.Db().Prepare("SELECT Year, Month, ArhNo1, ArhNo2 FROM DBSys.DA_PV");
        while (st.Step())
            others.push_back({st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnInt(3)});
    }
    for (const auto& r : others) {
        if (r.Sar1 == entry.Arh.Sar1 && r.Sar2 == entry.Arh.Sar2)
            continue;
        const auto doc = store.Find({r.Sar1, r.Sar2}, kServiceEntryNed, static_cast<int>(r.Year),
                                    static_cast<int>(r.Month));
        if (!doc || doc->BelStorno != 0)
            continue;
        for (const auto& row : EntryRowsOf(store, *doc))
            if (row.TipRec == sr::kIncrease && core::Trim(sr::MovementRow(row).InvN()) == invN)
                return true;
    }
    return false;
}

void ReverseServiceEntry(data::Session& db, const ledger::StoredDocument& original,
                         const ledger::StoredDocument& /*reversal*/) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!doc)
        return;
    const auto rows = EntryRowsOf(store, *doc);
    const sr::MovementRow move(TheMovementRow(rows));
    const std::string invN = core::Trim(move.InvN());
    const core::DateTime date =
        ledger::ParseDocumentDate(core::Trim(move.DataSch())).value_or(original.DataSch);
    data::Database& d = db.Db();
    if (move.TipRec() == sr::kIncrease) {
        AddIncrease(db, invN, date, -move.PStoin(), "");
    } else {
        if (HasLaterMovements(db, store, invN, original))
            throw ledger::DocumentError(kLaterMovementsRefusal);
        d.Execute("UPDATE DBKart.DA_Main SET Data_PV = NULL, Godina_PV = NULL, Zveno_ID = NULL, "
                  "Mol_ID = NULL, Broi = NULL, PStoin = NULL, Nabr_Amort = NULL, Prezerv = NULL, "
                  "DanNormaID = NULL, Kod_IZH = NULL WHERE INV_N = ?",
                  {data::Value(invN)});
        d.Execute("DELETE FROM DBKart.DA_Amortiz WHERE INV_N = ?", {data::Value(invN)});
        d.Execute("DELETE FROM DBKart.DA_DanDanni WHERE INV_N = ?", {data::Value(invN)});
    }
    d.Execute("DELETE FROM DBSys.DA_PV WHERE ArhNo1 = ? AND ArhNo2 = ?",
              {data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
}

} // namespace

void RegisterServiceEntryType() {
    ledger::DocumentType type;
    type.Ned = kServiceEntryNed;
    type.RightL1 = 1;
    type.RightL2 = 710;
    type.RightL3 = kServiceEntryNed;
    type.OtherL1 = 1;
    type.OtherL2 = 711;
    type.OtherL3 = kServiceEntryNed;
    type.CheckValues = &sr::CheckRowValues;
    type.Build = &BuildServiceEntry;
    type.AfterStore = &StoreServiceEntry;
    type.AfterReverse = &ReverseServiceEntry;
    ledger::RegisterDocumentType(type);
}

} // namespace assets
