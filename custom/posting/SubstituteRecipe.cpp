// The substitute recipe: numbered, copied through the recipe store and committed as one unit.
#include "custom/posting/SubstituteRecipe.h"

#include <exception>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "production/posting/RecipeStore.h"
#include "production/posting/RecipeVariants.h"
#include "server/api/FirmSession.h"
#include "server/api/WriterTransaction.h"

namespace custom {

namespace {

// Upper limit on the rows of one request, tested after decoding and before any of them is turned
// into a change.
constexpr int kMostChanges = 500;

bool Substitute(const server::CallContext&, server::FirmSession& firm, const std::string& Product,
                const std::string& FromRecipe, const core::DateTime& Day,
                const data::Bytes& Changes, const std::int64_t&, std::string& NewRecipe,
                std::string& Msg) {
    NewRecipe.clear();
    Msg.clear();
    // Without a login the result is false with an empty message; the other refusals below fill
    // Msg.
    if (!firm.LoggedIn())
        return false;
    // Either of the two rights is enough, and administrators need neither.
    if (!firm.IsAdmin() && !firm.HasRight(1, 300, 350) && !firm.HasRight(1, 300, 333)) {
        Msg = "Нямате право да променяте рецепти!";
        return false;
    }
    try {
        data::MemTable in;
        data::LoadDataSetFromBytes(Changes, in);
        if (in.RecordCount() > kMostChanges)
            throw core::Error("Твърде много заменени материали!");
        std::vector<NeedChange> changes;
        for (in.First(); !in.Eof(); in.Next())
            changes.push_back({core::Trim(in.FieldByName("OldMat").AsString()),
                               core::Trim(in.FieldByName("NEEDID").AsString()),
                               in.FieldByName("NEED_Text").AsString(),
                               in.FieldByName("NEED_KolBrutto").AsFloat()});
        server::WriterTransaction tx(firm);
        // The number is chosen and the copy stored through the same transaction, so an exception
        // on the way leaves before Commit.
        const std::string number = CopyWithSubstitutes(tx.Data(), core::Trim(Product),
                                                       core::Trim(FromRecipe), Day, changes);
        tx.Commit();
        // Set after the commit, so the caller does not receive the number of a recipe that was not
        // stored.
        NewRecipe = number;
    } catch (const std::exception& e) {
        firm.Log("CreateSubstituteRecipe", e.what());
        // The comparison is by content. The missing-material text reaches the user as it is; other
        // errors, such as a recipe not found, become the general refusal, and their details go to
        // the log.
        Msg = std::string(e.what()) == kNoSuchMaterial ? kNoSuchMaterial : kSubstitutionRefused;
        return false;
    }
    firm.LogEvent("CreateSubstituteRecipe", Product + " / " + FromRecipe + " -> " + NewRecipe);
    return true;
}

} // namespace

std::string NextSubstituteNumber(data::Session& db, const std::string& product,
                                 core::DateTime day) {
    // Numbers are tried from 001 upward and the first one free for this product is taken: with 001
    // and 002 stored, the result is the prefix followed by 003. A gap is filled before higher
    // numbers are used. After 999 the result is empty, which the caller must test.
    const std::string prefix = "S" + production::VariantPrefix(day);
    for (int n = 1; n <= 999; ++n) {
        const std::string number = prefix + core::FormatFloat("000", n);
        if (db.Db()
                .QueryValue("SELECT 1 FROM DBProd.Recepti WHERE IzdelieID = ?1 AND ReceptaID = ?2",
                            {product, number})
                .IsNull())
            return number;
    }
    return "";
}

std::string CopyWithSubstitutes(data::Session& db, const std::string& product,
                                const std::string& fromRecipe, core::DateTime day,
                                const std::vector<NeedChange>& changes) {
    auto recipe = production::StoredRecipe(db, product, fromRecipe);
    if (!recipe || recipe->Lines.empty())
        throw core::Error("Рецепта " + fromRecipe + " на " + product + " не е намерена!");
    // Marks the lines already substituted, so that a later change cannot hit them again. With
    // lines A, B and changes A to B, B to A, the first gives B, B; the second skips the marked
    // line and turns the other into A, so the result is B, A.
    std::vector<bool> changed(recipe->Lines.size(), false);
    for (const NeedChange& c : changes) {
        // A row that names no old material or keeps the same one is skipped whole, including its
        // text and quantity.
        if (c.OldMat.empty() || c.OldMat == c.NeedId)
            continue;
        if (db.Db().QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = ?1", {c.NeedId}).IsNull())
            throw core::Error(kNoSuchMaterial);
        // Finds the first unmarked line with the old material. When a material stands on two
        // lines, one change replaces the first of them, and a second change for it takes the next.
        std::size_t i = 0;
        while (i < recipe->Lines.size() && (changed[i] || recipe->Lines[i].NeedID != c.OldMat))
            ++i;
        if (i == recipe->Lines.size())
            throw core::Error("Рецептата няма материал " + c.OldMat + "!");
        changed[i] = true;
        auto& line = recipe->Lines[i];
        line.NeedID = c.NeedId;
        line.Text = c.NeedText;
        // A quantity of zero or less keeps the recipe's own, while the text is replaced even by an
        // empty one.
        if (c.KolBrutto > 0)
            line.KolBrutto = c.KolBrutto;
    }
    // The number is looked up after all changes have been applied, so a refused change ends the
    // call before this search.
    const std::string number = NextSubstituteNumber(db, product, day);
    if (number.empty())
        throw core::Error("Изчерпани са номерата на заместванията за деня!");
    // The loaded copy must carry the new number before it is stored, because it still holds the
    // source recipe's.
    recipe->ReceptaID = number;
    production::ReplaceRecipe(db, *recipe, 0, 0);
    return number;
}

void RegisterSubstituteRecipeOperation(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    methods.Register<op::CreateSubstituteRecipe>(&Substitute);
}

} // namespace custom
