// "Импортиране от файл": a file shown in the column-assignment grid of the sale price import,
// its columns given the meanings of a purchase protocol's line, each row from the start row
// appended to the protocol's lines completed from the article catalogue.
#pragma once
#include <string>
#include <vector>

#include "exchange/gridimport/TImportPrice_Frm.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"

namespace exchange {

// The meanings of the columns (warehouse, code, quantity, value, VAT, total, the Intrastat
// fields, debit account, unit price, batch).
std::vector<std::string> ProtocolLineMeanings();

class TImportVOPPrt_Frm : public TImportPrice_Frm {
public:
    explicit TImportVOPPrt_Frm(ui::Component* owner);

    ui::Label PLSTLb{this, "PLSTLb"};
    ui::Edit PLST{this, "PLST"};
    ui::Label RowTypeLb{this, "RowTypeLb"};
    ui::ComboBox RowType{this, "RowType"};
    ui::CheckBox SkipNull{this, "SkipNull"};

    // The protocol's lines the rows go to and its exchange rate; set before the window shows.
    data::DataSet* T = nullptr;
    double ValKurs = 1;

    void ImportClick() override;
};

// The window over the protocol's lines, shown until it is closed.
void ShowProtocolLineImport(data::DataSet& lines, double rate);

} // namespace exchange
