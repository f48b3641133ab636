// The databases' maintenance window: its grid of databases, steps, log and buttons; each run is
// one call of MaintainStore.
#include "admin/maintenance/TPackAlias_frm.h"

#include <algorithm>

#include "admin/posting/StoreMaintenance.h"
#include "admin/posting/TableRebuild.h"
#include "common/ChoiceDialog.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

void SayDone(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

void WarnFailed(const std::string& text) {
    ui::ShowMessageDialog(text.empty() ? "Грешка!!!" : text, ui::mtWarning, "PELVA '98",
                          {ui::mbOK});
}

std::string JoinedItems(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : sep) + s;
    return out;
}

} // namespace

TPackAlias_frm::TPackAlias_frm(ui::Component* owner) : ui::Form(owner, "PackAlias_frm") {
    SetCaption("Поддръжка на таблиците на базите данни");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetWidth(AliasGrid::Width());
    SetHeight(560);
    Grd.SetAlign(ui::Align::Top);
    Grd.SetHeight(220);

    GroupBox1.SetCaption(" Да се извърши ... ");
    Idx.SetCaption("Реиндексиране");
    Pack.SetCaption("Компресиране");
    ReFill.SetCaption("Обновяване");
    MergeTables.SetCaption("Обединяване");
    ui::RowLayout steps(GroupBox1, 18);
    steps.PlaceFree({{&Idx}, {&Pack}, {&ReFill}, {&MergeTables}}, 0);
    steps.SizeToFit(GroupBox1);
    GroupBox1.SetAlign(ui::Align::Top);

    TabSheet1.SetCaption("Мониторинг");
    LogLst.SetReadOnly(true);
    LogLst.SetAlign(ui::Align::Client);
    PageControl1.SetActivePage(&TabSheet1);
    PageControl1.SetAlign(ui::Align::Client);

    PlaceStoreButtons(Panel1, StartBtn, "Старт", 16, ExitBtn);
    ExitBtn.SetModalResult(ui::mrCancel);

    OnShow = [this](ui::Component&) { FormShow(); };
    Grd.OnClick = [this](ui::Component&) { GrdClick(); };
    StartBtn.OnClick = [this](ui::Component&) { StartBtnClick(); };
}

void TPackAlias_frm::FormShow() {
    std::string databases, tables;
    if (!ReadStoreDatabases(databases, tables))
        return;
    aliases_.Fill(databases);
    tables_.clear();
    for (const std::string& t : core::Split(tables, '\n'))
        if (!core::Trim(t).empty())
            tables_.push_back(core::Trim(t));
}

void TPackAlias_frm::GrdClick() {
    aliases_.Click();
}

bool TPackAlias_frm::Ticked(int row) const {
    return aliases_.Ticked(row);
}

void TPackAlias_frm::SetTicked(int row, bool on) {
    aliases_.SetTicked(row, on);
}

std::vector<std::string> TPackAlias_frm::TickedAliases() const {
    return aliases_.TickedAliases();
}

void TPackAlias_frm::AddLog(const std::string& text, bool error) {
    lines_.push_back(text);
    errors_.push_back(error);
    ui::RichText rich = LogLst.Rich();
    ui::TextRun run;
    run.Text = text + "\n";
    run.Color = error ? "#FF0000" : "#000000";
    rich.Runs.push_back(std::move(run));
    LogLst.SetRich(std::move(rich));
}

void TPackAlias_frm::AddLog(const std::vector<MaintenanceLine>& lines) {
    for (const auto& l : lines)
        AddLog(l.Text, l.Error);
}

void TPackAlias_frm::StartBtnClick() {
    const std::vector<std::string> aliases = TickedAliases();
    if (aliases.empty() && (ReFill.Checked() || MergeTables.Checked())) {
        RunTableStep();
        return;
    }
    std::vector<std::string> steps;
    if (Idx.Checked())
        steps.push_back(kReindexStep);
    if (Pack.Checked())
        steps.push_back(kPackStep);
    if (!aliases.empty() && !steps.empty()) {
        std::string log, msg;
        const bool ok = common::ConnectedServer().MaintainStore(JoinedItems(aliases, ","),
                                                                JoinedItems(steps, ","), log, msg);
        AddLog(SplitMaintenanceLog(log));
        if (!ok) {
            WarnFailed(msg);
            return;
        }
        SayDone(msg);
        return;
    }
    SayDone("Обработката завърши успешно!");
}

std::string TPackAlias_frm::ChooseTable(const std::string& aliasCaption,
                                        const std::string& aliasLabel,
                                        const std::string& defaultAlias,
                                        const std::string& tableCaption) {
    const std::vector<std::string>& aliases = RebuildAliases();
    int index = 0;
    for (std::size_t i = 0; i < aliases.size(); ++i)
        if (core::SameText(aliases[i], defaultAlias))
            index = static_cast<int>(i);
    if (common::ChooseFromList(aliasCaption, aliasLabel, JoinedItems(aliases, ","), index, false,
                               0) != ui::mrOk ||
        index < 0 || index >= static_cast<int>(aliases.size()))
        return {};
    const std::string& alias = aliases[static_cast<std::size_t>(index)];
    std::vector<std::string> names;
    std::string own;
    int table = 0;
    for (const std::string& t : tables_) {
        const std::size_t dot = t.find('.');
        if (dot == std::string::npos || !core::SameText(t.substr(0, dot), alias))
            continue;
        own = t.substr(0, dot);
        if (core::SameText(t.substr(dot + 1), "S_Mst_A"))
            table = static_cast<int>(names.size());
        names.push_back(t.substr(dot + 1));
    }
    if (names.empty()) {
        SayDone("В " + alias + " няма таблици за обновяване.");
        return {};
    }
    if (common::ChooseFromList(tableCaption, "Посочете името на таблицата", JoinedItems(names, ","),
                               table, false, 0) != ui::mrOk ||
        table < 0 || table >= static_cast<int>(names.size()))
        return {};
    return own + "." + names[static_cast<std::size_t>(table)];
}

void TPackAlias_frm::RunTableStep() {
    const std::string source = ChooseTable("Избор на Алиас", "Алиас", "DBSysA", "Избор на таблица");
    if (source.empty())
        return;
    AddLog(source + " - Начало на обновяването", false);
    std::string tables = source;
    std::string step = kRebuildStep;
    if (MergeTables.Checked()) {
        const std::string target = ChooseTable("Избор на Алиас приемник", "Посочете Алиас",
                                               "DbSysA", "Избор на таблица приемник");
        if (target.empty())
            return;
        tables += "," + target;
        step = kMergeStep;
    }
    std::string log, msg;
    const bool ok = common::ConnectedServer().MaintainStore(tables, step, log, msg);
    AddLog(SplitMaintenanceLog(log));
    if (!ok) {
        WarnFailed(msg);
        return;
    }
    SayDone(msg);
}

} // namespace admin
