// The repair window over DemagedSM and the server's comparison and correction.
#include "admin/maintenance/TRepair_Frm.h"

#include <string>

#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/reports/closing/LedgerChecks.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

int IntField(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : static_cast<int>(f->AsLargeInt());
}

} // namespace

TRepair_Frm::TRepair_Frm(ui::Component* owner) : ui::Form(owner, "Repair_Frm") {
    SetCaption("Поправка на данни");
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetWidth(760);
    SetHeight(480);
    CompareBtn.SetCaption("Съпоставка");
    RepairBtn.SetCaption("Автоматична корекция");
    RepairBtn.SetEnabled(false);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetCancel(true);
    ui::RowLayout row(Panel1);
    row.PlaceFree({{&CompareBtn}, {&RepairBtn}, {&ExitBtn}}, 0);
    row.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Bottom);
    DBGrid1.SetAlign(ui::Align::Left);
    DBGrid1.SetWidth(220);
    DBGrid2.SetAlign(ui::Align::Client);
    OnShow = [this](ui::Component&) { FormShow(); };
    CompareBtn.OnClick = [this](ui::Component&) { CompareBtnClick(); };
    RepairBtn.OnClick = [this](ui::Component&) { RepairBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

TRepair_Frm::~TRepair_Frm() {
    DBGrid1.SetDataSet(nullptr);
    DBGrid2.SetDataSet(nullptr);
}

void TRepair_Frm::FormShow() {
    data::Session& temp = common::WorkSession();
    if (!temp.TableExists("Temp", "DemagedSM")) {
        Say("Таблицата не е намерена!!!");
        return;
    }
    damaged_ = std::make_unique<data::Query>(temp);
    damaged_->SetSQL("SELECT Godina, Mesec, Smetka FROM Temp.DemagedSM ORDER BY Godina, Mesec, "
                     "Smetka");
    damaged_->Open();
    DBGrid1.SetColumns(
        {{"Godina", "Година", 50}, {"Mesec", "Месец", 40}, {"Smetka", "Сметка", 90}});
    DBGrid1.SetDataSet(damaged_.get());
}

bool TRepair_Frm::CurrentRow(int& year, int& month, std::string& account) {
    if (!damaged_ || damaged_->IsEmpty())
        return false;
    year = IntField(*damaged_, "Godina");
    month = IntField(*damaged_, "Mesec");
    account = core::Trim(damaged_->FieldByName("Smetka").AsString());
    return true;
}

void TRepair_Frm::CompareBtnClick() {
    int year = 0, month = 0;
    std::string account;
    if (!CurrentRow(year, month, account))
        return;
    if (month < 1 || month > 12) {
        Say("Генерирайте данните само за 1 месец!");
        return;
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::string msg;
    if (!common::ConnectedServer().CompareAnalyticTurnovers(year, month, account, stream, size,
                                                            msg)) {
        ui::ShowMessageDialog(msg.empty() ? "Грешка!!!" : msg, ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    DBGrid2.SetDataSet(nullptr);
    std::unique_ptr<data::MemTable> rows;
    data::StreamToClientDataSet(stream, rows, size, 0, true);
    result_ = std::move(rows);
    DBGrid2.SetColumns({{"Smetka", "Сметка", 60},
                        {"An1", "An1", 60},
                        {"An2", "An2", 60},
                        {"An3", "An3", 50},
                        {"BelK", "BelK", 30},
                        {"SDt", "SDt", 70},
                        {"AmsDt", "AmsDt", 70},
                        {"SKt", "SKt", 70},
                        {"AmsKt", "AmsKt", 70},
                        {"KolDt", "KolDt", 60},
                        {"AmkDt", "AmkDt", 60},
                        {"KolKt", "KolKt", 60},
                        {"AmkKt", "AmkKt", 60}});
    DBGrid2.SetDataSet(result_.get());
    year_ = year;
    month_ = month;
    account_ = account;
    RepairBtn.SetEnabled(true);
    Say("Съпоставката приключи.");
}

void TRepair_Frm::RepairBtnClick() {
    if (account_.empty())
        return;
    std::int32_t fixed = 0;
    std::string msg;
    if (!common::ConnectedServer().RepairAnalyticTurnovers(year_, month_, account_, fixed, msg)) {
        ui::ShowMessageDialog(msg.empty() ? "Грешка!!!" : msg, ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    RepairBtn.SetEnabled(false);
    Say("Обработката завърши успешно!");
}

void RegisterRepairForm() {
    ledger::RepairFormHook() = [] {
        auto form = ui::MakeForm<TRepair_Frm>();
        form->ShowModal();
    };
}

} // namespace admin
