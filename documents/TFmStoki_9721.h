// The goods line of the invoice 9721 ("Материали, стоки, готова продукция"): the article from
// the materials card with its unit, the list price proposed (less the customer's discount in
// price mode 1), amount, VAT and total, and the sales account path of the article's kind. The
// path goes into the sales fields of the line only; its own account fields stay empty.
#pragma once
#include <memory>
#include <string>

#include "documents/QuietFocus.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

// What the invoice passes to the dialog.
struct GoodsLine9721Request {
    std::string PriceList;
    std::string Currency; // the document's currency; empty: the local one
    bool Vat = true;      // the document carries VAT
    core::DateTime Date;  // the accounting date
    int PriceMode = 0;    // 0 list price, 1 less the customer's discount, other: no proposal
    int Sign = 97215;
    data::DataSet* Lines = nullptr;
    std::string Customer;
    int Kind = 205; // 200 materials, 205 goods, 210 finished products
    bool Append = true;
};

class TFmStoki_9721 : public ui::Form {
public:
    explicit TFmStoki_9721(ui::Component* owner);
    ~TFmStoki_9721() override;

    ui::Label StatusL{this, "StatusL"};
    ui::Edit edMat{this, "edMat"};
    ui::Label lmat{this, "lmat"};
    ui::Label Label1{this, "Label1"};
    ui::Edit edKol{this, "edKol"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label Label13{this, "Label13"};
    ui::Edit edKol2{this, "edKol2"};
    ui::Label LMrka2{this, "LMrka2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Pricecalc{this, "Pricecalc"};
    ui::Label Label3{this, "Label3"};
    ui::Label SumL{this, "SumL"};
    ui::Label Label4{this, "Label4"};
    ui::Label DDSL{this, "DDSL"};
    ui::Label Label5{this, "Label5"};
    ui::Label SumDDsL{this, "SumDDsL"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    int WWW = 205;
    core::DateTime sDate;
    double rPrDDS = 0;
    std::string VidCena;
    std::string WidValuta;
    double VKurs = 1;
    bool FlDDS = true;
    int FlCena = 0;
    std::string rmr;
    std::string rSmetka_pr, rMSmetka_pr;
    std::string rAn1_pr, rAn2_pr, rAn3_pr, rAn4_pr, rAn5_pr;
    std::string rVar_pr;
    std::string kl;

    void FormShow();
    void edMatExit();
    void edMatDblClick();
    void edMatKeyUp(int& key);
    void edKolExit();
    void PricecalcExit();
    void CtrlsFl(ui::Component& Sender);
    void Button1Click();
    void FormKeyPress(char32_t& key);
    void OkBtnClick();

    // True when the line is complete and its numbers read; otherwise the message is shown and
    // the focus is on the field.
    bool LineReady();
    // Writes the line (appended, or the current row corrected).
    void WriteLine(data::DataSet& lines, bool append, int Sign);

private:
    std::string found_; // the code of the article last found
    std::unique_ptr<data::MemTable> mat_;
    // A handler moves the focus: the exits do not run.
    QuietFocus quiet_;
    void ResolveSalesPosting();
    void ProposePrice(const std::string& code);
    void ClearArticle();
    std::string AmountMask() const;
};

// The dialog for one line; true when a line was written.
bool EditGoodsLine9721(const GoodsLine9721Request& request);

} // namespace documents
