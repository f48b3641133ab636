// The button "По пътен лист" of the sales invoice: which source its settings choose, and the
// small rules the line sources share.
#include "sales/InvoiceLineSources.h"

#include <string>

#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/TNewOtsFAFakt.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace sales {

double VatBasisPercent(const std::string& code) {
    std::string res;
    // A blank code is answered without a lookup, and a percent that cannot be parsed also gives 0,
    // so callers cannot tell these cases from a real zero rate.
    if (core::Trim(code).empty() ||
        !common::KartNoToName("DBKart", "DDSOsnovanie", "Prc", core::Trim(code), res, true))
        return 0;
    return core::ParseAmountDef(core::Trim(source::FieldOf(res, 0)), 0);
}

double PackedQuantity(const warehouse::packing_list_rows::ReelRow& row) {
    using Field = warehouse::packing_list_rows::ReelRow::Field;
    const double plain = source::Number(row.Kol1Text());
    // A shorter row has no dependable flag, so Kol1 is used before WeightStatFL is even read.
    if (!row.HasValue(Field::Empty20))
        return plain;
    bool alternative = false;
    try {
        alternative = common::SettingTextToBool(core::Trim(row.WeightStatFL()));
    } catch (const std::exception&) {
        // Flag text that cannot be read as a boolean counts as false: the reel falls back to Kol1
        // and the packing list goes on.
        alternative = false;
    }
    return alternative ? source::Number(row.WeightKolText()) : plain;
}

int LineKindOfSetting(const std::string& value) {
    const std::string v = core::Trim(value);
    static const std::pair<const char*, int> buttons[] = {
        {"btnMat", 200}, {"btnStok", 205}, {"btnGP", 210}, {"btnDMA", 215}};
    for (const auto& [name, kind] : buttons)
        if (core::SameText(v, name))
            return kind;
    // Only 1 to 99999 is accepted, which also keeps the cast to int lossless: "300" gives 300,
    // while "0", "-5" and "100000" give 0.
    if (const auto n = core::TryStrToInt64(v); n && *n > 0 && *n < 100000)
        return static_cast<int>(*n);
    return 0;
}

// Works back from the price with VAT. With masks of two decimals, price 1.20, quantity 10 and 20
// percent give gross 12, net 12 / 1.2 = 10, VAT 2, total 12 and unit price 10 / 10 = 1.
TransferAmounts TransferLineAmounts(double grossUnitPrice, double quantity, double vatPercent) {
    const std::string amountMask = source::SrcAmountMask();
    TransferAmounts a;
    // The line total is rounded before the tax is split off, so net and VAT are parts of the
    // rounded amount.
    const double gross = common::RoundUpByMask(amountMask, grossUnitPrice * quantity);
    const double net = gross / (vatPercent / 100 + 1);
    a.Suma = source::InMask(amountMask, net);
    // Uses the unrounded net, as the unit price does, so a rounding step is not carried into the
    // next figure.
    a.DDS = source::InMask(amountMask, gross - net);
    a.SumaDDS = source::InMask(amountMask, a.Suma + a.DDS);
    const double qty = common::RoundUpByMask(source::SrcQuantityMask(), quantity);
    // The test is on the rounded quantity: one small enough to round to 0 gets price 0 instead of
    // a division by zero.
    a.EdCena = qty == 0 ? 0 : source::InMask(source::SrcPriceMask(), net / qty);
    return a;
}

// "A12" gives quantity 1, "A12;3;x" gives 3, and "A12;" is refused because its quantity is empty.
// On false, code may already be overwritten, but quantity is untouched.
bool SplitImportLine(const std::string& line, std::string& code, double& quantity) {
    std::string qtyText = "1";
    if (line.find(';') == std::string::npos) {
        code = core::Trim(line);
    } else {
        const auto parts = core::Split(line, ';');
        code = core::Trim(parts[0]);
        qtyText = parts.size() > 1 ? core::Trim(parts[1]) : std::string();
    }
    if (code.empty())
        return false;
    // Text without a single digit is refused before parsing.
    if (qtyText.find_first_of("0123456789") == std::string::npos)
        return false;
    const double q = core::ParseAmount(qtyText);
    if (q == core::kNotANumber)
        return false;
    quantity = q;
    return true;
}

void TNewOtsFAFakt::BindLineSourceButtons() {
    // On the source bar, after the proforma and order buttons.
    PoPLST.SetVisible(true);
    ImportBtn.SetVisible(true);
    // The handlers capture this, so they must not fire once the form is destroyed.
    PoPLST.OnClick = [this](ui::Component&) { PoPLSTClick(); };
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
}

// The settings are tried in a fixed order, and the first that is on decides: waybill, then packing
// lists, then transfer.
void TNewOtsFAFakt::PoPLSTClick() {
    if (common::ReadBoolSetting(1, 390, 3912, 122)) {
        AddLinesFromWaybill(*this);
        return;
    }
    if (common::ReadBoolSetting(1, 703, 615, 100)) {
        AddLinesFromPackingLists(*this);
        return;
    }
    // The protocol prompt opens only when the setting is on. If it is cancelled, control falls
    // through to the customer check below.
    if (common::ReadBoolSetting(1, 703, 789, 4016) && AddLinesFromTransfer(*this))
        return;
    // The warning needs all three: 505 equal to "1", a non-empty 506 and no customer in the
    // header. Otherwise the click ends silently.
    if (core::Trim(common::GetNastr(1, 703, 789, 505)) == "1" &&
        !core::Trim(common::GetNastr(1, 703, 789, 506)).empty() && core::Trim(edID.Text()).empty())
        ui::ShowMessageDialog("Няма избран клиент!!!!", ui::mtWarning, source::kCaption,
                              {ui::mbOK});
}

} // namespace sales
