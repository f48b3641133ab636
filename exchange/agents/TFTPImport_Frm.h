// Feature 1/805/847: the agents' FTP exchange window, its configuration loaded on showing, the
// run started by "StartImport" and every step in the log.
#pragma once
#include <string>

#include "exchange/agents/AgentConfig.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace exchange {

class TFTPImport_Frm : public ui::Form {
public:
    explicit TFTPImport_Frm(ui::Component* owner);

    ui::Button ImportBtn{this, "ImportBtn"};
    ui::CheckBox DontDelFromFTP{this, "DontDelFromFTP"};
    ui::CheckBox ImportCB{this, "ImportCB"};
    ui::CheckBox ImpPayments{this, "ImpPayments"};
    ui::CheckBox ImpSales{this, "ImpSales"};
    ui::CheckBox ImpNewCust{this, "ImpNewCust"};
    ui::Memo LogMemo{this, "LogMemo"};

    void FormShow();
    void ImportBtnClick();
    // The moment "dd.mm.yyyy hh:nn:ss", two blanks and the text, as a new line of the log.
    void LogMsg(const std::string& Msg);

    const AgentConfig& Config() const { return config_; }

private:
    AgentConfig config_;
};

// ShowFtpImport: the window shown modally.
void ShowFtpImport();

} // namespace exchange
