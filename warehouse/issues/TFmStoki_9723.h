// The goods line dialog of the protocol of goods issued by invoice (9723): one article of a
// resource kind issued from a warehouse, with its stock, its stock and sale postings and the
// client and invoice whose invoiced quantity it settles.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TFmStoki_9723 : public ui::Form {
public:
    explicit TFmStoki_9723(ui::Component* owner);
    ~TFmStoki_9723() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit edSkld{this, "edSkld"};
    ui::Label lSkld{this, "lSkld"};
    ui::Label StatusL{this, "StatusL"};
    ui::Edit edMat{this, "edMat"};
    ui::Label lmat{this, "lmat"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edKol{this, "edKol"};
    ui::Label SumL{this, "SumL"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edCust{this, "edCust"};
    ui::Label CustL{this, "CustL"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edFakt{this, "edFakt"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::Label LKol{this, "LKol", &Panel1};
    ui::Label Label7{this, "Label7", &Panel1};
    ui::Label LSum{this, "LSum", &Panel1};
    ui::Label Label8{this, "Label8", &Panel1};
    ui::Label Lcena{this, "Lcena", &Panel1};

    int WWW = 205;
    core::DateTime sDate{};
    std::string rSmetka, rMSmetka, rAn1, rAn2, rAn3, rAn4, rAn5, rVar, rmr;
    std::string rSmetka_pr, rMSmetka_pr, rAn1_pr, rAn2_pr, rAn3_pr, rAn4_pr, rAn5_pr, rVar_pr;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void edSkldExit();
    void edSkldDblClick();
    void edMatExit();
    void edMatDblClick();
    void CtrlsFl(ui::Control& entered);
    void edKolExit();
    void edCustExit();
    void edCustDblClick();
    void edFaktExit();
    void OkBtnClick();
    void SpeedButton1Click();

    // The line as the dialog holds it, appended to Lines with the sign.
    void AppendLine(data::DataSet& lines, int sign);

private:
    void ClearStock();
    bool ResolvePostings();
    // The settlement account of the kind (parameter account 30, 33 or 35).
    std::string SettlementAccount() const;
    double n_k = 0, n_st = 0, n_c = 0;
    std::unique_ptr<data::MemTable> card_;
    bool inExit_ = false;
};

// Runs the dialog for one line of the kind (200, 205, 210) at the accounting date, starting in
// the warehouse; true when a line was appended to Lines.
bool EditIssueByInvoiceLine(int Sign, data::DataSet& Lines, int Kind, core::DateTime SDate,
                            bool Append, const std::string& Warehouse);

} // namespace warehouse
