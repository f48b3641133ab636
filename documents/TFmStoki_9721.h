// The goods line of the invoice 9721 ("Материали, стоки, готова продукция"): the article from
// the materials card with its unit, the list price proposed (less the customer's discount in
// price mode 1), amount, VAT and total, and the sales account path of the article's kind. The
// path goes into the sales fields of the line only; its own account fields stay empty.
#pragma once
#include <memory>
#include <string>

#include "documents/ArticleLineDialog.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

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

class TFmStoki_9721 : public ArticleLineDialog {
public:
    explicit TFmStoki_9721(ui::Component* owner);
    ~TFmStoki_9721() override;

    ui::Label SumL{this, "SumL"};
    ui::Label Label4{this, "Label4"};
    ui::Label DDSL{this, "DDSL"};
    ui::Label Label5{this, "Label5"};
    ui::Label SumDDsL{this, "SumDDsL"};

    std::string VidCena;
    int FlCena = 0;
    std::string rmr;
    std::string kl;

    void FormShow();
    void edMatExit();
    void edMatDblClick();
    void edMatKeyUp(int& key);
    void PricecalcExit();

    bool LineReady() override;
    // Writes the line (appended, or the current row corrected).
    void WriteLine(data::DataSet& lines, bool append, int Sign);

private:
    std::unique_ptr<data::MemTable> mat_;
    void ProposePrice(const std::string& code);
    void ClearArticle();
};

// The dialog for one line; true when a line was written.
bool EditGoodsLine9721(const GoodsLine9721Request& request);

} // namespace documents
