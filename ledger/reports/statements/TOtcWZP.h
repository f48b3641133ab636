// TOtcWZP: the annex of receivables, payables and provisions (element 7.3): three sections of
// the rows of Otcheti (P16 9, 10 and 11) printed as one composite report in the order А, Б, В.
#pragma once
#include <memory>
#include <string>

#include "ledger/reports/statements/AnnexLayout.h"
#include "platform/report/CompositeReport.h"

namespace ledger {

class TOtcWZP : public ui::Form {
public:
    explicit TOtcWZP(ui::Component* owner);

    std::unique_ptr<AnnexLayout> SectionA, SectionB, SectionC;
    report::QRCompositeReport QRCompositeReport1{this, "QRCompositeReport1"};
    std::string PreviewCaption;

    // Splits the rows by P16 into the three sections; inThousands shows "(хил. лв.)".
    void SetRows(data::DataSet& rows, bool inThousands);
    void ShowPreview();
};

} // namespace ledger
