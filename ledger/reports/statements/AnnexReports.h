// The annexes of the annual statements (features 3/307/3071-3079): the rows built by the server
// from the kind's definition table and the kind's layout shown.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace ledger {

// The rows of Otcheti of annex Kind (1..9) over the table of the workstation's setting
// 4.307.(3070 + Kind)/1; Units 1 thousands of leva. False, with the error shown, when refused.
bool LoadAnnex(int Kind, int Year, int Month, int Language, const std::string& Branch, int Units,
               std::unique_ptr<data::MemTable>& Rows);
void PreviewAnnex(int Kind, int Year, int Month, int Language, const std::string& Branch,
                  int Units);
// The summary window's title of the kind; "" for no kind.
std::string AnnexTitle(int Kind);

} // namespace ledger
