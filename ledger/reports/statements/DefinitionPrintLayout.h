// The layout the definition prints share: the firm's name in the page header with the page
// number, "Настройка на" + the title + "за " + the firm in the title band, a column header, one
// detail band per definition line and the program's footer, over the rows of the definition
// table.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace ledger {

class DefinitionPrintLayout : public ui::Form {
public:
    // suffix tells apart the components of several layouts of one print ("" for the first).
    DefinitionPrintLayout(ui::Component* owner, std::string name, const std::string& reportName,
                          const std::string& detailName, const std::string& suffix,
                          report::Orientation orientation);

    data::MemTable Table1;
    report::Report QRep;
    report::QRBand PageHeader;
    report::QRLabel Firm;
    report::QRSysData PageNo;
    report::QRBand TitleBand;
    report::QRLabel NastrL;
    report::QRLabel QRLabel1;
    report::QRLabel ZaL;
    report::QRLabel Frm;
    report::QRBand ColumnHeader;
    report::QRBand BRow;
    report::QRBand PageFooter;
    report::QRLabel PelvaL;
    report::QRLabel TirvasolL;
    report::QRSysData PrintedL;

    void SetFirmName(const std::string& name);
    // Components made at run time, on a band, owned by the layout.
    report::QRLabel& AddLabel(report::QRBand& band, const std::string& text, int left, int top,
                              int width, int height, bool bold = false);
    report::QRDBText& AddField(const std::string& field, int left, int top, int width, int height);
    report::QRMemo& AddMemo(const std::string& name, int left, int top, int width, int height);
    report::QRShape& AddFrame(const std::string& name, int left, int top, int width, int height);

protected:
    std::string Unique(const std::string& name) const { return name + suffix_; }

private:
    std::string suffix_;
    std::vector<std::unique_ptr<report::QRPrintable>> made_;
    int next_ = 0;
};

// The firm's name (the firm's data read at login).
std::string DefinitionFirmName();
// The rows of DBSys.table read through the server; false after "Грешка при опит за достъп до
// таблицата " + the name when it cannot be read.
bool ReadDefinitionRows(const std::string& table, data::MemTable& rows);

} // namespace ledger
