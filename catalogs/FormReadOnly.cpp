// The read-only switch of a form's data controls.
#include "catalogs/FormReadOnly.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace catalogs {

namespace {

// Walks the components a form owns and sets the state of its controls by their Tag. SwitchAll
// hands each component to Switch and descends into those that are not forms, and Switch calls
// SetLook for edits, memos and combo boxes. Nothing is remembered between calls, so a call with
// the other flag sets the opposite state.
constexpr ui::Color clActiveCaption = 0x80000002;
constexpr ui::Color clWindowText = 0x80000008;

void SetLook(ui::Control& c, bool readOnly) {
    ui::Font f = c.GetFont();
    f.FontColor = readOnly ? clWindowText : clActiveCaption;
    c.SetFont(f);
    c.SetColor(readOnly ? ui::clBtnFace : ui::clWindow);
}

void Switch(ui::Component& comp, bool readOnly) {
    auto* c = dynamic_cast<ui::Control*>(&comp);
    if (c == nullptr)
        return;
    switch (comp.Tag()) {
    case 100:
        // The Tag alone does not decide: a control of another type with Tag 100 is left as it is.
        if (auto* e = dynamic_cast<ui::Edit*>(c)) {
            e->SetReadOnly(readOnly);
            SetLook(*e, readOnly);
        }
        break;
    case 111:
        if (auto* m = dynamic_cast<ui::Memo*>(c)) {
            m->SetReadOnly(readOnly);
            SetLook(*m, readOnly);
        }
        break;
    case 200:
    case 220:
    case 250:
        if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
            cb->SetEnabled(!readOnly);
            SetLook(*cb, readOnly);
        }
        break;
    case 300:
    case 400:
    case 500:
    case 1000:
        c->SetEnabled(!readOnly);
        break;
    default:
        break;
    }
}

void SwitchAll(ui::Component& owner, bool readOnly) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* c = owner.Components(i);
        // An owned form is switched as a component itself, but what it owns is not visited.
        Switch(*c, readOnly);
        // Frames and panels that own controls of their own.
        if (dynamic_cast<ui::Form*>(c) == nullptr)
            SwitchAll(*c, readOnly);
    }
}

} // namespace

void SetFormReadOnlyByTag(ui::Form& form, bool readOnly) {
    SwitchAll(form, readOnly);
}

} // namespace catalogs
