// Menu bars and pop-up menus built from ui menus.
#include "platform/qt/MenuView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtText.h"
#include "platform/qt/ViewHost.h"
#include "platform/ui/Menus.h"

namespace qtfe {

// Builds Qt menus from a ui menu and keeps them in step with it. FillBar and BuildPopup both drop
// the previous build and let AddItems recurse through the items, recording each one's action in
// actions_. ItemChanged uses that map to refresh an action in place, or sets rebuild_ when the
// structure must change. A triggered action goes back to its item through the bridge.
MenuView::MenuView(ViewHost& bridge) : bridge_(bridge) {}

MenuView::~MenuView() {
    Clear();
}

void MenuView::Clear() {
    actions_.clear();
    // Later: an action of the old menu may be the one being triggered now.
    if (context_)
        context_->deleteLater();
    context_ = nullptr;
    // Submenus are children of the owner widget, not of the menu above them, so each is deleted by
    // itself.
    for (QMenu* m : menus_)
        m->deleteLater();
    menus_.clear();
    root_ = nullptr;
    rebuild_ = false;
}

void MenuView::ApplyItem(QAction& action, const ui::MenuItem& item) {
    QString text = ToQ(item.Caption());
    if (item.GetShortCut() != 0)
        text += QLatin1Char('\t') + ToQ(ui::ShortCutToText(item.GetShortCut()));
    action.setText(text);
    // Once checkable, an action stays so, which lets a later uncheck clear its mark.
    if (item.Checked() || action.isCheckable()) {
        action.setCheckable(true);
        action.setChecked(item.Checked());
    }
    action.setEnabled(item.Enabled());
    action.setVisible(item.Visible());
    action.setToolTip(ToQ(item.Hint()));
}

// Top-level items go to either menu or bar; nested levels always pass a null bar.
void MenuView::AddItems(QMenu* menu, QMenuBar* bar, ui::MenuItem& parent, QWidget* owner) {
    for (int i = 0; i < parent.Count(); ++i) {
        ui::MenuItem* item = parent.Items(i);
        QAction* action = nullptr;
        if (item->Caption() == "-") {
            action = new QAction(context_);
            action->setSeparator(true);
            action->setVisible(item->Visible());
        } else if (item->Count() > 0) {
            auto* sub = new QMenu(owner);
            menus_.push_back(sub);
            AddItems(sub, nullptr, *item, owner);
            action = sub->menuAction();
            ApplyItem(*action, *item);
        } else {
            action = new QAction(context_);
            ApplyItem(*action, *item);
            // The item may be gone when the action fires, or after its own click handler, so the
            // reference is tested each time.
            ui::Ref<ui::MenuItem> ref(item);
            QObject::connect(action, &QAction::triggered, context_, [this, ref, action] {
                ui::MenuItem* it = ref.get();
                if (!it)
                    return;
                bridge_.Deliver(it, [ref] {
                    if (ui::MenuItem* i = ref.get())
                        i->Click();
                });
                // Qt toggles checkable actions itself; the item's handler decides.
                if (ui::MenuItem* after = ref.get(); after && actions_.count(after))
                    action->setChecked(after->Checked());
            });
        }
        // Separators are recorded too, so ItemChanged can find them.
        actions_[item] = action;
        if (menu)
            menu->addAction(action);
        else
            bar->addAction(action);
    }
}

void MenuView::FillBar(QMenuBar& bar, ui::Menu& menu) {
    Clear();
    bar.clear();
    context_ = new QObject();
    root_ = &menu.Items();
    AddItems(nullptr, &bar, menu.Items(), &bar);
}

// The popup stays in menus_: the next build or Clear deletes it, so the caller must not.
QMenu* MenuView::BuildPopup(ui::Menu& menu, QWidget* parent) {
    Clear();
    context_ = new QObject();
    root_ = &menu.Items();
    auto* popup = new QMenu(parent);
    menus_.push_back(popup);
    AddItems(popup, nullptr, menu.Items(), parent);
    return popup;
}

// Returns whether the item belongs to the menu built here. The root has no action, so only a
// change of its items matters.
bool MenuView::ItemChanged(ui::MenuItem& item, ui::Property p) {
    if (&item == root_) {
        if (p == ui::Property::Items)
            rebuild_ = true;
        return true;
    }
    auto it = actions_.find(&item);
    if (it == actions_.end())
        return false;
    // AddItems fixes whether an entry is a separator, so a caption turning to or from "-" needs a
    // rebuild.
    if (p == ui::Property::Items || (p == ui::Property::Text && item.Caption() == "-") ||
        it->second->isSeparator())
        rebuild_ = true;
    else
        ApplyItem(*it->second, item);
    return true;
}

// Null for the root item and for items outside the current build.
QAction* MenuView::ActionOf(const ui::MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

} // namespace qtfe
