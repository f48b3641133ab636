// Automatic arrangement of a container's controls, worked out from the ui controls alone: docked
// controls by Align, the others in bands and columns cut from their designed bounds (Left/Top
// as hints of order), labels beside what follows them, a row of buttons at the bottom.
#pragma once
#include <string>
#include <vector>

namespace ui {
class Control;
}

namespace qtfe {

struct LayoutNode {
    enum class Kind {
        Control,   // one control
        Column,    // items top to bottom
        Row,       // items left to right
        LabelGrid, // rows whose first item is a label: the labels in one column; lines of
                   // check boxes between them span the grid
        ButtonRow  // the buttons at the bottom of the container
    };
    Kind kind = Kind::Column;
    ui::Control* control = nullptr; // Kind::Control
    std::vector<LayoutNode> items;
    bool expands = false; // holds a control that should take spare room (grids, memos, lists)
    // A button row's place across the container, from where the design put the buttons.
    enum class Place { Left, Center, Right };
    Place place = Place::Center;
};

struct ContainerPlan {
    // Docked controls in the order they stack from the edge inwards.
    std::vector<ui::Control*> top, bottom, left, right, client;
    // The controls without Align; an empty Column when there are none.
    LayoutNode body;
};

// The arrangement of the container's children. A tool bar keeps its children in one row;
// tab sheets, pages and controls placed nowhere (all bounds 0) follow registration order,
// each label paired with the control after it.
ContainerPlan PlanContainer(const ui::Control& container);

// Controls that take spare room: grids, memos, list boxes, page controls, stretched pictures,
// and containers that hold one.
bool Expands(const ui::Control& c);
// Controls that hold others and get a nested layout of their own.
bool IsContainer(const ui::Control& c);

// A text that changes exactly when the plan's arrangement changes (used to skip rebuilding the
// widgets' layout after a change of bounds that leaves it as it was).
std::string Signature(const ContainerPlan& plan);

} // namespace qtfe
