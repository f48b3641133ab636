// Breaking account-expression lists into lines of six items and sizing the statement rows.
#include "printing/StatementSetupLayouts.h"

#include <algorithm>

namespace printing {

// Copies the list character by character and adds a space after every sixth comma, the only place
// where the memo can then wrap if the items hold no spaces of their own. It counts commas, not
// items: "1,2,3,4,5,6" comes back unchanged, while "1,2,3,4,5,6,7" becomes "1,2,3,4,5,6, 7" and
// raises Lines by one.
SpacedAccountList SpaceAccountList(std::string_view list) {
    SpacedAccountList out;
    // At most one space is added per six characters, so this reserve covers the whole result.
    out.Text.reserve(list.size() + list.size() / 6);
    int commas = 0;
    for (char c : list) {
        out.Text += c;
        if (c != ',')
            continue;
        if (++commas == 6) {
            out.Text += ' ';
            commas = 0;
            ++out.Lines;
        }
    }
    return out;
}

// Both sides of a row share one set of sizes, taken from the side with more lines, so their boxes
// stay level. For three lines IdentHeight is (48 + 4) / 2 = 26, FrameHeight 53, RowHeight 85 and
// MemoHeight 48.
StatementRowLayout LayOutStatementRow(std::string_view left, std::string_view right) {
    StatementRowLayout r;
    const SpacedAccountList rs = SpaceAccountList(right);
    const SpacedAccountList ls = SpaceAccountList(left);
    r.Right = rs.Text;
    r.Left = ls.Text;
    r.Lines = std::max(ls.Lines, rs.Lines);
    if (r.Lines == 1)
        return r; // the one-line sizes are the defaults
    const int L = r.Lines;
    r.IdentHeight = (16 * L + 4) / 2;
    // The in-sum box sits one pixel below the identifier box and moves down as that box grows.
    r.SumTop = r.IdentTop + r.IdentHeight + 1;
    r.SumTextTop = r.SumTop + 1;
    r.SumHeight = r.IdentHeight;
    r.FrameHeight = 16 * L + 5;
    r.RowHeight = 16 * L + 37;
    r.MemoHeight = 16 * L;
    return r;
}

} // namespace printing

#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

constexpr int kSide = 369; // Letter portrait between margins, halved

} // namespace

StatementSetupPrint::StatementSetupPrint(ui::Component* owner, std::string name,
                                         std::string layoutClass, const char* title, Side left,
                                         Side right)
    : ui::Form(owner, std::move(name)), layoutClass_(std::move(layoutClass)), left_(left),
      right_(right) {
    Table1.Name = "Table1";
    QRep.SetDataSet(&Table1);
    SetCataloguePaper(QRep, layoutClass_);
    PageHeader.SetHeight(22);
    Cap(Firm, "Фирма", 0, 2, 500);
    Captions(*this, PageHeader, {{"Стр.", 2 * kSide - 70, 2, 30}});
    PageNo.SetBounds(2 * kSide - 40, 2, 40, 16);
    Title.SetHeight(70);
    Cap(Frm, "", 0, 46, 2 * kSide);
    Frm.SetAlignment(ui::TextAlignment::Center);
    Captions(*this, Title, {{title, 0, 2, 2 * kSide}, {"Настройка на", 0, 24, 2 * kSide}}, true);

    Columns.SetHeight(40);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    // The exact class name picks the captions: any other string gets the expense and income heads.
    // The test reads the member because the parameter of the same purpose has already been moved
    // from.
    const bool balance = layoutClass_ == "TPrnBalansFrm";
    for (int s = 0; s < 2; ++s) {
        const int x = s * kSide;
        const char* head =
            balance ? (s == 0 ? "АКТИВ" : "ПАСИВ")
                    : (s == 0 ? "Наименование на разходите" : "Наименование на приходите");
        const char* second = balance ? "Раздели , групи , статии" : "Текуща година";
        const char* third = balance ? "Отчетна стойност" : "";
        auto& h1 = Make<report::QRLabel>("ColHead" + std::to_string(s), &Columns);
        Cap(h1, head, x + 2, 2, kSide - 4, 16, true);
        // The four captions side by side, on two lines where one does not hold them.
        auto& h2 = Make<report::QRLabel>("ColSecond" + std::to_string(s), &Columns);
        // Offsets within one half: 2 to 100, 104 to 198, 200 to 288 and 290 to 367, which leaves 2
        // of the 369 pixels free at the right.
        Cap(h2, second, x + 2, 20, 98);
        auto& h3 = Make<report::QRLabel>("ColThird" + std::to_string(s), &Columns);
        Cap(h3, third, x + 104, 20, 94);
        auto& h4 = Make<report::QRLabel>("ColId" + std::to_string(s), &Columns);
        Cap(h4, "идентификатор", x + 200, 20, 88);
        auto& h5 = Make<report::QRLabel>("ColInSum" + std::to_string(s), &Columns);
        Cap(h5, "участващ в сума", x + 290, 20, kSide - 292);
        for (report::QRLabel* l : {&h2, &h3, &h5}) {
            l->SetAutoSize(false);
            FitText(*l, 2);
        }
        h4.SetAutoSize(false);
        h4.SetShrinkFloor(kFitFloor); // one word: it shrinks, never breaks
    }
    // Replaces the height of 40 set above: the lower captions start at 20 and may take two lines,
    // with 4 pixels to spare.
    Columns.SetHeight(20 + LinesHeight(2) + 4);

    // One side of a row: the frame, the name, identifier and in-sum cells and the memo.
    auto side = [this](int x, const Side& f, report::QRShape& frame, report::QRDBText& nameTxt,
                       report::QRShape& ident, report::QRDBText& identTxt, report::QRShape& sum,
                       report::QRDBText& sumTxt, report::QRMemo& memo) {
        // The heights given here are starting values; BRow.BeforePrint sets those of the frame,
        // boxes and memo again for each record, while the horizontal positions and widths stay.
        frame.SetBounds(x, 0, kSide, 37);
        // A long name shrinks to hold its two lines.
        Fld(nameTxt, &Table1, f.Name, x + 2, 2, kSide - 4, 24);
        nameTxt.SetWordWrap(true);
        nameTxt.SetShrinkFloor(kFitFloor);
        ident.SetBounds(x, 28, 100, 18);
        Fld(identTxt, &Table1, f.Id, x + 2, 29, 96);
        sum.SetBounds(x, 47, 100, 18);
        Fld(sumTxt, &Table1, f.InSum, x + 2, 48, 96);
        memo.SetBounds(x + 104, 28, kSide - 108, 15);
        // Six items a line; a line of long items shrinks to stay within the row.
        memo.SetWordWrap(true);
        memo.SetShrinkFloor(kFitFloor);
        memo.SetAutoStretch(true);
    };
    BRow.SetHeight(73);
    side(0, left_, Lsh, LName, LIdent, LIdnTxt, LSum, LSumTxt, QRMemo1);
    side(kSide, right_, RSh, RName, RIdent, RIdnTxt, RSum, RSumTxt, QRMemo2);
    // Runs for each record and sets every height anew, even for one-line rows, since the controls
    // keep the sizes of the record before: a short row after a long one would otherwise stay tall.
    BRow.BeforePrint = [this](report::QRBand&, bool&) {
        const StatementRowLayout r =
            LayOutStatementRow(Table1.FieldByName(left_.Exprs).AsString(),
                               Table1.FieldByName(right_.Exprs).AsString());
        // The whole list goes in as one line; word wrap breaks it at the spaces that
        // SpaceAccountList added.
        QRMemo1.SetLines({r.Left});
        QRMemo2.SetLines({r.Right});
        for (report::QRShape* s : {&Lsh, &RSh})
            s->SetHeight(r.FrameHeight);
        for (report::QRShape* s : {&LIdent, &RIdent})
            s->SetHeight(r.IdentHeight);
        LIdent.SetTop(r.IdentTop);
        for (report::QRShape* s : {&LSum, &RSum}) {
            s->SetTop(r.SumTop);
            s->SetHeight(r.SumHeight);
        }
        // The text is a control apart from its box, so it has to be moved along with it.
        for (report::QRDBText* t : {&LSumTxt, &RSumTxt})
            t->SetTop(r.SumTextTop);
        for (report::QRMemo* m : {&QRMemo1, &QRMemo2})
            m->SetHeight(r.MemoHeight);
        BRow.SetHeight(r.RowHeight);
    };

    PageFooter.SetHeight(20);
    Captions(*this, PageFooter, {{"Printed:", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    SetProductLabels(QRep);
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

bool StatementSetupPrint::PreviewDocument() {
    return PreviewLayout(QRep, layoutClass_, {{&Table1, left_.Exprs}, {&Table1, right_.Exprs}});
}

// The left side takes the R fields under the expenses head, the right side the P fields under the
// income head.
TPrnOtchFrm::TPrnOtchFrm(ui::Component* owner)
    : StatementSetupPrint(owner, "PrnOtchFrm", "TPrnOtchFrm", "Отчет за приходите и разходите",
                          {"RIme", "RId", "RInSum", "RTEKG"}, {"PIme", "PId", "PInSum", "PTEKG"}) {}

// The layout class string must stay equal to the one the base constructor compares with, or the
// balance loses its own column heads.
TPrnBalansFrm::TPrnBalansFrm(ui::Component* owner)
    : StatementSetupPrint(owner, "PrnBalansFrm", "TPrnBalansFrm", "БАЛАНСА",
                          {"ARazd", "AId", "AInSum", "AotchSt"},
                          {"PRazd", "PId", "PInSum", "POtchSt"}) {}

} // namespace printing
