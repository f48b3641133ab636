// The lot pick list's statement: the table's rows with the key as KF, the code and the lot, a join
// on the key when asked, the caller's filter with bound values, ordered by code and lot.
#include "ledger/reports/LotPickList.h"

#include <memory>

#include "common/HelpList.h"
#include "common/HelpListFilter.h"
#include "common/HelpListQuery.h"
#include "common/HelpListRows.h"
#include "common/TFormHelp.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

// The grid: the key, then each field of ShowFields (a field the rows lack is an error).
void LotColumns(common::TFormHelp& w, const std::string& key, const std::string& showFields) {
    w.HelpDbGrid.SetColumns({});
    // The lookup is made for its failure alone: it raises before a column for a missing field is
    // added.
    w.CDSHelp.FieldByName(key);
    w.HelpDbGrid.AddColumn(key);
    // Blank pieces are skipped, so "Cod, ,Partida" adds Cod and Partida.
    for (const auto& f : core::Split(showFields, ','))
        if (!core::Trim(f).empty()) {
            w.CDSHelp.FieldByName(core::Trim(f));
            w.HelpDbGrid.AddColumn(core::Trim(f));
        }
}

} // namespace

// Works on the topmost pick-list window and fills it by one of two routes: a copy of the caller's
// rows, or a query whose text and values are kept in the window. Both put the full rows in AllCDS
// and a copy of them in CDSHelp, then go to the first row and, when InitValue is given, look for a
// partial match of it.
bool FillLotPickListQuery(const std::string& InitValue, const std::string& Alias,
                          const std::string& Table, const std::string& KeyField,
                          const std::string& ShowFields, const std::string& JoinTable,
                          const std::string& JoinKey, const std::string& Filter,
                          data::DataSet* SourceDataSet, const std::string& /*JoinLinkField*/,
                          const std::string& /*MainLinkField*/) {
    common::TFormHelp* w = common::TopPickList();
    // Stands outside the try, so a missing window reaches the caller as an error and not as the
    // message box shown below.
    if (!w)
        throw core::Error("Няма отворен списък за избор");
    try {
        // The copied rows still have their own key name, so KeyField is used here where the query
        // route uses KF. The join and the filter play no part. "LocalCDS" without a source data
        // set goes on to the query.
        if (core::SameText(Alias, "LocalCDS") && SourceDataSet) {
            w->AllCDS = std::make_unique<data::MemTable>();
            w->AllCDS->CloneFrom(*SourceDataSet);
            w->CDSHelp.CopyDataSet(*w->AllCDS, true);
            w->CDSHelp.First();
            LotColumns(*w, KeyField, ShowFields);
            if (!InitValue.empty())
                w->CDSHelp.Locate(KeyField, {data::Value(InitValue)}, {.PartialKey = true});
            return true;
        }
        const std::string alias = common::HelpListQueryAlias(Alias);
        // Names cannot be bound as values, so the key is checked before it is quoted into the
        // statement's text.
        data::CheckIdentifier(KeyField);
        const std::string key = data::QuoteIdentifier(KeyField);
        common::HelpListColumns columns;
        columns.Main = common::HelpListTableColumns(alias, Table);
        const bool join = !core::Trim(JoinTable).empty();
        if (join) {
            data::CheckIdentifier(JoinKey);
            columns.Join = common::HelpListTableColumns(alias, JoinTable);
        }
        const common::HelpListFilter filter = common::ParseHelpListFilter(Filter, columns);
        std::string sql = "SELECT DISTINCT D." + key + " AS KF, D.Cod, D.Partida, D.*\nFROM " +
                          common::HelpListTableName(alias, Table) + " D";
        if (join) {
            // The filter gets its own brackets: with "A OR B" the condition reads key match AND (A
            // OR B), so the OR cannot bypass the join condition and pair unrelated rows.
            sql += ",\n" + common::HelpListTableName(alias, JoinTable) + " D1\nWHERE (D." + key +
                   " = D1." + data::QuoteIdentifier(JoinKey) + ")";
            if (!filter.Where.empty())
                sql += " AND (" + filter.Where + ")";
        } else if (!filter.Where.empty()) {
            sql += "\nWHERE " + filter.Where;
        }
        sql += "\nORDER BY Cod, Partida";
        w->AllSQL = sql;
        // The stored text holds placeholders, so it is of use only together with these values.
        w->AllParams = filter.Values;
        std::unique_ptr<data::MemTable> rows;
        switch (common::ReadHelpListRows(alias, sql, filter.Values, rows)) {
        case common::HelpListRead::NoData:
            ui::ShowPlainMessage("Няма  данни!");
            return false;
        case common::HelpListRead::TransferError:
            ui::ShowPlainMessage("Transffer Error");
            return false;
        case common::HelpListRead::Loaded:
            break;
        }
        w->AllCDS = std::move(rows);
        w->CDSHelp.CopyDataSet(*w->AllCDS, true);
        w->CDSHelp.First();
        LotColumns(*w, "KF", ShowFields);
        if (!InitValue.empty())
            w->CDSHelp.Locate("KF", {data::Value(InitValue)}, {.PartialKey = true});
    } catch (const ui::ScriptError&) {
        // Listed before the general handler, which could otherwise show a script error as a box
        // and end it here.
        throw;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string(e.what()) + " 0", ui::mtError, "Грешка", {ui::mbOK});
    }
    return true;
}

void InstallLotPickList() {
    common::SetLotPickListBuilder(&FillLotPickListQuery);
}

} // namespace ledger
