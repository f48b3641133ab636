// Masks by Tag and the code-column widening of printed report forms.
#include "platform/report/NumberMasks.h"

#include "platform/report/Printables.h"

namespace report {

namespace {

// Puts the given display masks on tagged components of a printed form and, on request, splits the
// room of a code and a name text between them. ApplyReportNumberMasks makes one pass over the
// owner's components and changes them in place; for a code text it calls FirstWithTag, which
// searches the same owner from the start and gives null when no printable has the tag.
QRPrintable* FirstWithTag(const ui::Component& owner, int tag) {
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (auto* p = dynamic_cast<QRPrintable*>(owner.Components(i)); p && p->Tag() == tag)
            return p;
    return nullptr;
}

} // namespace

void ApplyReportNumberMasks(ui::Component& owner, const core::DisplayMasks& masks,
                            bool longCodesInReports) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* c = owner.Components(i);
        auto* expr = dynamic_cast<QRExpr*>(c);
        auto* field = dynamic_cast<QRDBText*>(c);
        // The tag picks the mask and the cast guards the type: a Tag 7 component that is not an
        // expression has a null expr and stays unchanged.
        switch (c->Tag()) {
        case 7:
            if (expr)
                expr->SetMask(masks.PriceMask);
            break;
        case 9:
            if (field)
                field->SetMask(masks.PriceMask);
            break;
        case 77:
            if (expr)
                expr->SetMask(masks.QuantityMask);
            break;
        case 99:
            if (field)
                field->SetMask(masks.QuantityMask);
            break;
        case 777:
            if (expr)
                expr->SetMask(masks.AmountMask);
            break;
        case 999:
            if (field)
                field->SetMask(masks.AmountMask);
            break;
        case 7777:
            if (expr)
                expr->SetMask(masks.CurrencyAmountMask);
            break;
        case 9999:
            if (field)
                field->SetMask(masks.CurrencyAmountMask);
            break;
        case 77777:
            if (expr)
                expr->SetMask(masks.RateMask);
            break;
        case 99999:
            if (field)
                field->SetMask(masks.RateMask);
            break;
        case 33: {
            auto* code = dynamic_cast<QRCustomLabel*>(c);
            if (!longCodesInReports || !code)
                break;
            QRPrintable* name = FirstWithTag(owner, 44);
            if (!name)
                return;
            // Taken before either component moves. With the code at 10 and the name at 60, 150
            // wide, right is 210 and w is 100: the code ends at 110, the name starts at 115 and is
            // 95 wide, still ending at 210.
            const int right = name->Left() + name->Width();
            const int w = (right - code->Left()) / 2; // C++ division truncates towards zero
            code->SetWidth(w);
            name->SetLeft(code->Left() + w + 5);
            name->SetWidth(right - name->Left());
            break;
        }
        default:
            break;
        }
    }
}

} // namespace report
