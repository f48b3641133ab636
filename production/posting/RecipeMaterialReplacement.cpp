// Document 334: the recipe rows of the old material take the new one, its name and unit, in the
// save's transaction; no postings.
#include "production/posting/RecipeMaterialReplacement.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/RecipeMaterialReplacementRowViews.h"

namespace production {

namespace {

namespace rr = replacement_rows;

struct Replacement {
    std::string Old, New;
};

Replacement ReplacementOf(const std::vector<ledger::DocumentRow>& rows) {
    const rr::ReplacementRow row(ledger::HeaderRow(rows, rr::kReplacement));
    return {core::Trim(row.MatID()), core::Trim(row.NewMat())};
}

ledger::BuiltDocument BuildReplacement(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != rr::kReplacement)
            ledger::RefuseRowKind(row);
    const rr::ReplacementRow row(ledger::HeaderRow(rows, rr::kReplacement));
    const Replacement r = ReplacementOf(rows);
    if (r.Old.empty() || r.New.empty())
        throw ledger::DocumentError("Не е посочен материал.");
    if (r.Old == r.New)
        throw ledger::DocumentError("Материалът е същият!");
    auto& d = db.Db();
    if (d.QueryValue("SELECT COUNT(*) FROM DBKart.Mat WHERE Id = ?1", {r.New}).AsInteger() == 0)
        throw ledger::DocumentError("Липсва в картотеката!");
    if (d.QueryValue("SELECT COUNT(*) FROM DBProd.RECNEEDS WHERE NeedId = ?1", {r.Old})
            .AsInteger() == 0)
        throw ledger::DocumentError("Не са отркрити рецепти съдържащи този материал!");
    ledger::BuiltDocument doc;
    doc.Head.NDoc = r.Old;
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(row.DataSch()));
    doc.Head.DataDoc = doc.Head.DataSch;
    return doc;
}

void CheckReplacementValues(std::int64_t tipRec, std::int64_t rowNo,
                            const std::vector<std::string>& values) {
    rr::CheckRowValues(tipRec, rowNo, values);
}

void ReplaceInRecipes(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    const Replacement r = ReplacementOf(rows);
    db.Db().Execute("UPDATE DBProd.RECNEEDS SET NeedId = m.Id, Need_Text = m.Text_Text,"
                    " Need_MqrkaId = COALESCE(m.FirstMr, '') FROM (SELECT Id, Text_Text, FirstMr"
                    " FROM DBKart.Mat WHERE Id = ?2) AS m WHERE NeedId = ?1",
                    {r.Old, r.New});
}

} // namespace

ledger::DocumentType ReplaceMaterialType() {
    ledger::DocumentType type;
    type.Ned = kReplaceMaterialNed;
    type.RightL1 = 1;
    type.RightL2 = 300;
    type.RightL3 = kReplaceMaterialNed;
    type.CheckValues = &CheckReplacementValues;
    type.Build = &BuildReplacement;
    type.AfterStore = &ReplaceInRecipes;
    return type;
}

} // namespace production
