// The VAT layouts' common set-up and the placing of their printables.
#include "vat/VatLayoutBase.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"

namespace vat {

// Prepares the shared report form for the VAT layouts and creates their printables. The
// constructor fits the header to portrait paper, may chain a handler that resets the product
// label's colours, and installs one that applies the session's masks before printing. Label, Field
// and Expr then build printables on a given band, keep ownership in one shared list and return a
// reference for further adjustment.
VatLayoutBase::VatLayoutBase(ui::Component* owner, std::string name, bool portrait,
                             bool inverseProductLabel)
    : report::TFormR_M(owner, std::move(name)) {
    if (portrait) {
        R833.Page.PageOrientation = report::Orientation::Portrait;
        // The base placed its right-hand items for the landscape width.
        const int width = R833.PrintableWidth();
        // With a printable width of 700 the firm name is 346 wide, the path starts at 350 and is
        // 272 wide, so it ends at 622, just left of QRLabel3 at 626. Both path lines use the same
        // integer half, so the path ends at width - 78 for odd widths too.
        QRSysData2.SetLeft(width - 40);
        QRLabel3.SetLeft(width - 74);
        // The firm's name and the path share the narrower header half and half.
        F_Text.SetWidth(width / 2 - 4);
        PathL.SetLeft(width / 2);
        PathL.SetWidth(width - 78 - width / 2);
        QRL.SetWidth(width);
        QRLabel7.SetLeft(width - 200);
        QRSysData1.SetLeft(width - 125);
    }
    // The base form prints the product label white on black when it is created.
    if (!inverseProductLabel)
        OnCreate = [this, created = OnCreate](ui::Component& sender) {
            // The handler the base installed was captured before being replaced; it runs first, so
            // the colours set below override its own.
            if (created)
                created(sender);
            PelvaLogo.SetColor(ui::clDefault);
            PelvaLogo.FontRef().FontColor = ui::clBlack;
        };
    R833.BeforePrint = [this](report::Report&, bool&) {
        // The session is read when printing starts, not when the layout is built, so masks changed
        // in between still take effect.
        const common::ClientSession& cs = common::CurrentSession();
        const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                       cs.CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, cs.LongCodesInReports);
    };
}

VatLayoutBase::~VatLayoutBase() = default;

std::string VatLayoutBase::AmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

report::QRLabel& VatLayoutBase::Label(report::QRBand& band, const std::string& name,
                                      const std::string& caption, int left, int top, int width,
                                      int height) {
    auto l = std::make_unique<report::QRLabel>(this, name, &band);
    l->SetCaption(caption);
    l->SetBounds(left, top, width, height);
    // Captions taller than the default single line of 16 wrap; a height of 32 wraps, 16 does not.
    l->SetWordWrap(height > 16);
    report::QRLabel& ref = *l;
    // Moving the pointer into the list leaves the object where it is, so the reference stays valid
    // for as long as the layout lives.
    parts_.push_back(std::move(l));
    return ref;
}

report::QRDBText& VatLayoutBase::Field(report::QRBand& band, const std::string& name,
                                       data::DataSet& ds, const std::string& field, int left,
                                       int top, int width, bool amount) {
    auto f = std::make_unique<report::QRDBText>(this, name, &band);
    f->SetDataSet(&ds);
    f->SetDataField(field);
    f->SetBounds(left, top, width, 16);
    f->SetShrinkFloor(5);
    // Amounts get their mask here already, and carry the tag 999, where Expr gives its amounts
    // 777. Other fields keep their default alignment, mask and tag.
    if (amount) {
        f->SetAlignment(ui::TextAlignment::Right);
        f->SetMask(AmountMask());
        f->SetTag(999);
    }
    report::QRDBText& ref = *f;
    parts_.push_back(std::move(f));
    return ref;
}

report::QRExpr& VatLayoutBase::Expr(report::QRBand& band, const std::string& name,
                                    const std::string& expr, int left, int top, int width,
                                    bool amount) {
    auto e = std::make_unique<report::QRExpr>(this, name, &band);
    e->SetExpression(expr);
    e->SetBounds(left, top, width, 16);
    e->SetShrinkFloor(5);
    if (amount) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetMask(AmountMask());
        e->SetTag(777);
    }
    report::QRExpr& ref = *e;
    parts_.push_back(std::move(e));
    return ref;
}

} // namespace vat
