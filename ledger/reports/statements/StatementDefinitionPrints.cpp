// The prints of the balance sheet's, the income statement's and the cash flow's definitions,
// and the wrapping of expression lists the definition prints share.
#include "ledger/reports/statements/StatementDefinitionPrints.h"

#include "ledger/reports/statements/DefinitionPrintLayout.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"

namespace ledger {

// Lays out and previews the definition tables of three statements, and wraps long comma-separated
// expressions for print. The public print functions build a layout, read the table's rows into its
// Table1 and open the preview only if rows were read. The two-sided prints divide each half of the
// page by width shares, while the cash flow's print resizes its band for each row. Both wrapping
// functions break after the same commas: this one marks a break with a blank and counts it,
// WrappedExpressionLines returns the pieces, whose number the cash flow's band takes its height
// from.
std::string WrapExpressionLines(const std::string& text, int itemsPerLine, int& lines) {
    lines = 1;
    std::string out;
    int commas = 0;
    for (const char ch : text) {
        out += ch;
        // An itemsPerLine of zero or less turns wrapping off: the text comes back unchanged and
        // lines stays 1.
        if (ch != ',' || itemsPerLine <= 0)
            continue;
        if (++commas == itemsPerLine) {
            out += ' ';
            ++lines;
            commas = 0;
        }
    }
    return out;
}

// Starts with one empty line, so the result has at least one element even for an empty text. At 2
// items "a,b,c" gives "a,b," and "c".
std::vector<std::string> WrappedExpressionLines(const std::string& text, int itemsPerLine) {
    std::vector<std::string> lines(1);
    int commas = 0;
    for (const char ch : text) {
        lines.back() += ch;
        if (ch == ',' && itemsPerLine > 0 && ++commas == itemsPerLine) {
            lines.emplace_back();
            commas = 0;
        }
    }
    return lines;
}

// Zero or one line takes the fixed sizes. Above that each further line adds 16 to every height but
// Ident, which gains 8 and so stays near the middle: 3 lines give Band 85, Cell 53, Ident 26 and
// Memo 48.
AnnexRowHeights AnnexRowSize(int lines) {
    if (lines <= 1)
        return {73, 37, 18, 15};
    return {16 * lines + 37, 16 * lines + 5, (16 * lines + 4) / 2, 16 * lines};
}

namespace {

struct SideField {
    const char* Field;
    const char* Heading;
    int Width; // parts of the side's width
};

// The balance sheet's or the income statement's definition: both sides of each line.
class TwoSideDefinitionLayout : public DefinitionPrintLayout {
public:
    TwoSideDefinitionLayout(ui::Component* owner, const char* name, const char* heading,
                            const std::vector<SideField>& left, const std::vector<SideField>& right)
        : DefinitionPrintLayout(owner, name, "QRep", "BRow", "", report::Orientation::Landscape) {
        QRLabel1.SetCaption(heading);
        const int side = QRep.PrintableWidth() / 2;
        ColumnHeader.SetHeight(30);
        BRow.SetHeight(20);
        int x = 0;
        for (const auto* fields : {&left, &right}) {
            int parts = 0;
            for (const auto& f : *fields)
                parts += f.Width;
            int at = x;
            for (const auto& f : *fields) {
                // Shares become whole units, rounded down. On a side 500 wide the shares 4, 1, 1
                // and 3 give 222, 55, 55 and 166; the 2 left over stay blank at the side's right
                // edge.
                const int w = side * f.Width / parts;
                AddLabel(ColumnHeader, f.Heading, at, 2, w - 2, 26, true)
                    .SetAlignment(ui::TextAlignment::Left);
                auto& t = AddField(f.Field, at, 2, w - 4, 16);
                t.SetAutoStretch(true);
                at += w;
            }
            // Advances by the full half rather than by the rounded widths, so the right side
            // starts at the middle whatever the left one lost to rounding.
            x += side;
        }
        QRep.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
    }
};

// A failed read ends without a message from here, an empty table with one. The layout is a local
// object and lives until Preview returns.
void PrintTwoSides(const char* name, const char* heading, const std::vector<SideField>& left,
                   const std::vector<SideField>& right, const std::string& table) {
    auto layout = ui::MakeForm<TwoSideDefinitionLayout>(name, heading, left, right);
    layout->SetFirmName(DefinitionFirmName());
    if (!ReadDefinitionRows(table, layout->Table1))
        return;
    if (layout->Table1.IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    layout->QRep.Preview();
}

// The cash flow's definition: receipts in the upper half of a line, payments in the lower.
class TPrnOPPNastr_Frm : public DefinitionPrintLayout {
public:
    explicit TPrnOPPNastr_Frm(ui::Component* owner)
        : DefinitionPrintLayout(owner, "TPrnOPPNastr_Frm", "QRep", "BRow", "",
                                report::Orientation::Landscape) {
        QRLabel1.SetCaption("ПАРИЧЕН ПОТОК");
        const int width = QRep.PrintableWidth();
        // The two identifier columns take 80 each and the two year columns share what the text
        // leaves. A width of 1000 gives text 300 and cell 270, and 300 + 2 * 270 + 160 fills it
        // exactly.
        const int text = width * 30 / 100, cell = (width - text - 160) / 2;
        ColumnHeader.SetHeight(30);
        AddLabel(ColumnHeader, "Наименование на потоците", 0, 2, text, 26, true);
        AddLabel(ColumnHeader, "текуща година", text, 2, cell, 26, true);
        AddLabel(ColumnHeader, "предходна година", text + cell, 2, cell, 26, true);
        AddLabel(ColumnHeader, "идентификатор", text + 2 * cell, 2, 80, 26, true);
        AddLabel(ColumnHeader, "участ. в сума:", text + 2 * cell + 80, 2, 80, 26, true);
        AddField("IPotok", 0, 2, text - 4, 36);
        AddField("OId", text + 2 * cell + 2, 2, 76, 16);
        AddField("OInSum", text + 2 * cell + 82, 2, 76, 16);
        TP_IN = &AddMemo("TP_IN", text, 2, cell - 4, 37);
        PP_IN = &AddMemo("PP_IN", text + cell, 2, cell - 4, 37);
        TP_OUT = &AddMemo("TP_OUT", text, 61, cell - 4, 37);
        PP_OUT = &AddMemo("PP_OUT", text + cell, 61, cell - 4, 37);
        BRow.SetHeight(100);
        BRow.BeforePrint = [this](report::QRBand&, bool&) { BRowBeforePrint(); };
        QRep.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
    }

    // Set in the constructor from AddMemo; BRowBeforePrint uses them unchecked, so all four must
    // be assigned before a row prints.
    report::QRMemo* TP_IN;
    report::QRMemo* PP_IN;
    report::QRMemo* TP_OUT;
    report::QRMemo* PP_OUT;

    // The band and the memos are the same objects for every row, so both paths set every top and
    // height; otherwise a row would keep the geometry of the one before it.
    void BRowBeforePrint() {
        auto fill = [this](report::QRMemo* memo, const char* field) {
            // A table without this field prints an empty memo, which counts as one line.
            const data::Field* f = Table1.FindField(field);
            const auto lines =
                WrappedExpressionLines(f != nullptr ? f->AsString() : std::string(), 5);
            memo->SetLines(lines);
            return static_cast<int>(lines.size());
        };
        // fill sets the memo's text as well as counting its lines, so it has to run for both
        // years; the taller of the two decides the height of the half.
        const int in = std::max(fill(TP_IN, "TP_IN"), fill(PP_IN, "PP_IN"));
        const int outLines = std::max(fill(TP_OUT, "TP_OUT"), fill(PP_OUT, "PP_OUT"));
        // These sizes repeat the constructor's, so the two places have to change together.
        if (in == 1) {
            BRow.SetHeight(100);
            for (report::QRMemo* m : {TP_IN, PP_IN}) {
                m->SetTop(2);
                m->SetHeight(37);
            }
            for (report::QRMemo* m : {TP_OUT, PP_OUT}) {
                m->SetTop(61);
                m->SetHeight(37);
            }
            return;
        }
        // With 3 receipt and 2 payment lines the band is 120 high, the receipts run from 2 to 55
        // and the payments from 56 to 93.
        BRow.SetHeight(16 * (in + outLines) + 40);
        for (report::QRMemo* m : {TP_IN, PP_IN}) {
            m->SetTop(2);
            m->SetHeight(16 * in + 5);
        }
        for (report::QRMemo* m : {TP_OUT, PP_OUT}) {
            m->SetTop(2 + 16 * in + 5 + 1);
            m->SetHeight(16 * outLines + 5);
        }
    }
};

} // namespace

void PrintBalanceSheetTable(const std::string& TableName) {
    PrintTwoSides("TPrnBalansFrm", "БАЛАНСА",
                  {{"ARazd", "АКТИВ", 4},
                   {"AId", "идентификатор", 1},
                   {"AInSum", "участ. в сума:", 1},
                   {"AOtchSt", "Отчетна стойност", 3}},
                  {{"PRazd", "ПАСИВ", 4},
                   {"PId", "идентификатор", 1},
                   {"PInSum", "участ. в сума:", 1},
                   {"POtchSt", "Отчетна стойност", 3}},
                  TableName);
}

void PrintIncomeStatementTable(const std::string& TableName) {
    PrintTwoSides("TPrnOtchFrm", "Отчет за приходите и разходите",
                  {{"RIme", "Наименование на разходите", 4},
                   {"RId", "идентификатор", 1},
                   {"RInSum", "участ. в сума:", 1},
                   {"RTekG", "Текуща година", 3}},
                  {{"PIme", "Наименование на приходите", 4},
                   {"PId", "идентификатор", 1},
                   {"PInSum", "участ. в сума:", 1},
                   {"PTekG", "Текуща година", 3}},
                  TableName);
}

// Table1 has to be filled before the preview, because BRowBeforePrint reads each row's expressions
// from it.
void PrintCashFlowDefinition(const std::string& TableName) {
    auto layout = ui::MakeForm<TPrnOPPNastr_Frm>();
    layout->SetFirmName(DefinitionFirmName());
    if (!ReadDefinitionRows(TableName, layout->Table1))
        return;
    if (layout->Table1.IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    layout->QRep.Preview();
}

} // namespace ledger
