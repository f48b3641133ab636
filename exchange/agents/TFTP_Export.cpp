// The agents' export dialog of feature 5/50/558.
#include "exchange/agents/TFTP_Export.h"

#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentExport.h"
#include "features/FeatureForms.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

// Lays out the export dialog and ties showing and the start button to their handlers. Showing it
// finds the agents' ini and keeps its lines and TLS entry in the form; the start button later
// turns these into settings and runs the export for the checked blocks. The showing has to come
// first, since the click does not read the ini itself.
TFTP_Export::TFTP_Export(ui::Component* owner) : ui::Form(owner, "FTP_Export") {
    SetCaption("FTP Export ");
    SetPosition(ui::FormPosition::MainFormCenter);
    GroupBox1.SetCaption(" Посочете данни за експорт");
    PaymentCheck.SetCaption("Вземания от клиенти ");
    SendNal.SetCaption("Наличност");
    PriceListCH.SetCaption("Картотека Ценови листи");
    CustomersCH.SetCaption("Картотека клиенти");
    CheckBox1.SetCaption("Картотека Материали/Стоки/Продукция (ASOR)");
    CheckBox1.SetEnabled(false); // no materials file is exported
    BitBtn1.SetCaption("Старт");
    LogMemo.SetReadOnly(true);
    ui::RowLayout group(GroupBox1, 16);
    group.PlaceFree({{&PaymentCheck, 0}, {&SendNal, 0}}, 0);
    group.PlaceFree({{&PriceListCH, 0}, {&CustomersCH, 0}}, 1);
    group.PlaceFree({{&CheckBox1, 0}}, 2);
    group.SizeToFit(GroupBox1);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, 4);
    rows.PlaceFree({{&LogMemo, 80}}, 4, 0, 10);
    rows.PlaceButtons({&BitBtn1}, 14);
    rows.SizeToFit(*this);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

// The stamp takes 19 characters and two blanks follow, as in "05.06.2019 14:03:09  Loading
// Configurations"; nn stands for the minutes, mm for the month.
void TFTP_Export::LogMsg(const std::string& Msg) {
    LogMemo.Lines().Add(core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now()) + "  " + Msg);
}

void TFTP_Export::FormShow() {
    const std::string path = FindFileNoCase(core::DataDir(), kAgentIniName);
    if (path.empty()) {
        ui::ShowMessageDialog("Configuration file not found!!!", ui::mtInformation, "PELVA '98",
                              {ui::mbOK});
        // Without the ini the dialog closes at once, and the return keeps the code below from
        // opening an empty path.
        Close();
        return;
    }
    LogMsg("Loading Configurations");
    core::IniFile ini(path);
    // Emptied first, because a second showing would otherwise append the same lines again.
    iniLST.clear();
    for (int i = 0; i < ini.LineCount(); ++i)
        iniLST.push_back(ini.Line(i));
    tls_ = ini.Read("ftp_tls");
}

void TFTP_Export::BitBtn1Click() {
    AgentExportBlocks blocks;
    blocks.Payments = PaymentCheck.Checked();
    blocks.Stock = SendNal.Checked();
    blocks.PriceLists = PriceListCH.Checked();
    blocks.Customers = CustomersCH.Checked();
    // Hands the export's messages to the user as dialogs, not as lines of the log memo, so each
    // one waits for its OK.
    auto say = [](const std::string& text) {
        ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
    };
    try {
        // The settings are read inside the try as well, so an exception from reading them is shown
        // in the same error dialog as one from the export, and the window stays open for another
        // attempt.
        RunAgentExport(ReadAgentExportSettings(iniLST, tls_), blocks, say);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void RegisterAgentExportWindow() {
    features::RegisterFeatureWindow<TFTP_Export>("TFTP_Export");
}

} // namespace exchange
