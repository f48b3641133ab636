// What the production report layouts build the same way: the A4 page, labels, the page header
// with the firm and the page number, the page footer, the session's number masks.
#pragma once
#include <string>

#include "platform/data/DataSet.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

inline constexpr int kLayoutRow = 18;

// A4 in millimetres with 10 mm margins over rows.
void SetA4Layout(report::Report& rep, data::DataSet& rows);
report::QRLabel* AddLayoutLabel(ui::Form& form, const std::string& name, report::QRBand& band,
                                const std::string& caption, int left, int top, int width);
// F_Text (the firm), the report's code and title under headName, pageCap and the page number.
report::QRLabel* AddLayoutPageHeader(ui::Form& form, report::Report& rep,
                                     const std::string& headName, const std::string& head,
                                     const std::string& pageCap = "Стр.");
// The product label, "Печат" and the print date and time; the firm captions and the product
// labels of the whole report set.
void AddLayoutPageFooter(ui::Form& form, report::Report& rep);
// The session's number masks by component tag.
void ApplySessionMasks(ui::Form& form);

} // namespace production
