// Steps the saves of the sales invoice, the proforma and the second invoice share: the stated
// amounts of the totals panel, the totals a save writes with the stated differences spread over
// the lines, the posting paths the rows carry and the record set built by a row builder.
#pragma once
#include <memory>
#include <string>

#include "documents/TFmCust_M.h"
#include "platform/core/Currency.h"
#include "sales/DocumentSend.h"

namespace data {
class MemTable;
}
namespace ui {
class Memo;
}

namespace sales {

// A stated amount of the totals panel as a fixed-point amount; 0 when it does not read.
core::Currency StatedAmount(const ui::Memo& memo);

struct SaveTotals {
    core::Currency Sum, DDS, SumDDS;
};

struct SaveTotalsOptions {
    std::string Mask;       // the amount mask of the spread and the shown totals
    bool SpreadVat = false; // the stated VAT's difference is spread over the lines as well
    bool RecalcVat = false; // without stated totals the VAT is summed again line by line
};

// The form's totals for the save. With stated totals (RazlikaFlag) the stated ones, the amount's
// difference spread over the lines' quantity, price and amount; with RecalcVat the VAT of the
// lines again, shown in the totals panel unless the totals are typed (YOSKFlag).
SaveTotals TotalsForSave(documents::TFmCust_M& f, data::MemTable& lines,
                         const SaveTotalsOptions& options);

// The cash side and the sale's path the form resolved, as the record builders take them.
template <class Input> void SetPostingPaths(const documents::TFmCust_M& f, Input& in) {
    in.Cash = f.fl501;
    in.CashPath = {f.GSmetka_501, f.GAn1_501, f.GAn2_501, f.GAn3_501, f.GAn4_501, f.GAn5_501};
    in.SalePath = {f.GSmetka, f.GAn1, f.GAn2, f.GAn3, f.GAn4, f.GAn5};
}

// The record set filled by a row builder whose result tells whether it built the rows and, for
// a line it refused, that line's message (PrepareDocumentRecords).
template <class Build>
bool BuildDocumentRecords(std::unique_ptr<data::MemTable>& records,
                          std::unique_ptr<data::MemoryStream>& stream, const Build& build) {
    return PrepareDocumentRecords(records, stream,
                                  [&build](data::MemTable& set, std::string& lineMessage) {
                                      const auto built = build(set);
                                      lineMessage = built.LineMessage;
                                      return built.Ok;
                                  });
}

} // namespace sales
