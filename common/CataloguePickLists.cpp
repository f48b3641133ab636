// The catalogue pick lists by kind and the account and posting-variant checks.
#include "common/CataloguePickLists.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

void WriteField(data::DataSet& ds, ui::Edit& edit, const std::string& field,
                const std::string& value) {
    if (ds.State() == data::DataSetState::Browse)
        ds.Edit();
    if (value.empty())
        ds.FieldByName(field).Clear();
    else
        ds.FieldByName(field).SetAsString(value);
    edit.SetText(value);
}

} // namespace

void ShowMolHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result) {
    ShowHelpList(Edit.Text(), "FBDATA", "MOL", "Id", "Text_Text", "", "", Filter, 4, 702, 788,
                 "788. Картотека - Материално-отговорни лица", "МОЛ №#100@МОЛ - име и фамилия#400",
                 320, Result);
}

void ShowCustomerHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result) {
    std::string fields = "Text_Text";
    int width = 0;
    if (ReadBoolSetting(1, 703, 789, 4043)) {
        fields += ",DostGrad";
        width = 600;
    }
    std::string filter = "((BlockFl<>1)Or(BlockFl is Null))";
    if (!Filter.empty())
        filter += "And(" + Filter + ")";
    ShowHelpList(Edit.Text(), "FBDATA", "KLIENTY", "Id", fields, "", "", filter, 4, 702, 777,
                 "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование", width, Result);
}

void ShowWarehouseHelp(const ui::Control& Edit, std::string& Result) {
    ShowHelpList(Edit.Text(), "FBDATA", "Skld", "Id", "Text_Text", "", "", "", 4, 702, 756,
                 "756. Картотека - Складове", "Склад №#80@Наименование#500", 320, Result);
}

void ShowMaterialHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result) {
    ShowHelpList(Edit.Text(), "FBDATA", "Mat", "Id", "Text_Text", "", "", Filter, 4, 702, 755,
                 "755. Картотека - Материални ресурси", "Означение#150@Наименование#500", 320,
                 Result);
}

void ShowUnitHelp(const ui::Control& Edit, std::string& Result) {
    ShowHelpList(Edit.Text(), "FBDATA", "Zvena", "Id", "Text_Text", "", "", "", 4, 702, 757,
                 "757. Картотека - Звена", "Звено №@Наименование", 320, Result);
}

void PickAccountForDBEdit(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField) {
    std::string chosen;
    ShowHelpList(Edit.Text(), "FBDATA", "MS", "MS_Id", "MS_Text", "", "", "", 4, 802, 804,
                 "804. Счетоводни сметки", "Сметка#60@Наименование#300", 320, chosen);
    if (!chosen.empty())
        WriteField(DataSet, Edit, DataField, chosen);
}

void PickPostingVariant(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField) {
    std::string chosen;
    ShowHelpList(Edit.Text(), "DBKart", "Variant", "Id", "Text_Text", "", "", "", 4, 701, 898,
                 "898. Варианти", "", 320, chosen);
    if (!chosen.empty())
        WriteField(DataSet, Edit, DataField, chosen);
}

void CheckAccountForDBEdit(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField) {
    if (Edit.Text().empty())
        return;
    std::string name;
    if (KartNoToName("FBDATA", "MS", "MS_Text", Edit.Text(), name, true))
        return;
    ui::ShowPlainMessage("Липсва ");
    WriteField(DataSet, Edit, DataField, "");
}

void CheckPostingVariant(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField) {
    if (Edit.Text().empty() || Edit.Text().find("FIX") != std::string::npos)
        return;
    std::string name;
    if (KartNoToName("DBKart", "variant", "text_Text", Edit.Text(), name, true))
        return;
    ui::ShowPlainMessage("Несъществуващ вариант за осчетоводяване!");
    WriteField(DataSet, Edit, DataField, "");
}

} // namespace common
