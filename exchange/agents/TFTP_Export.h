// Feature 5/50/558: the dialog that publishes the receivables, the stock, the price lists and the
// customers for the mobile agents on the FTP server.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace exchange {

class TFTP_Export : public ui::Form {
public:
    explicit TFTP_Export(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::CheckBox PaymentCheck{this, "PaymentCheck", &GroupBox1};
    ui::CheckBox SendNal{this, "SendNal", &GroupBox1};
    ui::CheckBox PriceListCH{this, "PriceListCH", &GroupBox1};
    ui::CheckBox CustomersCH{this, "CustomersCH", &GroupBox1};
    ui::CheckBox CheckBox1{this, "CheckBox1", &GroupBox1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Memo LogMemo{this, "LogMemo"};

    void FormShow();
    void BitBtn1Click();
    void LogMsg(const std::string& Msg);

private:
    std::vector<std::string> iniLST;
    std::string tls_;
};

void RegisterAgentExportWindow();

} // namespace exchange
