// TPrn_ChangeNastr_Frm: the protocol of changed settings, one line per setting with its key,
// description, value before and value after the change.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrn_ChangeNastr_Frm : public report::TFormR_M {
public:
    explicit TPrn_ChangeNastr_Frm(ui::Component* owner);

    // The work table ChangeNastr_prot: Nm1 key, Addr1 description, BankCode1 old value,
    // BankCode2 new value.
    data::MemTable ChangeNastr_prot;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel PerCap{this, "PerCap", &QRBand1};
    report::QRLabel Arh{this, "Arh", &QRBand2};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Creator{this, "Creator", &Summary};

    // A row of the table. The firm's settings keep no description, so Addr1 stays empty.
    void AddLine(const std::string& key, const std::string& before, const std::string& after,
                 const std::string& description = {});
    // The preview window; returns when it is closed.
    void Preview();

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
