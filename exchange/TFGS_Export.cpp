// The export of report definitions.
#include "exchange/TFGS_Export.h"

#include <vector>

#include "designer/ReportTransfer.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

void ShowExportMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

} // namespace

TFGS_Export::TFGS_Export(ui::Component* owner) : ui::Form(owner, "FGS_Export") {
    SetCaption("Експорт на справки");
    Spravki.AddFieldDef("Izbor", data::FieldType::Boolean);
    Spravki.AddFieldDef("ID", data::FieldType::Integer);
    Spravki.AddFieldDef("Name", data::FieldType::String, 100);
    Spravki.CreateDataSet();
    DBGrid1.SetDataSet(&Spravki);
    DBGrid1.SetColumns(
        {{.FieldName = "Izbor", .Title = " ", .Width = 3},
         {.FieldName = "ID", .Title = "Номер", .Width = 8, .ReadOnly = true},
         {.FieldName = "Name", .Title = "Наименование", .Width = 50, .ReadOnly = true}});
    Button1.SetCaption("Експортиране");
    Button1.SetDefault(true);
    Button2.SetCaption("Изход");
    Button2.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&DBGrid1, 64}}, 0, 0, 14);
    rows.PlaceButtons({&Button1, &Button2}, 14);
    rows.SizeToFit(*this);
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    Button2.OnClick = [this](ui::Component&) { Close(); };
}

TFGS_Export::~TFGS_Export() {
    DBGrid1.SetDataSet(nullptr);
}

bool TFGS_Export::LoadReports() {
    try {
        const auto list = designer::ListStoredReports();
        Spravki.EmptyDataSet();
        for (const designer::StoredReportEntry& r : list)
            Spravki.AppendRecord({false, r.ID, r.Name});
        Spravki.First();
        return true;
    } catch (const std::exception& e) {
        ShowExportMessage(e.what(), ui::mtError);
        return false;
    }
}

void TFGS_Export::Button1Click() {
    if (Spravki.State() != data::DataSetState::Browse)
        Spravki.Post();
    std::vector<int> ids;
    for (Spravki.First(); !Spravki.Eof(); Spravki.Next())
        if (Spravki.FieldByName("Izbor").AsBoolean())
            ids.push_back(Spravki.FieldByName("ID").AsInteger());
    Spravki.First();
    if (ids.empty())
        return ShowExportMessage("Изберете справки за експорт!", ui::mtWarning);
    const std::string folder = ui::SelectDirectoryDialog(designer::TransferStartFolder());
    if (folder.empty())
        return;
    try {
        designer::ExportReports(ids, folder);
    } catch (const std::exception& e) {
        return ShowExportMessage(std::string("Експортът не беше успешен: ") + e.what(),
                                 ui::mtError);
    }
    ShowExportMessage("Експортът приключи успешно!", ui::mtInformation);
}

void RegisterReportExportWindow() {
    features::RegisterFeatureForm(
        "TFGS_Export", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            TFGS_Export& f = owner == nullptr ? *ui::MakeForm<TFGS_Export>().release()
                                              : ui::CreateForm<TFGS_Export>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.LoadReports();
            return f;
        });
}

} // namespace exchange
