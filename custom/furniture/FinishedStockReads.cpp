// The finished-goods windows' reads through the server's SQL with the codes bound, and the
// stock grid's spreadsheet.
#include "custom/furniture/FinishedStockReads.h"

#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/OrdersRecipe.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/DBGrid.h"

namespace custom {

// Reads recipes, open loading orders and customer orders through bound queries, single rows as
// token lists and longer results as tables. LoadPieceRecipe works in two steps: the recipe's own
// row gives the multiplier, which is then bound into the query for the needs, so the steps cannot
// be swapped. CaptionPieceNeeds titles columns such as those of the needs table, and SaveGridSheet
// writes a grid's rows to a spreadsheet. A failed read comes back as false or nullptr.
bool LoadPieceRecipe(const std::string& code, const std::string& recipe, double pieces,
                     PieceRecipe& out) {
    out = {};
    const common::SqlValues keys{{"p", data::Value(analysis::RecipeArticle(code))},
                                 {"r", data::Value(core::Trim(recipe))}};
    std::string row;
    // DESC is quoted because it is a reserved word in SQL. The tokens below are read by their
    // position in the field list after the keys.
    if (common::ServerSqlFields("SELECT Rec_Text, \"DESC\", Rec_Kol FROM DBProd.Recepti WHERE "
                                "IzdelieID = :p AND ReceptaID = :r",
                                keys, "Rec_Text,DESC,Rec_Kol", row) &&
        !row.empty()) {
        out.Name = common::LookupToken(row, 0);
        out.Description = common::LookupToken(row, 1);
        const double recKol = core::ParseAmountDef(common::LookupToken(row, 2), 0);
        // Scales from the recipe's quantity to the wanted pieces: 6 pieces of a recipe for 4 give
        // 1.5, so a need of 2 becomes 3. A recipe quantity of 0 or an unreadable one gives 0
        // instead of a division by zero, and no wanted pieces give the plain recipe.
        out.Multiplier = recKol == 0 ? 0 : pieces <= 0 ? 1 : pieces / recKol;
    }
    common::SqlValues values = keys;
    // Added to a copy, since the first query has no :k parameter.
    values.push_back({"k", data::Value(out.Multiplier)});
    std::unique_ptr<data::MemTable> needs;
    // The stock and remainder columns come back as zeros of a real type, so that they exist and
    // can take fractions. The left join keeps a need whose unit is not found, with an empty Mrka.
    if (!common::ServerSqlTable(
            "SELECT N.NeedId AS NEEDID, N.Need_Text AS NEED_Text, N.Need_KolBrutto AS "
            "NEED_KolBrutto, Mr.TextS_Text AS Mrka, CAST(N.Need_KolBrutto * :k AS REAL) AS "
            "obKol, CAST(0 AS REAL) AS Nalkol, CAST(0 AS REAL) AS difkol, N.\"DESC\" AS \"DESC\" "
            "FROM DBProd.RECNEEDS N LEFT JOIN DBKart.Mrka Mr ON Mr.Id = N.Need_MqrkaId WHERE "
            "N.IzdelieID = :p AND N.ReceptaID = :r ORDER BY N.NoRed",
            values, 1, needs) ||
        !needs)
        return false;
    out.Needs = std::move(needs);
    return true;
}

// Names are compared without regard to case. A column not listed keeps its label, and a listed one
// that the table lacks is simply not met, which is why the list can hold names such as OldMat that
// the needs query does not return.
void CaptionPieceNeeds(data::MemTable& needs) {
    static const struct {
        const char* Field;
        const char* Caption;
    } kCaptions[] = {{"NEEDID", "Код дамаска"},
                     {"NEED_Text", "Наименование"},
                     {"NEED_KolBrutto", "Кол-во по рецепта"},
                     {"Mrka", "Мярка"},
                     {"obKol", "Необходимо кол-во"},
                     {"Nalkol", "Налично кол-во"},
                     {"difkol", "Остатък"},
                     {"DESC", "Описание / Забележки"},
                     {"Smetka", "Сметка"},
                     {"GroupNeeds", "Група"},
                     {"NalValue", "Стойност"},
                     {"OldMat", "Заменен материал"}};
    for (data::FieldDef& d : needs.FieldDefs())
        for (const auto& c : kCaptions)
            if (core::SameText(d.Name, c.Field))
                d.DisplayLabel = c.Caption;
}

// Gives one row per TovNum among the rows without a ScanDoc; MAX settles on one customer text if
// they differ. COALESCE keeps a missing name from turning the whole text into null, and the cast
// sorts by value, so 10 comes before 9. No open orders give an empty table, a failed read nullptr.
std::unique_ptr<data::MemTable> OpenLoadingOrders() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT K.TovNum AS TovNum, MAX(COALESCE(K.TovCustId, '') || ' - ' || "
            "COALESCE(Kl.Text_Text, '')) AS CustName FROM DBProd.Prod_Kurs K LEFT JOIN "
            "DBKart.Klienty Kl ON (Kl.Id = K.TovCustId) WHERE COALESCE(K.TovNum, '') <> '' AND "
            "COALESCE(K.ScanDoc, '') = '' GROUP BY K.TovNum ORDER BY CAST(K.TovNum AS BIGINT) "
            "DESC",
            {}, 1, rows))
        return nullptr;
    return rows;
}

// False when the read fails or the number is unknown, and doc then keeps what it held.
bool FindCustomerOrder(const std::string& number, documents::PostedDocument& doc) {
    std::string row;
    if (!common::ServerSqlFields("SELECT NDoc, Data, Sar1, Sar2 FROM DBSys.F_Zaiavki WHERE NDoc "
                                 "= :n",
                                 {{"n", data::Value(core::Trim(number))}}, "NDoc,Data,Sar1,Sar2",
                                 row) ||
        row.empty())
        return false;
    const std::string day = core::Trim(common::LookupToken(row, 1));
    // The first ten characters are tried as an ISO date, which cuts off a time part; otherwise the
    // whole text is tried in the usual date format, and text that fits neither gives a default
    // date.
    const auto date = core::FromIso(day.substr(0, 10));
    doc = documents::MakePostedDocument(
        610, 0, common::LookupToken(row, 0),
        date ? *date : core::TryStrToDate(day).value_or(core::DateTime{}),
        core::TryStrToInt64(core::Trim(common::LookupToken(row, 2))).value_or(0),
        core::TryStrToInt64(core::Trim(common::LookupToken(row, 3))).value_or(0));
    return true;
}

// The grid supplies the column layout and the data set the values, so both have to belong to the
// same list.
void SaveGridSheet(const ui::DBGrid& grid, data::DataSet& rows, const std::string& path) {
    report::DataSetSheet sheet = analysis::ShownColumnsSheet(grid, rows);
    sheet.SheetName = "Pelva";
    report::SaveDataSetXlsx(rows, sheet, path);
}

} // namespace custom
