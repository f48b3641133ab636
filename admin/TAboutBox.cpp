// The about box and the version history.
#include "admin/TAboutBox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/HostInfo.h"
#include "common/ServerAccess.h"
#include "common/VersionCompare.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

constexpr const char* kOldestShown = "5.0.1.73";

} // namespace

TAboutBox::TAboutBox(ui::Component* owner) : ui::Form(owner, "AboutBox") {
    SetCaption("За програмата");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    ProductName.SetCaption("PELVA '98");
    ui::Font big = ProductName.GetFont();
    big.Size = 14;
    big.Bold = true;
    ProductName.SetFont(big);
    Version.SetCaption("Версия: " + core::BuiltVersionText());
    std::string host;
    common::GetComputerNameText(host);
    Workstation.SetCaption("Работна станция: " + host);
    Maker.SetCaption("Орвантекс ЕООД");
    Address.SetCaption("гр. София, ул. \"Примерна\" 1");
    Phones.SetCaption("тел.: 02 000 00 00, 0800 00 000");
    Web.SetCaption("www.orvanteks.bg");
    OKButton.SetCaption("OK");
    OKButton.SetDefault(true);
    OKButton.SetCancel(true);
    HistoryBtn.SetCaption("Дневник на промените");
    ui::RowLayout rows(*this, 12);
    int row = 0;
    for (ui::Label* l : {&ProductName, &Version, &Workstation, &Maker, &Address, &Phones, &Web})
        rows.PlaceFree({{l, 40}}, row++);
    rows.PlaceFree({{&OKButton}, {&HistoryBtn}}, row);
    rows.SizeToFit(*this);
    OKButton.OnClick = [this](ui::Component&) { SetModalResult(ui::mrOk); };
    // The box is modal: it gives way to the history it opens.
    HistoryBtn.OnClick = [this](ui::Component&) {
        ShowVersionHistory();
        SetModalResult(ui::mrOk);
    };
}

TVerHistory::TVerHistory(ui::Component* owner) : ui::Form(owner, "VerHistory") {
    SetCaption("PELVA '98    Дневник на промените ( по версии) !");
    SetWidth(720);
    SetHeight(460);
    SetKeyPreview(true);
    AllBtn.SetCaption("Всички версии");
    ui::RowLayout bar(Panel1);
    bar.PlaceFree({{&AllBtn}}, 0);
    bar.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Top);
    VerList.SetWidth(200);
    VerList.SetAlign(ui::Align::Left);
    HistoryText.SetAlign(ui::Align::Client);
    HistoryText.SetReadOnly(true);
    AllBtn.OnClick = [this](ui::Component&) { FillVersions(true); };
    VerList.OnClick = [this](ui::Component&) { VerListClick(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnClose = [](ui::Component&, ui::CloseAction& a) { a = ui::CloseAction::Free; };
    FillVersions(false);
}

std::string PreviousInstalledVersion() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Ver FROM DBSys.Version ORDER BY VerDate", {}, 1, rows) ||
        !rows) {
        ui::App().Beep();
        return kOldestShown;
    }
    std::vector<std::string> versions;
    for (rows->First(); !rows->Eof(); rows->Next())
        versions.push_back(core::Trim(rows->Fields(0).AsString()));
    if (versions.empty())
        return kOldestShown;
    return versions.size() == 1 ? versions.front() : versions[versions.size() - 2];
}

void TVerHistory::FillVersions(bool all) {
    VerList.Items().Clear();
    items_.clear();
    if (all)
        HistoryText.Clear();
    const std::string previous = all ? std::string() : PreviousInstalledVersion();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT Ver, MIN(VerDate) AS Data, CAST(MIN(VerDate) AS TEXT) AS Stored FROM "
            "DBSys.VerHistory GROUP BY Ver",
            {}, 1, rows) ||
        !rows)
        return;
    struct Listed {
        std::string Ver, Shown, Stored;
    };
    std::vector<Listed> versions;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string ver = core::Trim(rows->Fields(0).AsString());
        if (all || common::CompareVersionStrings(ver, previous) >= 0)
            versions.push_back({ver, rows->Fields(1).AsString(), rows->Fields(2).AsString()});
    }
    // By version as numbers: 5.0.1.100 after 5.0.1.90.
    std::stable_sort(versions.begin(), versions.end(), [](const Listed& a, const Listed& b) {
        return common::CompareVersionStrings(a.Ver, b.Ver) < 0;
    });
    for (const Listed& v : versions) {
        const std::string item = v.Ver + " /" + v.Shown;
        items_[item] = {v.Ver, v.Stored};
        VerList.Items().Add(item);
    }
}

void TVerHistory::VerListClick() {
    const int at = VerList.ItemIndex();
    if (at < 0 || at >= VerList.Items().Count())
        return;
    const auto it = items_.find(VerList.Items()[at]);
    HistoryText.Clear();
    if (it == items_.end())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT History FROM DBSys.VerHistory WHERE Ver = :V AND users = "
                                ":U AND VerDate = :VD ORDER BY rowid",
                                {{"V", data::Value(it->second.first)},
                                 {"U", data::Value(Hidden ? 1 : 0)},
                                 {"VD", data::Value(it->second.second)}},
                                1, rows) ||
        !rows)
        return;
    int n = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        HistoryText.Lines().Add(std::to_string(++n) + ". " + rows->Fields(0).AsString());
}

void TVerHistory::FormKeyDown(int& key) {
    if (key == ui::VK_F12) {
        Hidden = !Hidden;
        ui::Font f = HistoryText.GetFont();
        f.FontColor = Hidden ? ui::clRed : ui::clBlack;
        HistoryText.SetFont(f);
        VerListClick();
    } else if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    } else if (key == ui::VK_ESCAPE) {
        Close();
    } else {
        return;
    }
    key = 0;
}

void ShowAboutBox() {
    ui::Owned<TAboutBox> box = ui::MakeForm<TAboutBox>();
    box->ShowModal();
}

TVerHistory& ShowVersionHistory() {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TVerHistory>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.Show();
    return f;
}

} // namespace admin
