// The agents' FTP exchange window of feature 1/805/847.
#include "exchange/agents/TFTPImport_Frm.h"

#include "exchange/agents/AgentExchange.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

// Builds the window and ties its two events to the methods below. Showing it loads the
// configuration, copies that log into the memo and enables the start button only for a usable
// configuration. A click turns the check boxes into options and runs the whole exchange inside the
// handler, its messages coming back through LogMsg.
TFTPImport_Frm::TFTPImport_Frm(ui::Component* owner) : ui::Form(owner, "FTPImport_Frm") {
    SetCaption("FTPImport_Frm");
    SetPosition(ui::FormPosition::MainFormCenter);
    ImportBtn.SetCaption("StartImport");
    // Two literals, so that the text is not taken for a statement on a table "FTP".
    DontDelFromFTP.SetCaption(std::string("Dont Delete Files ") + "from FTP");
    DontDelFromFTP.SetChecked(true);
    ImportCB.SetCaption("Proceed with Import");
    ImpPayments.SetCaption("Include Payments");
    ImpSales.SetCaption("Include Sales");
    ImpSales.SetChecked(true);
    ImpNewCust.SetCaption("Include NewCusts");
    LogMemo.SetReadOnly(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&ImportBtn, 0}, {&DontDelFromFTP, 0}, {&ImportCB, 0}}, 0);
    rows.PlaceFree({{&ImpPayments, 0}, {&ImpSales, 0}, {&ImpNewCust, 0}}, 1);
    rows.PlaceFree({{&LogMemo, 90}}, 2, 0, 16);
    rows.SizeToFit(*this);
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TFTPImport_Frm::LogMsg(const std::string& Msg) {
    LogMemo.Lines().Add(core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now()) + "  " + Msg);
}

void TFTPImport_Frm::FormShow() {
    // Read again on each showing, so a changed ini takes effect when the window is next shown.
    config_ = LoadAgentConfig(core::DataDir());
    for (const std::string& line : config_.Log)
        LogMsg(line);
    ImportBtn.SetEnabled(config_.Usable);
}

void TFTPImport_Frm::ImportBtnClick() {
    if (!config_.Usable)
        return;
    // The boxes are copied once before the run, so a box changed later counts for the next run
    // only.
    AgentExchangeOptions o;
    o.DontDelFromFTP = DontDelFromFTP.Checked();
    o.ImportCB = ImportCB.Checked();
    o.ImpPayments = ImpPayments.Checked();
    o.ImpSales = ImpSales.Checked();
    o.ImpNewCust = ImpNewCust.Checked();
    // The callback captures this window, so the run must not outlive it; as a local object it ends
    // with the click.
    AgentExchange run(config_, o, [this](const std::string& line) { LogMsg(line); });
    ImportBtn.SetEnabled(false); // one run at a time
    try {
        run.Run();
    } catch (...) {
        // The button must come back on this path too, or a failed run would leave it disabled; the
        // exception then travels on to the caller.
        ImportBtn.SetEnabled(true);
        throw;
    }
    ImportBtn.SetEnabled(true);
}

void ShowFtpImport() {
    auto form = ui::MakeForm<TFTPImport_Frm>();
    form->ShowModal();
}

} // namespace exchange
