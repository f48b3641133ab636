// The controls of the preview window that the platform's set has not: the page view, which
// shows the part of the current page its scroll positions point at and takes the mouse for
// dragging, and the up-down buttons tied to an edit.
#pragma once
#include <functional>

#include "platform/report/PreviewModel.h"
#include "platform/ui/Controls.h"

namespace reporting {

constexpr int mbLeft = 0;
constexpr int mbRight = 1;
constexpr int mbMiddle = 2;

using MouseEvent =
    std::function<void(ui::Component& sender, int button, ui::ShiftState shift, int x, int y)>;
using MouseMoveEvent =
    std::function<void(ui::Component& sender, ui::ShiftState shift, int x, int y)>;

class TQRPreview : public ui::Image {
public:
    using ui::Image::Image;

    // The pages shown, the page and the zoom (the report engine's printer object).
    report::PreviewModel& Model() { return model_; }
    const report::PreviewModel& Model() const { return model_; }

    // Scroll positions over the page's picture, 0..range; the range is what the picture exceeds
    // the view (the control's size) by.
    int HorzPosition() const { return horz_; }
    int VertPosition() const { return vert_; }
    int HorzRange() const;
    int VertRange() const;
    void SetHorzPosition(int p);
    void SetVertPosition(int p);

    // The wheel over the page: down the page by a notch's step (across with Shift).
    void ScrollByWheel(int delta, ui::ShiftState shift);
    // Draws the part of the current page in view again (after a change of page or zoom).
    void Refresh();
    // The last failure to draw ("" when the picture is current).
    const std::string& RenderError() const { return renderError_; }

    // The program's cursor number shown over the page (333 normal, 334 dragging).
    int CursorId = 0;
    bool MouseCaptured = false;

    // The mouse over the view, as the front end reports it (OnMouseDown, OnMouseMove,
    // OnMouseUp).
    void MouseDown(int button, ui::ShiftState shift, int x, int y);
    void MouseMove(ui::ShiftState shift, int x, int y);
    void MouseUp(int button, ui::ShiftState shift, int x, int y);

private:
    report::PreviewModel model_;
    int horz_ = 0;
    int vert_ = 0;
    std::string renderError_;
};

// Up-down buttons: Position between Min and Max, moved by Increment; the associated edit shows
// it. A click (UserClick) takes the edit's number first, as the platform does, and fires OnClick.
class TUpDown : public ui::Control {
public:
    using ui::Control::Control;

    int Min = 0;
    int Max = 100;
    int Increment = 1;
    int Position() const { return position_; }
    // Clipped to Min..Max; the associated edit shows it.
    void SetPosition(int p);
    ui::Edit* Associate() const { return associate_; }
    void SetAssociate(ui::Edit* e) { associate_ = e; }

    void UserClick(bool up);

private:
    int position_ = 0;
    ui::Edit* associate_ = nullptr;
};

} // namespace reporting
