// The print layouts of the older VAT return (TFm_DDSSpr monthly, TFm_GodDDSSpr annual) over the
// work table R_DDSSpr: title, firm and period, the identifier boxes, the cells by section and the
// declaration; the BULSTAT mode and the firm name's font size are applied by Prepare.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Table.h"
#include "platform/report/Printables.h"
#include "platform/report/TFormR_M.h"

namespace vat {

class OlderVatReturnLayout : public report::TFormR_M {
public:
    OlderVatReturnLayout(ui::Component* owner, std::string name, bool annual);
    ~OlderVatReturnLayout() override;

    data::Table Table1;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel FirmName{this, "FirmName", &QRBand1};
    report::QRLabel QRLN{this, "QRLN", &QRBand1};
    report::QRLabel QRLK{this, "QRLK", &QRBand1};
    report::QRLabel DanCap{this, "DanCap", &QRBand1}; // "Номер от НДР"
    report::QRShape DanFrame{this, "DanFrame", &QRBand1};
    report::QRLabel BulstCap{this, "BulstCap", &QRBand1}; // "БУЛСТАТ"
    report::QRShape BulstFrame{this, "BulstFrame", &QRBand1};
    report::QRLabel BulstNum{this, "BulstNum", &QRBand1};
    report::QRMemo Memo72{this, "Memo72", &Detail};

    // The ten boxes of the tax number, each printing one character of F_DN, and their frames.
    std::vector<report::QRLabel*> DanBoxes;
    std::vector<report::QRShape*> DanBoxFrames;

    // The BULSTAT mode, the font size setting; the caller then opens Table1.
    void Prepare(bool bulstatMode, const std::string& fontSizeSetting);

private:
    report::QRLabel& Add(report::QRBand& band, const std::string& name, const std::string& caption,
                         int left, int top, int width, int height = 16);
    std::vector<std::unique_ptr<report::QRPrintable>> parts_;
};

class TFm_DDSSpr : public OlderVatReturnLayout {
public:
    explicit TFm_DDSSpr(ui::Component* owner) : OlderVatReturnLayout(owner, "Fm_DDSSpr", false) {}
};

class TFm_GodDDSSpr : public OlderVatReturnLayout {
public:
    explicit TFm_GodDDSSpr(ui::Component* owner)
        : OlderVatReturnLayout(owner, "Fm_GodDDSSpr", true) {}
};

} // namespace vat
