// The row layout of the statement set-up prints (income statement and balance sheet, two sides
// a row): account-expression lists broken into lines of six items and the row's cell heights.
#pragma once
#include <string>
#include <string_view>

namespace printing {

// The list with one blank after every sixth comma, and its line count.
struct SpacedAccountList {
    std::string Text;
    int Lines = 1;
};
SpacedAccountList SpaceAccountList(std::string_view list);

// Heights and tops of one row's cells, in the layout's pixels.
struct StatementRowLayout {
    std::string Left, Right; // the spaced lists for the memos
    int Lines = 1;
    int RowHeight = 73;   // BRow
    int FrameHeight = 37; // Lsh, RSh
    int IdentTop = 28;    // LIdent (RIdent keeps its own top)
    int IdentHeight = 18; // LIdent, RIdent
    int SumTop = 47;      // LSum, RSum
    int SumHeight = 18;   // LSum, RSum
    int SumTextTop = 48;  // LSumTxt, RSumTxt
    int MemoHeight = 15;  // QRMemo1, QRMemo2
};
StatementRowLayout LayOutStatementRow(std::string_view left, std::string_view right);

} // namespace printing

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The set-up of one statement side by side; the caller fills Table1 (one row per statement
// line), sets the Firm and Frm captions and previews.
class StatementSetupPrint : public ui::Form {
public:
    // Field names of the left and the right side: name, identifier, in sum, expressions.
    struct Side {
        const char *Name, *Id, *InSum, *Exprs;
    };
    StatementSetupPrint(ui::Component* owner, std::string name, std::string layoutClass,
                        const char* title, Side left, Side right);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::MemTable Table1;
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel Firm{this, "Firm", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel Frm{this, "Frm", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand BRow{this, "BRow", &QRep, report::BandType::Detail};
    report::QRShape Lsh{this, "Lsh", &BRow};
    report::QRShape RSh{this, "RSh", &BRow};
    report::QRDBText LName{this, "LName", &BRow};
    report::QRDBText RName{this, "RName", &BRow};
    report::QRShape LIdent{this, "LIdent", &BRow};
    report::QRShape RIdent{this, "RIdent", &BRow};
    report::QRDBText LIdnTxt{this, "LIdnTxt", &BRow};
    report::QRDBText RIdnTxt{this, "RIdnTxt", &BRow};
    report::QRShape LSum{this, "LSum", &BRow};
    report::QRShape RSum{this, "RSum", &BRow};
    report::QRDBText LSumTxt{this, "LSumTxt", &BRow};
    report::QRDBText RSumTxt{this, "RSumTxt", &BRow};
    report::QRMemo QRMemo1{this, "QRMemo1", &BRow};
    report::QRMemo QRMemo2{this, "QRMemo2", &BRow};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PageFooter};

private:
    std::string layoutClass_;
    Side left_, right_;
};

// The income statement's set-up (OtchF): expenses left, incomes right.
class TPrnOtchFrm : public StatementSetupPrint {
public:
    explicit TPrnOtchFrm(ui::Component* owner);
};

// The balance sheet's set-up (BalansF): assets left, liabilities right.
class TPrnBalansFrm : public StatementSetupPrint {
public:
    explicit TPrnBalansFrm(ui::Component* owner);
};

} // namespace printing
