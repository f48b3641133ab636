// The proforma register window.
#include "sales/TFManipProf.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/TFProfFakt.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace sales {

namespace {

constexpr const char* kRegisterCaption = "PELVA '98";

} // namespace

bool ReadProformaRegister(std::unique_ptr<data::MemTable>& rows) {
    return common::ServerSqlTable(
        "SELECT P.NDoc, P.NCust, K.Text_Text AS KlName, P.Godina, P.Mesec, P.SAR1, P.SAR2, "
        "P.Used, P.Suma, P.VidVal, V.Text_Text AS ValTxt, P.UsedInFakt FROM DBSys.F_Proformi P "
        "LEFT JOIN DBKart.Klienty K ON (K.Id = P.NCust) LEFT JOIN DBKart.Wid_Valuta V ON "
        "(V.Id = P.VidVal) ORDER BY P.NDoc",
        {}, 1, rows);
}

bool DeleteProformaRegisterRow(const std::string& number, std::string& why) {
    why.clear();
    data::MemTable changes;
    changes.AddFieldDef("NDoc", data::FieldType::String, 20);
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    changes.CreateDataSet();
    changes.AppendRecord({data::Value(number), data::Value(true)});
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    try {
        if (common::ConnectedServer().KartApplyUpdates(
                "DBSys", "F_Proformi", "NDoc", bytes, static_cast<std::int64_t>(bytes.size()), why))
            return true;
    } catch (const core::Error& e) {
        why = e.what();
    }
    if (why.empty())
        why = "Редът не е изтрит";
    return false;
}

TFManipProf::TFManipProf(ui::Component* owner) : ui::Form(owner, "FManipProf") {
    SetTag(830);
    SetCaption("Регистър на проформа-фактурите");
    SetBounds(0, 0, 900, 420);
    DBGrid1.SetBounds(4, 4, 884, 340);
    DBGrid1.SetReadOnly(true);
    BitBtn1.SetCaption("Изтриване");
    BitBtn1.SetBounds(8, 352, 100, 28);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(788, 352, 100, 28);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    FormCreate();
}

void TFManipProf::FormCreate() {
    const std::string& mask = common::CurrentSession().AmountMask;
    std::vector<ui::DBGridColumn> columns = {
        {"NDoc", "№ проформа:"}, {"NCust", "№ клиент:"},
        {"KlName", "Клиент:"},   {"Godina", "Година:"},
        {"Mesec", "Месец:"},     {"SAR1", "Арх. № 1"},
        {"SAR2", "Арх. № 2"},    {"Used", "Потвърдена:"},
        {"Suma", "Сума:"},       {"VidVal", "Вид валута:"},
        {"ValTxt", "Валута:"},   {"UsedInFakt", "Използвана във фактура:"},
    };
    for (ui::DBGridColumn& c : columns) {
        if (c.FieldName == "Suma")
            c.DisplayFormat = mask.empty() ? "#,##0.00" : mask;
        if (c.FieldName == "VidVal")
            c.Visible = false;
    }
    DBGrid1.SetColumns(std::move(columns));
    OpenRegister();
}

void TFManipProf::OpenRegister() {
    DBGrid1.SetDataSet(nullptr);
    std::unique_ptr<data::MemTable> rows;
    if (!ReadProformaRegister(rows) || !rows) {
        TProf.reset();
        return;
    }
    TProf = std::move(rows);
    TProf->First();
    DBGrid1.SetDataSet(TProf.get());
}

void TFManipProf::BitBtn1Click() {
    if (!TProf || TProf->IsEmpty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kRegisterCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    const std::string number = TProf->FieldByName("NDoc").AsString();
    std::string why;
    if (!DeleteProformaRegisterRow(number, why)) {
        ui::ShowMessageDialog(why, ui::mtError, kRegisterCaption, {ui::mbOK});
        return;
    }
    // The rows again, the cursor on the row after the deleted one.
    const int at = TProf->RecNo();
    OpenRegister();
    if (TProf && at > 1)
        TProf->MoveBy(at - 1);
}

void TFManipProf::BitBtn2Click() {
    Close();
}

int ShowProformaPromptWithPickList(const std::string& caption, std::string& number,
                                   std::string& date) {
    auto f = ui::MakeForm<common::TFProfFakt>();
    f->SetCaption(caption);
    f->NIzpE.SetText(number);
    f->PickList = [](std::string& n, bool hideUsed, const std::string& table) {
        if (table == "F_PackList") {
            std::string chosen;
            if (!documents::PickPackingList(n, chosen))
                return false;
            n = chosen;
            return true;
        }
        return documents::PickProformaOrPackList(n, hideUsed, table, "");
    };
    const int r = f->ShowModal();
    number = f->NIzpE.Text();
    date = f->ProfDate;
    return r;
}

void InstallProformaPrompt() {
    common::SetProformaPrompt(&ShowProformaPromptWithPickList);
}

void RegisterProformaRegisterWindow() {
    features::RegisterFeatureForm("TFManipProf",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr) {
                                          auto& f = ui::CreateForm<TFManipProf>(*owner);
                                          f.SetFormStyle(ui::FormStyle::MDIChild);
                                          return f;
                                      }
                                      return *ui::MakeForm<TFManipProf>().release();
                                  });
}

} // namespace sales
