// The MDI area of the main window, painting the main form's desktop (background colour,
// picture, texts) behind the sub-windows. Internal to the Qt front end.
#pragma once
#include <functional>

class QMdiArea;
class QWidget;

namespace ui {
struct Desktop;
} // namespace ui

namespace qtfe {

// An MDI area that paints a desktop (the style's background until one is set); onResize runs
// whenever its client area (the viewport) changed size.
QMdiArea* CreateDesktopArea(QWidget* parent, std::function<void()> onResize);
// The desktop the area paints from now on; an area not made by CreateDesktopArea ignores it.
void SetDesktop(QMdiArea& area, const ui::Desktop& desktop);
// Drops the area's onResize (its window is going).
void DetachDesktopArea(QMdiArea& area);

} // namespace qtfe
