// The prints of the statement definitions: the balance sheet's and the income statement's
// definition tables, the cash flow's, and the settings of the annexes, each previewed with the
// firm's name ("Няма  данни" for a definition without lines). Each layout is freed when its
// preview closes.
#pragma once
#include <string>
#include <vector>

namespace ledger {

// Text with a blank inserted after every itemsPerLine-th "," (the commas of the inserted
// blanks' lines counted anew); lines is 1 plus the blanks inserted.
std::string WrapExpressionLines(const std::string& text, int itemsPerLine, int& lines);
// The same text as lines, one per group of itemsPerLine items.
std::vector<std::string> WrappedExpressionLines(const std::string& text, int itemsPerLine);

// The band heights of an annex settings line of L lines.
struct AnnexRowHeights {
    int Band, Cell, Ident, Memo;
};
AnnexRowHeights AnnexRowSize(int lines);

void PrintBalanceSheetTable(const std::string& TableName);
void PrintIncomeStatementTable(const std::string& TableName);
// The cash flow's definition (TPrnOPPNastr_Frm).
void PrintCashFlowDefinition(const std::string& TableName);

// The annex settings.
void PrintDaSettings(const std::string& TableName);
void PrintKapSettings(const std::string& TableName);
void PrintSKapSettings(const std::string& TableName);
void PrintCKSettings(const std::string& TableName);
void PrintLihSettings(const std::string& TableName);
// VidSp 6 the extraordinary items, 7 the financial results.
void PrintFrSettings(const std::string& TableName, int VidSp);
void PrintApSettings(const std::string& TableName);
void PrintWZPSettings(const std::string& TableName);

} // namespace ledger
