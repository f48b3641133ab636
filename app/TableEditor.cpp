// The generic table editor.
#include "app/TableEditor.h"

#include <memory>

#include "app/TFormnom.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace app {

std::vector<ui::DBGridColumn> TableEditorColumns(const std::string& Mnemonic) {
    std::unique_ptr<data::MemTable> rows;
    std::vector<ui::DBGridColumn> columns;
    if (!common::ServerSqlTable("SELECT Cols_FNm, Cols_Fl, Cols_IdNm FROM DBPelva.Cols WHERE "
                                "Cols_Mnm = :Mnm ORDER BY num",
                                {{"Mnm", data::Value(Mnemonic)}}, 1, rows))
        return columns;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ui::DBGridColumn c;
        c.FieldName = rows->FieldByName("Cols_FNm").AsString();
        if (!rows->FieldByName("Cols_Fl").IsNull() && rows->FieldByName("Cols_Fl").AsInteger() != 0)
            c.FieldName += common::CurrentSession().LanguageSuffix;
        common::GetCompanyText(rows->FieldByName("Cols_IdNm").AsInteger(), c.Title);
        c.TitleAlignment = ui::TextAlignment::Center;
        columns.push_back(std::move(c));
    }
    return columns;
}

void OpenTableEditor(const std::string& Alias, const std::string& Table,
                     const std::string& Mnemonic, const std::string& Caption) {
    ui::Owned<TFormnom> form = ui::MakeForm<TFormnom>();
    form->tbNom.SetTable(Alias, Table);
    form->tbNom.SetNewRowsMustBeNew(true);
    form->NOMDBGrid.SetColumns({});
    try {
        form->tbNom.Open();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    form->NOMDBGrid.SetDataSet(&form->tbNom);
    form->NOMDBGrid.SetColumns(TableEditorColumns(Mnemonic));
    form->SetCaption(Caption);
    form->ShowModal();
    form->NOMDBGrid.SetDataSet(nullptr);
    form->tbNom.Close();
}

} // namespace app
