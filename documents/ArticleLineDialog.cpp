// The shared part of the article line dialogs.
#include "documents/ArticleLineDialog.h"

#include "common/PostingContext.h"
#include "documents/LineEntry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/RowLayout.h"

namespace documents {

// Sets up the code, quantity and price fields so that entering one of them, or the OK button, runs
// the entry order check in CtrlsFl. The tags 210, 220 and 230 tell that check which field was
// entered. Both kinds of handler test quiet_, so a focus move made by Refuse does not set off
// further checks.
ArticleLineDialog::ArticleLineDialog(ui::Component* owner, const std::string& name,
                                     const std::string& caption, int kind, double vatPercent,
                                     int codeLength, int numberLength)
    : LineDialog(owner, name, caption, 240), WWW(kind), rPrDDS(vatPercent) {
    edMat.SetMaxLength(codeLength);
    edMat.SetTag(210);
    edKol.SetTag(220);
    Pricecalc.SetTag(230);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&edKol2),
                           static_cast<ui::Control*>(&LMrka2)}) {
        // The second quantity starts hidden and disabled, yet PlaceArticle still gives it a place
        // in the layout.
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    for (ui::Edit* e : {&edKol, &edKol2, &Pricecalc})
        e->SetMaxLength(numberLength);
    edKol.OnExit = Quiet(&ArticleLineDialog::edKolExit);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edMat), static_cast<ui::Control*>(&edKol),
          static_cast<ui::Control*>(&Pricecalc), static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this](ui::Component& s) {
            if (!quiet_.Moving())
                CtrlsFl(s);
        };
    SetActiveControl(&edMat);
}

void ArticleLineDialog::PlaceArticle(ui::RowLayout& rows, const std::string& codeCaption) {
    rows.Place(StatusL, codeCaption, {{&edMat, 16}, {&lmat, 36}}, 0);
    rows.Place(Label1, "Количество", {{&edKol, 16}, {&LMrka, 8}}, 1);
    rows.Place(Label13, "Количество II ", {{&edKol2, 10}, {&LMrka2, 5}}, 1, 1);
    rows.Place(Label2, "Единична цена", Pricecalc, 16, 2);
}

std::string ArticleLineDialog::AmountMask() const {
    return CurrencyAmountMask(WidValuta, line_entry::AmountMask());
}

// A readable quantity is rewritten in the quantity mask; an unreadable one is replaced by 0 after
// the warning, and the focus is not moved back.
void ArticleLineDialog::edKolExit() {
    double q = 0;
    if (line_entry::Number(edKol.Text(), q)) {
        edKol.SetText(core::FormatFloat(line_entry::QuantityMask(), q));
    } else {
        line_entry::Warn(line_entry::kBadNumber);
        edKol.SetText("0");
    }
}

void ArticleLineDialog::CtrlsFl(ui::Component& Sender) {
    line_entry::CheckGoodsEntryOrder(Sender.Tag(), edMat, StatusL.Caption(), edKol, Pricecalc);
}

// The shared posting context is both input and output here: the account goes in, and the account
// and levels are copied back afterwards. The five levels are cleared first so that none left by an
// earlier posting ends up in this article's path.
void ArticleLineDialog::ResolveSalesPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = rSmetka_pr;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!rVar_pr.empty())
        line_entry::ResolveScheme(rVar_pr, res);
    else
        line_entry::AskMethod(res);
    rSmetka_pr = p.Acc;
    rAn1_pr = p.An1;
    rAn2_pr = p.An2;
    rAn3_pr = p.An3;
    rAn4_pr = p.An4;
    rAn5_pr = p.An5;
}

// Always returns false, so a check can warn, move the focus and fail in one return statement.
bool ArticleLineDialog::Refuse(const std::string& text, ui::Control& c) {
    line_entry::Warn(text);
    quiet_.Move(c);
    return false;
}

bool ArticleLineDialog::ArticleReady(const std::string& unknown,
                                     std::initializer_list<ui::Edit*> numbers) {
    using line_entry::Blank;
    if (Blank(edMat))
        return Refuse("Липсва номер " + StatusL.Caption() + "!", edMat);
    // Catches a code edited after its lookup: with found_ at 100 and 101 now in the field, the
    // line is refused.
    if (core::Trim(edMat.Text()) != found_)
        return Refuse(unknown, edMat);
    if (Blank(edKol))
        return Refuse("Не е въведено количество!", edKol);
    if (Blank(Pricecalc))
        return Refuse("Не е въведена единична цена!", Pricecalc);
    double v = 0;
    // Stops at the first field that does not read as a number; the parsed value itself is not
    // kept.
    for (ui::Edit* e : numbers)
        if (!line_entry::Number(e->Text(), v))
            return Refuse(line_entry::kBadNumber, *e);
    return true;
}

void ArticleLineDialog::WriteArticle(data::DataSet& t) {
    SetLineText(t, "Skld", "");
    SetLineText(t, "Mat_Usl", found_);
    SetLineText(t, "Text", lmat.Caption());
    SetLineText(t, "NoPart", "");
}

// The three arrays run in parallel, so their order must match. For an acquisition with account
// 702, Smetka gets 702 and Smetka_Pr is emptied; otherwise the reverse. Writing the empty side too
// clears values the line held before.
void ArticleLineDialog::WritePaths(data::DataSet& t, bool acquisition) {
    const std::string* path[] = {&rSmetka_pr, &rAn1_pr, &rAn2_pr, &rAn3_pr, &rAn4_pr, &rAn5_pr};
    const char* own[] = {"Smetka", "An1", "An2", "An3", "An4", "An5"};
    const char* sales[] = {"Smetka_Pr", "An1_Pr", "An2_Pr", "An3_Pr", "An4_Pr", "An5_Pr"};
    for (int i = 0; i < 6; ++i) {
        SetLineText(t, own[i], acquisition ? *path[i] : "");
        SetLineText(t, sales[i], acquisition ? "" : *path[i]);
    }
    SetLineText(t, "MSmetka", "");
    SetLineText(t, "MSmetka_Pr", acquisition ? "" : rMSmetka_pr);
}

} // namespace documents
