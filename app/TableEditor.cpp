// The generic table editor.
#include "app/TableEditor.h"

#include "app/TFormnom.h"
#include "common/CatalogTexts.h"
#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

// The alias whose database holds the table; FBDATA names the firm's databases together.
std::string TableAlias(data::Session& db, const std::string& alias, const std::string& table) {
    if (!core::SameText(alias, "FBDATA"))
        return alias;
    for (const char* s : {"DBKart", "DBPelva", "DBSys", "DbSysA", "DbSysD", "DBProd"})
        if (db.TableExists(s, table))
            return s;
    return "DBKart";
}

} // namespace

std::vector<ui::DBGridColumn> TableEditorColumns(data::Session& db, const std::string& Mnemonic) {
    auto st = db.Db().Prepare(
        "SELECT Cols_FNm, Cols_Fl, Cols_IdNm FROM DBPelva.Cols WHERE Cols_Mnm = ? ORDER BY num");
    st.Bind({data::Value(Mnemonic)});
    std::vector<ui::DBGridColumn> columns;
    while (st.Step()) {
        ui::DBGridColumn c;
        c.FieldName = st.ColumnText(0);
        if (st.ColumnInt(1) != 0)
            c.FieldName += common::LanguageSuffix;
        common::GetCompanyText(static_cast<int>(st.ColumnInt(2)), c.Title);
        columns.push_back(std::move(c));
    }
    return columns;
}

void OpenTableEditor(const std::string& Alias, const std::string& Table,
                     const std::string& Mnemonic, const std::string& Caption) {
    data::Session* db = common::LocalSession();
    if (db == nullptr) {
        ui::ShowPlainMessage("Няма локални данни");
        return;
    }
    ui::Owned<TFormnom> form = ui::MakeForm<TFormnom>(*db);
    form->tbNom.SetDatabaseName(TableAlias(*db, Alias, Table));
    form->tbNom.SetTableName(Table);
    form->NOMDBGrid.SetColumns({});
    form->tbNom.Open();
    form->NOMDBGrid.SetDataSet(&form->tbNom);
    form->NOMDBGrid.SetColumns(TableEditorColumns(*db, Mnemonic));
    form->SetCaption(Caption);
    form->ShowModal();
    form->NOMDBGrid.SetDataSet(nullptr);
    form->tbNom.Close();
}

} // namespace app
