// The order-data dialog of a retail chain.
#include "printing/TFmPrnForMetroFk.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace printing {

namespace {

// Lets the user edit one value in each row of a server table and saves a row as soon as it is
// posted. The caller sets TableName; FormShow then asks the server for a provider, opens RCDS and
// hands the rows to the grid. A posted row goes through ChainOrderRows::DoPost, which checks it
// and throws when it is refused. FormCloseQuery deals with a row still in edit, and the destructor
// frees the provider.
constexpr const char* kAlias = "DBKart";
// Between the values of the server's field write; a value never holds it.
constexpr const char* kValueDelimiter = "\x1f";

} // namespace

void ChainOrderRows::DoInitRecord(Row&) {
    throw core::Error("Нови редове не се добавят");
}

// The checks stand before the server call, so a row that fails one is never sent.
void ChainOrderRows::DoPost(Row& row, bool inserting, const Row* before) {
    if (inserting || before == nullptr)
        throw core::Error("Нови редове не се добавят");
    const int key = FieldByName(KeyFields().at(0)).Index();
    const int zip = FieldByName("Zip").Index();
    // The key addresses the row to write, so with a changed key the value would go to another row.
    if (!((*before)[key] == row[key]))
        throw core::Error("Ключът на реда не се променя");
    // A null Zip is written as an empty string.
    const std::string value = row[zip].IsNull() ? std::string() : row[zip].AsString();
    if (value.find(kValueDelimiter) != std::string::npos)
        throw core::Error("Стойността съдържа непозволен знак");
    const std::string id = row[key].IsNull() ? std::string() : row[key].AsString();
    if (id.empty())
        throw core::Error("Редът няма ключ");
    if (!common::ConnectedServer().PostFieldsToTable(
            kAlias, TableName(), common::TypedKeyString({common::KeyValue::Unicode(id)}), "Zip",
            value, false, kValueDelimiter))
        throw core::Error("Стойността не е записана в " + TableName());
}

void ChainOrderRows::DoDelete(const Row&) {
    throw core::Error("Редовете не се изтриват");
}

TFmPrnForMetroFk::TFmPrnForMetroFk(ui::Component* owner) : ui::Form(owner, "FmPrnForMetroFk") {
    SetCaption("Данни за фактурата ");
    SetBounds(11, 111, 460, 330);
    RCDS.Name = "RCDS";
    DBCtrlGrid1.SetBounds(8, 8, 444, 270);
    DBCtrlGrid1.SetColumns({{"Text", " ", 220, true, true}, {"Zip", " ", 200}});
    OKBtn.SetCaption("ОК");
    OKBtn.SetBounds(268, 290, 88, 28);
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetDefault(true);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetBounds(364, 290, 88, 28);
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
}

TFmPrnForMetroFk::~TFmPrnForMetroFk() {
    // The grid lets go of the rows before they close. A failure to free the provider is swallowed,
    // because an exception leaving a destructor would end the program.
    DBCtrlGrid1.SetDataSet(nullptr);
    RCDS.Close();
    if (!DSPName.empty()) {
        try {
            common::ConnectedServer().FreeDSP(DSPName);
        } catch (const std::exception&) {
        }
    }
}

void TFmPrnForMetroFk::FormShow() {
    SetTop(111);
    SetLeft(11);
    try {
        RCDS.Close();
        if (!common::ConnectedServer().GetTableOverDSP(kAlias, TableName, DSPName))
            throw core::Error("ERROR open over dsp");
        RCDS.SetTable(kAlias, TableName);
        RCDS.Open();
        // Sorted by the first key field, the same one DoPost takes as the row's key.
        RCDS.SetIndexFieldNames(RCDS.KeyFields().at(0));
        RCDS.First();
        DBCtrlGrid1.SetDataSet(&RCDS);
    } catch (const std::exception&) {
        // After a failed opening the dialog stays up without active rows, so FormCloseQuery lets
        // it close at once.
        RCDS.Close();
        ui::ShowPlainMessage("ERROR open over dsp");
    }
}

void TFmPrnForMetroFk::FormCloseQuery(bool& canClose) {
    if (ui::Application::Instance().Terminated() || !RCDS.Active() || !RCDS.Editing())
        return;
    if (!DBCtrlGrid1.PostRow()) {
        // Leaving without "ОК" drops the refused value; with "ОК" the dialog stays.
        if (ModalResult() != ui::mrOk) {
            RCDS.Cancel();
            return;
        }
        canClose = false;
        if (DBCtrlGrid1.CanFocus())
            DBCtrlGrid1.SetFocus();
    }
}

} // namespace printing
