// The markup tables' window, by material (4/803/804, mag_procenti over Mat) or by group of
// materials (4/803/805, mag_Gr_Stoki over MatGr): the master browsed with the navigator and the
// search, the percent and the fixed sale unit price of its entry edited and written through the
// server's row writes.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace shop {

enum class MarkupTable { ByMaterial, ByGroup };

class MarkupTableWindow : public ui::Form {
    const MarkupTable table_; // first, for the controls' captions

public:
    MarkupTableWindow(ui::Component* owner, MarkupTable table);
    ~MarkupTableWindow() override;

    bool ByMaterial() const { return table_ == MarkupTable::ByMaterial; }

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Label DBText1{this, "DBText1", &Panel1}; // Id
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Label DBText2{this, "DBText2", &Panel1}; // the name
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Label DBText3{this, "DBText3", &Panel1}; // the group and its name (materials only)
    ui::Button First{this, "First"};
    ui::Button Prior{this, "Prior"};
    ui::Button Next{this, "Next"};
    ui::Button Last{this, "Last"};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit1{this, "Edit1"};       // "Иди на..."
    ui::Label Label5{this, "Label5"};    // "Процент" (tag 13)
    ui::Edit DBEdit1{this, "DBEdit1"};   // Procent (tag 13)
    ui::Label Label6{this, "Label6"};    // "%" (tag 13)
    ui::Label Label7{this, "Label7"};    // the price's caption (tag 13)
    ui::Edit DBEdit2{this, "DBEdit2"};   // Suma (tag 13)
    ui::Button BitBtn1{this, "BitBtn1"}; // "Промяна"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Запис"
    ui::Button BitBtn3{this, "BitBtn3"}; // "Отказ"
    ui::Button BitBtn4{this, "BitBtn4"}; // "Изход"

    // Edit mode: the tagged controls enabled.
    bool Editing() const;
    // The master's current key; empty when it has no rows.
    std::string CurrentKey() const;

    void FormShow();
    void Navigate(int how); // 0 first, 1 previous, 2 next, 3 last
    void Edit1Enter();
    void Edit1Change();
    void Edit1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    void BuildControls();
    void BindEvents();
    void SetEditing(bool on);
    void ShowCurrent();
    // The entry written (inserted when the master has none); false after the refusal.
    bool WriteEntry();
    // Before the master moves: a pending change written and edit mode left.
    void LeaveEditing();
    bool PositionOn(const std::string& text);
    std::unique_ptr<data::MemTable> master_;
};

class TMagProcentiForm : public MarkupTableWindow {
public:
    explicit TMagProcentiForm(ui::Component* owner)
        : MarkupTableWindow(owner, MarkupTable::ByMaterial) {}
};

class TMagProcentiGRForm : public MarkupTableWindow {
public:
    explicit TMagProcentiGRForm(ui::Component* owner)
        : MarkupTableWindow(owner, MarkupTable::ByGroup) {}
};

} // namespace shop
