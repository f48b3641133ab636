// The line dialogs of an article from a card (a fixed asset, a material or goods): the code with
// its name and unit, quantity and unit price in the order the entry checks, the article's sales
// account path resolved from its posting variant, and the path written into the line.
#pragma once
#include <initializer_list>
#include <string>

#include "documents/LineDialog.h"
#include "documents/QuietFocus.h"
#include "platform/core/DateTime.h"

namespace documents {

class ArticleLineDialog : public LineDialog {
public:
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

    int WWW;
    core::DateTime sDate;
    double rPrDDS;
    std::string WidValuta;
    double VKurs = 1;
    bool FlDDS = true;
    std::string rSmetka_pr, rMSmetka_pr;
    std::string rAn1_pr, rAn2_pr, rAn3_pr, rAn4_pr, rAn5_pr;
    std::string rVar_pr;

    void edKolExit();
    void CtrlsFl(ui::Component& Sender);

protected:
    // kind: the line kind code (Wath); vatPercent: the percent before an article is taken.
    ArticleLineDialog(ui::Component* owner, const std::string& name, const std::string& caption,
                      int kind, double vatPercent, int codeLength, int numberLength);

    // The code, quantity and price on rows 0 to 2 (the code's caption sized by codeCaption).
    void PlaceArticle(ui::RowLayout& rows, const std::string& codeCaption);
    // The handler, passed over while a handler moves the focus itself.
    template <class Dialog> ui::NotifyEvent Quiet(void (Dialog::*handler)()) {
        return [this, handler](ui::Component&) {
            if (!quiet_.Moving())
                (static_cast<Dialog*>(this)->*handler)();
        };
    }
    std::string AmountMask() const;
    // The account, the levels from the article's posting variant (or the user), kept in r…_pr.
    void ResolveSalesPosting();
    // The head of LineReady: a code, a known article (else `unknown`), a quantity and a price;
    // then every one of the numbers reads.
    bool ArticleReady(const std::string& unknown, std::initializer_list<ui::Edit*> numbers);
    bool Refuse(const std::string& text, ui::Control& c);
    // The article's head of the line: store, code, name, batch.
    void WriteArticle(data::DataSet& t);
    // The resolved path into the line's own account fields (an acquisition) or into its sales
    // fields; the other set stays empty.
    void WritePaths(data::DataSet& t, bool acquisition);

    std::string found_; // the code of the article last found
    // A handler moves the focus: the exits do not run.
    QuietFocus quiet_;
};

} // namespace documents
