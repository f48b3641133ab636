// The exchange rates window.
#include "catalogs/TFormValutenKurs.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

TFormValutenKurs::TFormValutenKurs(ui::Component* owner) : ui::Form(owner, "FormValutenKurs") {
    SetCaption("Валутни курсове");
    SetBounds(0, 0, 420, 460);
    SetPosition(ui::FormPosition::ScreenCenter);
    tbKurs.Name = "tbKurs";
    Label1.SetCaption("Валута");
    Label1.SetBounds(8, 12, 60, 16);
    edValuta.SetBounds(70, 8, 60, 22);
    ValL.SetBounds(140, 12, 270, 16);
    KursGrid.SetBounds(8, 40, 404, 370);
    btnExit.SetCaption("Изход");
    btnExit.SetBounds(332, 424, 80, 25);
    btnExit.SetModalResult(ui::mrOk);
    btnExit.SetCancel(true);
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    edValuta.OnExit = [this](ui::Component&) { edValutaExit(); };
    edValuta.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edValutaKeyUp(key); };
    edValuta.OnDblClick = [this](ui::Component&) {
        int key = ui::VK_F10;
        edValutaKeyUp(key);
    };
    tbKurs.OnNewRecord = [this](data::DataSet&) { tbKursNewRecord(); };
    tbKurs.BeforePost = [this](data::DataSet&) { tbKursBeforePost(); };
    KursGrid.OnExit = [this](ui::Component&) {
        if (tbKurs.Editing() && !KursGrid.PostRow() && KursGrid.CanFocus())
            KursGrid.SetFocus();
    };
}

TFormValutenKurs::~TFormValutenKurs() {
    KursGrid.SetDataSet(nullptr);
}

void TFormValutenKurs::FormCreate() {
    tbKurs.SetTable("FBDATA", "ValutenKurs");
    tbKurs.Open();
    tbKurs.SetIndexFieldNames("Valuta;Data");
    KursGrid.AddColumn("Data", "Дата", 120);
    KursGrid.AddColumn("Kurs", "Курс", 140);
    KursGrid.SetDataSet(&tbKurs);
    ShowCurrency("");
}

void TFormValutenKurs::ShowCurrency(const std::string& code) {
    currency_ = code;
    if (tbKurs.Editing())
        tbKurs.Cancel();
    // no currency: no rows
    const data::Value key(code.empty() ? std::string("\x01") : code);
    tbKurs.SetRange({key}, {key});
    tbKurs.Last();
}

void TFormValutenKurs::edValutaExit() {
    const std::string code = core::Trim(edValuta.Text());
    if (code == currency_)
        return;
    std::string name;
    if (!code.empty() &&
        !common::KartNoToName("FBDATA", "Wid_Valuta", "Text_Text", code, name, true)) {
        ValL.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        if (edValuta.CanFocus())
            edValuta.SetFocus();
        return;
    }
    ValL.SetCaption(name);
    ShowCurrency(code);
}

void TFormValutenKurs::edValutaKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    std::string result;
    common::ShowHelpList(edValuta.Text(), "FBDATA", "Wid_Valuta", "Id", "Text_Text", "", "", "", 0,
                         0, 0, "Валути", "", 0, result);
    if (result.empty())
        return;
    edValuta.SetText(result);
    edValutaExit();
}

void TFormValutenKurs::tbKursNewRecord() {
    if (currency_.empty())
        throw core::Error("Изберете валута!");
    tbKurs.FieldByName("Valuta").SetAsString(currency_);
}

void TFormValutenKurs::tbKursBeforePost() {
    if (tbKurs.FieldByName("Valuta").AsString().empty())
        throw core::Error("Изберете валута!");
    const data::Field& day = tbKurs.FieldByName("Data");
    if (day.IsNull())
        throw core::Error("Въведете дата!");
    const data::Field& rate = tbKurs.FieldByName("Kurs");
    if (rate.IsNull() || !(rate.AsFloat() > 0))
        throw core::Error("Невалиден курс!");
    const int current = tbKurs.State() == data::DataSetState::Insert ? -1 : tbKurs.RecNo();
    const std::size_t dayIndex = static_cast<std::size_t>(day.Index());
    for (int i = 0; i < tbKurs.RecordCount(); ++i)
        if (i + 1 != current && tbKurs.RowAt(i)[dayIndex] == day.AsValue())
            throw core::Error("Дублиране на кода!");
}

void TFormValutenKurs::FormCloseQuery(bool& canClose) {
    if (ui::Application::Instance().Terminated() || !tbKurs.Editing())
        return;
    if (!KursGrid.PostRow()) {
        canClose = false;
        if (KursGrid.CanFocus())
            KursGrid.SetFocus();
    }
}

void TFormValutenKurs::FormClose(ui::CloseAction& action) {
    if (tbKurs.Editing())
        tbKurs.Cancel();
    if (!Modal())
        action = ui::CloseAction::Free;
}

} // namespace catalogs
