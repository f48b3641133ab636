// Planning the arrangement of a container's controls: docking, then a recursive cut of the
// designed bounds into bands and columns, with a fallback to rows by Top for overlapping designs.
#include "platform/qt/LayoutPlan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/TreeView.h"

namespace qtfe {

namespace {

// Bounds may overlap this much and still be cut apart.
constexpr int kOverlap = 4;
// Controls whose tops differ at most this much share a row when the cut fails.
constexpr int kRowTolerance = 8;
// A band of labels at most this far above the next band captions the controls below it.
constexpr int kCaptionGap = 6;

struct Box {
    ui::Control* c;
    int l, t, r, b;
};

Box BoxOf(ui::Control* c) {
    return Box{c, c->Left(), c->Top(), c->Left() + std::max(c->Width(), 1),
               c->Top() + std::max(c->Height(), 1)};
}

bool Placed(const ui::Control& c) {
    return c.Left() != 0 || c.Top() != 0 || c.Width() != 0 || c.Height() != 0;
}

bool IsLabel(const LayoutNode& n) {
    return n.kind == LayoutNode::Kind::Control && dynamic_cast<ui::Label*>(n.control);
}

// Push buttons and speed buttons alike: a window's bottom row often mixes them.
bool IsButton(const ui::Control* c) {
    return dynamic_cast<const ui::Button*>(c) != nullptr ||
           dynamic_cast<const ui::SpeedButton*>(c) != nullptr;
}

LayoutNode Leaf(ui::Control* c) {
    LayoutNode n;
    n.kind = LayoutNode::Kind::Control;
    n.control = c;
    n.expands = Expands(*c);
    return n;
}

LayoutNode Group(LayoutNode::Kind kind, std::vector<LayoutNode> items) {
    if (items.size() == 1 && kind != LayoutNode::Kind::ButtonRow)
        return std::move(items.front());
    LayoutNode n;
    n.kind = kind;
    n.items = std::move(items);
    n.expands =
        std::any_of(n.items.begin(), n.items.end(), [](const LayoutNode& i) { return i.expands; });
    return n;
}

// Splits boxes into groups separated by gaps along one axis (bands when vertical).
std::vector<std::vector<Box>> Split(std::vector<Box> boxes, bool vertical) {
    auto start = [vertical](const Box& b) { return vertical ? b.t : b.l; };
    auto end = [vertical](const Box& b) { return vertical ? b.b : b.r; };
    auto cross = [vertical](const Box& b) { return vertical ? b.l : b.t; };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
        return start(a) != start(b) ? start(a) < start(b) : cross(a) < cross(b);
    });
    std::vector<std::vector<Box>> groups;
    int groupEnd = 0;
    for (const Box& b : boxes) {
        if (groups.empty() || start(b) >= groupEnd - kOverlap) {
            groups.push_back({b});
            groupEnd = end(b);
        } else {
            groups.back().push_back(b);
            groupEnd = std::max(groupEnd, end(b));
        }
    }
    return groups;
}

// Rows by Top for designs that cannot be cut (overlapping controls).
LayoutNode RowsByTop(std::vector<Box> boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.t != b.t ? a.t < b.t : a.l < b.l; });
    std::vector<std::vector<Box>> rows;
    for (const Box& b : boxes) {
        if (rows.empty() || b.t - rows.back().front().t > kRowTolerance)
            rows.push_back({b});
        else
            rows.back().push_back(b);
    }
    std::vector<LayoutNode> column;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Box& a, const Box& b) { return a.l < b.l; });
        std::vector<LayoutNode> items;
        for (const Box& b : row)
            items.push_back(Leaf(b.c));
        column.push_back(Group(LayoutNode::Kind::Row, std::move(items)));
    }
    return Group(LayoutNode::Kind::Column, std::move(column));
}

LayoutNode Cut(const std::vector<Box>& boxes);

bool OnlyLabels(const std::vector<Box>& band) {
    return std::all_of(band.begin(), band.end(),
                       [](const Box& b) { return dynamic_cast<ui::Label*>(b.c) != nullptr; });
}

// A band of labels over a band of controls, cut into columns of a label over its controls;
// false when the two do not fall apart into columns.
bool CutCaptionedBand(const std::vector<Box>& labels, const std::vector<Box>& below,
                      std::vector<LayoutNode>& out) {
    // Buttons carry their own captions: labels just over a row of them are not theirs.
    if (std::all_of(below.begin(), below.end(), [](const Box& b) { return IsButton(b.c); }))
        return false;
    int labelsEnd = 0, belowStart = below.front().t;
    for (const Box& b : labels)
        labelsEnd = std::max(labelsEnd, b.b);
    for (const Box& b : below)
        belowStart = std::min(belowStart, b.t);
    if (belowStart - labelsEnd > kCaptionGap)
        return false;
    std::vector<Box> both = labels;
    both.insert(both.end(), below.begin(), below.end());
    auto columns = Split(both, false);
    if (columns.size() < 2)
        return false;
    std::vector<LayoutNode> items;
    for (auto& col : columns)
        items.push_back(Cut(col));
    out.push_back(Group(LayoutNode::Kind::Row, std::move(items)));
    return true;
}

// Whether two columns fall into bands at the same heights: rows of a label, its field and what
// follows, cut apart only because a taller control beside them spans several of those rows.
bool SameBands(const std::vector<Box>& a, const std::vector<Box>& b) {
    const auto x = Split(a, true), y = Split(b, true);
    if (x.size() < 2 || x.size() != y.size())
        return false;
    auto top = [](const std::vector<Box>& band) {
        int t = band.front().t;
        for (const Box& box : band)
            t = std::min(t, box.t);
        return t;
    };
    auto bottom = [](const std::vector<Box>& band) {
        int e = band.front().b;
        for (const Box& box : band)
            e = std::max(e, box.b);
        return e;
    };
    for (size_t i = 0; i < x.size(); ++i)
        if (top(x[i]) >= bottom(y[i]) - kOverlap || top(y[i]) >= bottom(x[i]) - kOverlap)
            return false;
    return true;
}

// Neighbouring columns of the same bands joined into one, so that each band becomes a row of
// its own (a caption beside its field) instead of a column of captions beside a column of
// fields that Qt sizes apart.
std::vector<std::vector<Box>> JoinAlignedColumns(std::vector<std::vector<Box>> columns) {
    std::vector<std::vector<Box>> out;
    for (auto& col : columns) {
        if (!out.empty() && SameBands(out.back(), col)) {
            std::vector<Box> joined = out.back();
            joined.insert(joined.end(), col.begin(), col.end());
            // Joined bands that run into each other would not cut apart again.
            if (Split(joined, true).size() == Split(col, true).size()) {
                out.back() = std::move(joined);
                continue;
            }
        }
        out.push_back(std::move(col));
    }
    return out;
}

LayoutNode Cut(const std::vector<Box>& boxes) {
    if (boxes.size() == 1)
        return Leaf(boxes.front().c);
    auto bands = Split(boxes, true);
    if (bands.size() > 1) {
        std::vector<LayoutNode> items;
        for (size_t i = 0; i < bands.size(); ++i) {
            if (i + 1 < bands.size() && OnlyLabels(bands[i]) &&
                CutCaptionedBand(bands[i], bands[i + 1], items)) {
                ++i;
                continue;
            }
            items.push_back(Cut(bands[i]));
        }
        return Group(LayoutNode::Kind::Column, std::move(items));
    }
    auto columns = Split(boxes, false);
    if (columns.size() > 1) {
        std::vector<LayoutNode> items;
        for (auto& col : JoinAlignedColumns(std::move(columns)))
            items.push_back(Cut(col));
        return Group(LayoutNode::Kind::Row, std::move(items));
    }
    return RowsByTop(boxes);
}

bool IsLabelledRow(const LayoutNode& n) {
    return n.kind == LayoutNode::Kind::Row && n.items.size() >= 2 && IsLabel(n.items.front());
}

// A check box, or a row of nothing but check boxes: a line that a column's captions run past.
bool IsCheckLine(const LayoutNode& n) {
    if (n.kind == LayoutNode::Kind::Control)
        return dynamic_cast<ui::CheckBox*>(n.control) != nullptr;
    return n.kind == LayoutNode::Kind::Row &&
           std::all_of(n.items.begin(), n.items.end(), [](const LayoutNode& i) {
               return i.kind == LayoutNode::Kind::Control &&
                      dynamic_cast<ui::CheckBox*>(i.control) != nullptr;
           });
}

// Where the label grid that starts with the labelled row at `from` ends: past its labelled rows
// and the check lines between them (a column's captions share one edge however many check boxes
// stand between them), at the last labelled row; `rows` counts the labelled rows.
size_t LabelGridEnd(const std::vector<LayoutNode>& items, size_t from, size_t& rows) {
    size_t end = from, j = from;
    rows = 0;
    while (j < items.size() && (IsLabelledRow(items[j]) || IsCheckLine(items[j]))) {
        if (IsLabelledRow(items[j])) {
            ++rows;
            end = j + 1;
        }
        ++j;
    }
    return end;
}

// Flattens nested columns and gathers the labelled rows of a column, with the check lines
// between them, into label grids, at every level.
void Tidy(LayoutNode& n) {
    for (LayoutNode& i : n.items)
        Tidy(i);
    if (n.kind != LayoutNode::Kind::Column)
        return;
    std::vector<LayoutNode> flat;
    for (LayoutNode& i : n.items) {
        if (i.kind == LayoutNode::Kind::Column)
            for (LayoutNode& j : i.items)
                flat.push_back(std::move(j));
        else
            flat.push_back(std::move(i));
    }
    std::vector<LayoutNode> out;
    for (size_t i = 0; i < flat.size();) {
        size_t rows = 0;
        const size_t j = IsLabelledRow(flat[i]) ? LabelGridEnd(flat, i, rows) : i;
        if (rows >= 2) {
            LayoutNode grid;
            grid.kind = LayoutNode::Kind::LabelGrid;
            for (size_t k = i; k < j; ++k) {
                grid.expands = grid.expands || flat[k].expands;
                grid.items.push_back(std::move(flat[k]));
            }
            out.push_back(std::move(grid));
            i = j;
        } else {
            out.push_back(std::move(flat[i]));
            ++i;
        }
    }
    n.items = std::move(out);
}

// The buttons of a node when it holds nothing but buttons (a button or a row of them).
bool OnlyButtons(const LayoutNode& n, std::vector<ui::Control*>& out) {
    if (n.kind == LayoutNode::Kind::Control) {
        if (!IsButton(n.control))
            return false;
        out.push_back(n.control);
        return true;
    }
    if (n.kind != LayoutNode::Kind::Row)
        return false;
    for (const LayoutNode& i : n.items)
        if (!OnlyButtons(i, out))
            return false;
    return true;
}

void AppendPlain(std::vector<LayoutNode>& column, std::vector<ui::Control*> controls) {
    for (size_t i = 0; i < controls.size();) {
        ui::Control* c = controls[i];
        ui::Control* next = i + 1 < controls.size() ? controls[i + 1] : nullptr;
        if (dynamic_cast<ui::Label*>(c) && next && !dynamic_cast<ui::Label*>(next) &&
            !IsButton(next)) {
            column.push_back(Group(LayoutNode::Kind::Row, {Leaf(c), Leaf(next)}));
            i += 2;
        } else {
            column.push_back(Leaf(c));
            ++i;
        }
    }
}

void Describe(const LayoutNode& n, std::string& out) {
    static const char kKinds[] = "KCRGB";
    out += kKinds[static_cast<int>(n.kind)];
    if (n.control) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%p", static_cast<void*>(n.control));
        out += buf;
    }
    out += '(';
    for (const LayoutNode& i : n.items)
        Describe(i, out);
    out += ')';
}

void Describe(const std::vector<ui::Control*>& list, std::string& out) {
    char buf[32];
    for (ui::Control* c : list) {
        std::snprintf(buf, sizeof buf, "%p,", static_cast<void*>(c));
        out += buf;
    }
    out += '|';
}

// Where a row of buttons goes: centred when the design leaves about as much room on both
// sides, otherwise towards the nearer edge; a form's buttons placed nowhere are centred, a
// panel's go left.
// A docked control without a width of its own spans its parent.
int DesignedWidth(const ui::Control& c) {
    if (c.Width() > 0 || !c.Parent())
        return c.Width();
    ui::Align a = c.GetAlign();
    if (a == ui::Align::Top || a == ui::Align::Bottom || a == ui::Align::Client)
        return DesignedWidth(*c.Parent());
    return c.Width();
}

LayoutNode::Place ButtonPlace(const ui::Control& container, const std::vector<ui::Control*>& row) {
    int left = -1, right = -1;
    for (ui::Control* b : row)
        if (Placed(*b)) {
            left = left < 0 ? b->Left() : std::min(left, b->Left());
            right = std::max(right, b->Left() + b->Width());
        }
    int width = DesignedWidth(container);
    if (left < 0 || width <= 0)
        return dynamic_cast<const ui::Form*>(&container) ? LayoutNode::Place::Center
                                                         : LayoutNode::Place::Left;
    int before = left;
    int after = width - right;
    if (std::abs(before - after) <= std::max(24, width / 10))
        return LayoutNode::Place::Center;
    return before > after ? LayoutNode::Place::Right : LayoutNode::Place::Left;
}

bool Overlap(const Box& a, const Box& b) {
    return a.l < b.r - kOverlap && b.l < a.r - kOverlap && a.t < b.b - kOverlap &&
           b.t < a.b - kOverlap;
}

// A hidden control whose bounds lie over shown ones (a panel kept at the origin until it is
// needed) has no place among them: cut with them it would tear rows apart, a field from its
// caption. It goes after the placed controls instead.
void SetAsideHiddenOverlaps(std::vector<Box>& placed, std::vector<ui::Control*>& unplaced) {
    std::vector<Box> kept, aside;
    for (const Box& b : placed) {
        const bool over =
            !b.c->Visible() && std::any_of(placed.begin(), placed.end(), [&](const Box& o) {
                return o.c != b.c && o.c->Visible() && Overlap(b, o);
            });
        (over ? aside : kept).push_back(b);
    }
    placed = std::move(kept);
    for (const Box& b : aside)
        unplaced.push_back(b.c);
}

} // namespace

bool IsContainer(const ui::Control& c) {
    return dynamic_cast<const ui::Form*>(&c) || dynamic_cast<const ui::Panel*>(&c) ||
           dynamic_cast<const ui::GroupBox*>(&c) || dynamic_cast<const ui::TabSheet*>(&c) ||
           dynamic_cast<const ui::ToolBar*>(&c);
}

bool Expands(const ui::Control& c) {
    if (dynamic_cast<const ui::DBGrid*>(&c) || dynamic_cast<const ui::StringGrid*>(&c) ||
        dynamic_cast<const ui::Memo*>(&c) || dynamic_cast<const ui::ListBox*>(&c) ||
        dynamic_cast<const ui::TreeView*>(&c) || dynamic_cast<const ui::PageControl*>(&c))
        return true;
    if (auto* image = dynamic_cast<const ui::Image*>(&c))
        return image->Stretch();
    if (IsContainer(c) && !dynamic_cast<const ui::ToolBar*>(&c))
        for (const ui::Control* child : c.Controls())
            if (Expands(*child))
                return true;
    return false;
}

ContainerPlan PlanContainer(const ui::Control& container) {
    ContainerPlan plan;
    plan.body.kind = LayoutNode::Kind::Column;
    const auto& children = container.Controls();

    if (dynamic_cast<const ui::ToolBar*>(&container)) {
        std::vector<ui::Control*> sorted(children.begin(), children.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](ui::Control* a, ui::Control* b) { return a->Left() < b->Left(); });
        if (!sorted.empty()) {
            LayoutNode row;
            row.kind = LayoutNode::Kind::Row;
            for (ui::Control* c : sorted)
                row.items.push_back(Leaf(c));
            plan.body.items.push_back(std::move(row));
        }
        return plan;
    }

    std::vector<Box> placed;
    std::vector<ui::Control*> unplaced;
    for (ui::Control* c : children) {
        switch (c->GetAlign()) {
        case ui::Align::Top:
            plan.top.push_back(c);
            break;
        case ui::Align::Bottom:
            plan.bottom.push_back(c);
            break;
        case ui::Align::Left:
            plan.left.push_back(c);
            break;
        case ui::Align::Right:
            plan.right.push_back(c);
            break;
        case ui::Align::Client:
            plan.client.push_back(c);
            break;
        case ui::Align::None:
            if (Placed(*c))
                placed.push_back(BoxOf(c));
            else
                unplaced.push_back(c);
            break;
        }
    }
    SetAsideHiddenOverlaps(placed, unplaced);
    auto byTop = [](ui::Control* a, ui::Control* b) { return a->Top() < b->Top(); };
    auto byLeft = [](ui::Control* a, ui::Control* b) { return a->Left() < b->Left(); };
    std::stable_sort(plan.top.begin(), plan.top.end(), byTop);
    std::stable_sort(plan.bottom.begin(), plan.bottom.end(), byTop);
    std::stable_sort(plan.left.begin(), plan.left.end(), byLeft);
    std::stable_sort(plan.right.begin(), plan.right.end(), byLeft);

    std::vector<LayoutNode> column;
    std::vector<ui::Control*> buttons;
    if (!placed.empty()) {
        LayoutNode cut = Cut(placed);
        if (cut.kind == LayoutNode::Kind::Column)
            column = std::move(cut.items);
        else
            column.push_back(std::move(cut));
        // A last band of nothing but buttons becomes the button row.
        std::vector<ui::Control*> last;
        if (!column.empty() && OnlyButtons(column.back(), last)) {
            column.pop_back();
            buttons = std::move(last);
        }
    }
    std::vector<ui::Control*> trailing;
    while (!unplaced.empty() && IsButton(unplaced.back())) {
        trailing.insert(trailing.begin(), unplaced.back());
        unplaced.pop_back();
    }
    AppendPlain(column, std::move(unplaced));
    std::stable_sort(buttons.begin(), buttons.end(), byLeft);
    buttons.insert(buttons.end(), trailing.begin(), trailing.end());

    plan.body.items = std::move(column);
    if (!buttons.empty()) {
        LayoutNode row;
        row.kind = LayoutNode::Kind::ButtonRow;
        row.place = ButtonPlace(container, buttons);
        for (ui::Control* b : buttons)
            row.items.push_back(Leaf(b));
        plan.body.items.push_back(std::move(row));
    }
    Tidy(plan.body);
    plan.body.expands = std::any_of(plan.body.items.begin(), plan.body.items.end(),
                                    [](const LayoutNode& i) { return i.expands; });
    return plan;
}

std::string Signature(const ContainerPlan& plan) {
    std::string out;
    Describe(plan.top, out);
    Describe(plan.bottom, out);
    Describe(plan.left, out);
    Describe(plan.right, out);
    Describe(plan.client, out);
    Describe(plan.body, out);
    return out;
}

} // namespace qtfe
