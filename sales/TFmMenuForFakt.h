// The menu from which a sales document picks the kind of its next line ("Продажба на ..."),
// and the check that the coded header values of an invoice exist in their catalogues.
#pragma once
#include <string>

#include "common/LineKindMenu.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StringList.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

class TFmMenuForFakt : public common::LineKindMenuForm {
public:
    explicit TFmMenuForFakt(ui::Component* owner);

    ui::BitBtn btnMat{this, "btnMat"};
    ui::BitBtn btnStok{this, "btnStok"};
    ui::BitBtn btnGP{this, "btnGP"};
    ui::BitBtn btnDMA{this, "btnDMA"};
    ui::BitBtn btnProt{this, "btnProt"};
    ui::BitBtn BtnConsi{this, "BtnConsi"};
    ui::BitBtn btnUsl{this, "btnUsl"};
    ui::BitBtn btnFreetext{this, "btnFreetext"};
    ui::BitBtn btnExit{this, "btnExit"};

    void FormCreate();
    void SelectedTag(ui::Component& Sender);
    void btnExitClick();
};

// Installs the menu as the program's line-kind menu.
void InstallLineKindMenu();

// Codes: five lines, the customer, deal type, document kind, payment way and currency. Each
// one missing from its catalogue adds a line to Errors; 1 when any was added, else 0.
int ValidateInvoiceHeaderCodes(const std::string& Codes, ui::StringList& Errors);

// The header codes of a sales document window (customer, deal type, documentKind, payment way,
// currency) checked into the window's SLErr; all its messages shown when any is wrong. 1 then,
// else 0.
int CheckSalesHeaderCodes(documents::TFmCust_M& form, const std::string& documentKind);

} // namespace sales
