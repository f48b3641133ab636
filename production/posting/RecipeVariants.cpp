// The variant number rule of the recipe document and the backing colour's in-place change.
#include "production/posting/RecipeVariants.h"

#include "ledger/posting/DocumentError.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/WriterTransaction.h"

namespace production {

namespace {

// Hands out the next free variant number of a product for a day and changes the backing colour of
// a stored recipe. NextVariantNumber builds the day's prefix with VariantPrefix and reads the
// highest counter stored under it, but reserves nothing: the caller's write transaction has to
// cover this read and the insert that uses the number. The colour change opens its own transaction
// and is reached through the registry.
constexpr int kMaxVariantsADay = 999;
constexpr int kRecipeRight = 333; // 1/300/333, as the recipe document

// 1-9 as digits, then A, B, ... (the character code n + 55).
char VariantChar(int n) {
    // Month 12 gives code 67, "C", and day 31 gives 86, "V"; one character for each keeps the
    // counter at position 4.
    return n < 10 ? static_cast<char>('0' + n) : static_cast<char>(n + 55);
}

bool SetVariantBackingColour(const server::CallContext&, server::FirmSession& firm,
                             const std::string& Product, const std::string& RecID,
                             const int& Colour, std::string& Msg) {
    Msg.clear();
    // Without a login Msg stays empty; the later refusals fill it.
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(1, 300, kRecipeRight)) {
        Msg = "Нямате право да променяте рецепти!";
        return false;
    }
    const std::string product = core::Trim(Product), recipe = core::Trim(RecID);
    if (product.empty() || recipe.empty() || core::Length(product) > 40 ||
        core::Length(recipe) > 20) {
        Msg = "Невалиден код на изделие или рецепта";
        return false;
    }
    server::WriterTransaction tx(firm);
    tx.Db().Execute("UPDATE DBProd.Recepti SET Rec_Normovreme = ?1 WHERE IzdelieID = ?2 AND "
                    "ReceptaID = ?3",
                    {Colour, product, recipe});
    // No row changed means that no recipe has this pair of codes, so Commit is not reached.
    if (tx.Db().Changes() == 0) {
        Msg = "Рецепта " + recipe + " на изделие " + product + " не е намерена!";
        return false;
    }
    tx.Commit();
    // Logged after the commit, so that a change that failed to commit leaves no entry.
    firm.LogEvent("SetVariantBackingColour", product + " / " + recipe);
    return true;
}

} // namespace

std::string VariantPrefix(core::DateTime date) {
    const core::DateParts d = core::DecodeDate(date);
    // 15 October 2024 gives "4AF": 2024 % 10, then 10 + 55 and 15 + 55.
    return std::string{static_cast<char>('0' + d.year % 10), VariantChar(d.month),
                       VariantChar(d.day)};
}

std::string NextVariantNumber(data::Session& db, const std::string& product, core::DateTime date) {
    const std::string prefix = VariantPrefix(date);
    // MAX compares text, which gives the highest number because the counters are padded to three
    // digits ("009" before "010"). Without a matching recipe it is NULL and the counter starts
    // from 0.
    const data::Value last =
        db.Db().QueryValue("SELECT MAX(SUBSTR(ReceptaID, 4, 3)) FROM DBProd.Recepti WHERE "
                           "IzdelieID = ?1 AND ReceptaID LIKE ?2 ESCAPE '\\'",
                           {product, prefix + "%"});
    int counter = 0;
    if (!last.IsNull() && !core::Trim(last.AsString()).empty()) {
        const auto n = core::TryStrToInt(core::Trim(last.AsString()));
        if (!n)
            throw ledger::DocumentError("Невалиден номер на вариант " + prefix + last.AsString() +
                                        " на изделие " + product);
        counter = *n;
    }
    // A 1000th number would have four digits, of which the query above would read back only "100".
    if (counter >= kMaxVariantsADay)
        throw ledger::DocumentError(kVariantsUsedUp);
    return prefix + core::FormatFloat("000", counter + 1);
}

void RegisterRecipeVariantOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SetVariantBackingColour>(&SetVariantBackingColour);
}

} // namespace production
