// The administrator's test window.
#include "admin/TTestForm.h"

#include "admin/ProcessControl.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/LocalSql.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Only one reading statement: the memo's text is the user's own, so it must not write or attach.
bool ReadingStatement(const std::string& sql) {
    const std::string text = core::UpperCase(core::Trim(sql));
    const bool reads = text.rfind("SELECT", 0) == 0 || text.rfind("WITH", 0) == 0;
    const auto semicolon = text.find(';');
    return reads &&
           (semicolon == std::string::npos || core::Trim(text.substr(semicolon + 1)).empty());
}

} // namespace

TTestForm::TTestForm(ui::Component* owner) : ui::Form(owner, "TestForm") {
    SetCaption("TestForm");
    Edit1.SetText("BalansN");
    RG.Items().Add("Stream");
    RG.Items().Add("OLEVariant");
    RG.SetItemIndex(0);
    BtnRemoteProgress.SetCaption("Remote Progress");
    Button3.SetCaption("Button3");
    BtnEInvoice.SetCaption("е Фактура");
    BtnPriceVat.SetCaption("Price + VAT (20%)");
    BtnLocalSql.SetCaption("LocalSQL");
    BtnCalcS.SetCaption("CalcS");
    BtnNext.SetCaption(">>");
    DBGrid1.SetDataSet(&Mem);
    ui::RowLayout rows(*this, 8);
    rows.PlaceFree({{&Edit1, 20}, {&RG, 24}}, 0);
    rows.PlaceButtons({&BtnRemoteProgress, &Button3, &BtnEInvoice, &BtnPriceVat}, 1);
    rows.PlaceButtons({&BtnLocalSql, &BtnCalcS, &BtnNext}, 2);
    rows.PlaceFree({{&Memo1, 80}}, 3, 0, 4);
    rows.PlaceFree({{&DBGrid1, 80}}, 7, 0, 10);
    rows.SizeToFit(*this);
    BtnRemoteProgress.OnClick = [this](ui::Component&) { RemoteProgressClick(); };
    Button3.OnClick = [this](ui::Component&) {
        if (Purge)
            Purge();
    };
    BtnEInvoice.OnClick = [this](ui::Component&) { EInvoiceClick(); };
    BtnPriceVat.OnClick = [this](ui::Component&) { PriceVatClick(); };
    BtnLocalSql.OnClick = [this](ui::Component&) { LocalSqlClick(); };
    BtnCalcS.OnClick = [this](ui::Component&) { CalcSClick(); };
    BtnNext.OnClick = [this](ui::Component&) {
        if (Mem.Active())
            Mem.Next();
    };
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
}

TTestForm::~TTestForm() {
    DBGrid1.SetDataSet(nullptr);
}

void TTestForm::Info(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

void TTestForm::ShowRows(std::unique_ptr<data::MemTable> rows) {
    DBGrid1.SetDataSet(nullptr);
    Mem.Close();
    Mem.CopyDataSet(*rows, true);
    Mem.Open();
    DBGrid1.SetDataSet(&Mem);
}

void TTestForm::RemoteProgressClick() {
    const std::int64_t started = core::GetClock().TickMs();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DbSysD.S_Mst_D", {}, 1, rows) || !rows) {
        Info("Not Connected");
        return;
    }
    rows->Last();
    const int count = rows->RecordCount();
    ShowRows(std::move(rows));
    Info("RecordCount:" + std::to_string(count) + " - " +
         std::to_string(core::GetClock().TickMs() - started) + "ms");
}

void TTestForm::EInvoiceClick() {
    std::string folder;
    if (!ui::SelectFolderDialog("Папка за експорта на е-фактури", folder) || folder.empty())
        return;
    // The e-invoice export waits for the data exchange's mail and export services.
    Info("Експортът на е-фактури от тестовата форма все още не е изграден.");
}

void TTestForm::PriceVatClick() {
    ui::InputBox("Adding VAT to price list", "Enter price lists", "");
}

void TTestForm::LocalSqlClick() {
    if (!Mem.Active()) {
        Info("Няма заредени данни в паметта: заредете ги с \"Remote Progress\".");
        return;
    }
    const std::string sql = Memo1.Text();
    if (!ReadingStatement(sql)) {
        Info("В полето за SQL се допуска само една заявка SELECT над таблицата Mem!");
        return;
    }
    data::MemTable source;
    source.CopyDataSet(Mem, true);
    source.Open();
    data::LocalSql local;
    local.Register("Mem", source);
    auto result = std::make_unique<data::MemTable>();
    try {
        data::Query q(local);
        q.SetSQL(sql);
        q.Open();
        result->CopyDataSet(q, true);
    } catch (const std::exception&) {
        Info("Заявката не може да бъде изпълнена: проверете текста ѝ в полето за SQL.");
        return;
    }
    ShowRows(std::move(result));
}

void TTestForm::CalcSClick() {
    const double value =
        common::ConnectedServer().CalcS("@SD4011", 5, common::CurrentSession().WorkYear, false);
    Info("Online:" + core::FloatToStr(value));
}

void TTestForm::FormKeyDown(int& key) {
    if (key == ui::VK_F1 || key == '+' || key == ui::VK_ADD) {
        key = 0;
        RemoteProgressClick();
    }
}

void ShowTestForm(std::function<void()> purge) {
    if (!CurrentUserIsAdmin()) {
        ui::ShowMessageDialog("Тестовата форма е достъпна само за администратор!", ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    TTestForm& f = ui::CreateForm<TTestForm>(ui::App());
    f.Purge = std::move(purge);
    f.Show();
}

} // namespace admin
