// The base of the VAT area's print layouts: the report form with its firm name, the product
// label white on black where the layout asks for it, the session's number masks put on before
// each run, and the placing of captions, dataset fields and expressions by name.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/TFormR_M.h"

namespace data {
class DataSet;
}

namespace vat {

class VatLayoutBase : public report::TFormR_M {
public:
    VatLayoutBase(ui::Component* owner, std::string name, bool portrait, bool inverseProductLabel);
    ~VatLayoutBase() override;

protected:
    report::QRLabel& Label(report::QRBand& band, const std::string& name,
                           const std::string& caption, int left, int top, int width,
                           int height = 16);
    // Amounts take the report's amount mask and print right-aligned.
    report::QRDBText& Field(report::QRBand& band, const std::string& name, data::DataSet& ds,
                            const std::string& field, int left, int top, int width, bool amount);
    report::QRExpr& Expr(report::QRBand& band, const std::string& name, const std::string& expr,
                         int left, int top, int width, bool amount);
    // The amount mask of the session ("0.00" when none is set).
    static std::string AmountMask();

private:
    std::vector<std::unique_ptr<report::QRPrintable>> parts_;
};

} // namespace vat
