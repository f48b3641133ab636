// Recipe '9999' rebuilt from the wage module's operations, one prepared statement per kind.
#include "custom/posting/TechOperations.h"

#include <set>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace custom {

// Walks the operations once with two prepared statements: a model's first accepted row runs the
// delete of its '9999' rows, and each accepted row then runs the insert. Rows turned down by the
// parsing or by the insert are collected as text and the walk goes on. No transaction is opened
// here, so without the caller's one a failure midway would leave a model half rewritten.
TechOperationsWritten WriteTechOperations(data::Database& db,
                                          const std::vector<TechOperation>& operations) {
    TechOperationsWritten out;
    data::Statement erase =
        db.Prepare("DELETE FROM DBProd.RECNEEDS WHERE IzdelieID = ?1 AND ReceptaID = '9999'");
    data::Statement insert = db.Prepare(
        "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId,"
        " Need_KolBrutto, Need_Otpadak, Need_Tocki, Need_MqrkaId, Need_Text, Need_SpecSklad,"
        " PartFL, \"DESC\") VALUES (?1, '9999', ?2, 0, ?3, 0, 0, 0, '', ?4, '', 0, '')"
        " ON CONFLICT DO NOTHING");
    std::set<std::string> replaced;
    for (const TechOperation& op : operations) {
        const std::string model = core::Trim(op.Model);
        const auto row = core::TryStrToInt64(core::Trim(op.Row));
        // Checked before the delete, so a model whose rows all lack a whole number keeps its
        // earlier recipe.
        if (model.empty() || !row) {
            out.Refused.push_back(op.Model + " / " + op.Row + " / " + op.Oper);
            continue;
        }
        if (replaced.insert(model).second) {
            erase.Bind({data::Value(model)});
            erase.Run();
            erase.Reset();
        }
        insert.Bind({data::Value(model), data::Value(*row), data::Value(core::Trim(op.Oper)),
                     data::Value(op.Text)});
        const std::int64_t changed = insert.Run();
        insert.Reset();
        // ON CONFLICT makes a repeated row number change 0 rows: of two rows 10, the second is
        // refused.
        if (changed == 1)
            ++out.Written;
        else
            out.Refused.push_back(op.Model + " / " + op.Row + " / " + op.Oper);
    }
    return out;
}

} // namespace custom
