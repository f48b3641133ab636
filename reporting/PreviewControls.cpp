// The page view and the up-down buttons of the preview window.
#include "reporting/PreviewControls.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace reporting {

int TQRPreview::HorzRange() const {
    return std::max(0, model_.PagePixelWidth() - Width());
}

int TQRPreview::VertRange() const {
    return std::max(0, model_.PagePixelHeight() - Height());
}

void TQRPreview::SetHorzPosition(int p) {
    p = std::clamp(p, 0, HorzRange());
    if (p == horz_)
        return;
    horz_ = p;
    Refresh();
}

void TQRPreview::SetVertPosition(int p) {
    p = std::clamp(p, 0, VertRange());
    if (p == vert_)
        return;
    vert_ = p;
    Refresh();
}

void TQRPreview::ScrollByWheel(int delta, ui::ShiftState shift) {
    constexpr int kNotch = 120, kStep = 90;
    const int by = -delta * kStep / kNotch;
    if ((shift & ui::ssShift) != 0)
        SetHorzPosition(horz_ + by);
    else
        SetVertPosition(vert_ + by);
}

void TQRPreview::Refresh() {
    horz_ = std::clamp(horz_, 0, HorzRange());
    vert_ = std::clamp(vert_, 0, VertRange());
    if (model_.PageCount() == 0) {
        Clear();
        return;
    }
    try {
        LoadFromBytes(
            model_.RenderCurrentView(horz_, vert_, std::max(Width(), 1), std::max(Height(), 1)));
        renderError_.clear();
    } catch (const std::exception& e) {
        renderError_ = e.what();
        Clear();
    }
}

void TQRPreview::MouseDown(int button, ui::ShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(*this, button, shift, x, y);
}

void TQRPreview::MouseMove(ui::ShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(*this, shift, x, y);
}

void TQRPreview::MouseUp(int button, ui::ShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(*this, button, shift, x, y);
}

void TUpDown::SetPosition(int p) {
    position_ = std::clamp(p, Min, std::max(Min, Max));
    if (associate_)
        associate_->SetText(std::to_string(position_));
}

void TUpDown::UserClick(bool up) {
    if (associate_)
        if (const auto n = core::TryStrToInt(core::Trim(associate_->Text())))
            position_ = std::clamp(*n, Min, std::max(Min, Max));
    SetPosition(position_ + (up ? Increment : -Increment));
    if (OnClick)
        OnClick(*this);
}

} // namespace reporting
