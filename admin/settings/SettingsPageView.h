// One page of the settings dialog built from its rows: a control per setting placed by rows and
// columns, "Запис" and "Отказ" under them, the loader and the saver of every kind.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/posting/SettingsTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PageControl.h"

namespace ui {
class RowLayout;
}

namespace admin {

struct CatalogueField;

// The caption of the dialog's message boxes.
inline constexpr const char* kSettingsCaption = "PELVA '98";

class SettingsPageView {
public:
    // Written: told of every key the saver wrote.
    SettingsPageView(ui::Component& form, ui::PageControl& pages, const SettingsPageRows& rows,
                     std::function<void(const SettingKey&)> written);
    SettingsPageView(const SettingsPageView&) = delete;
    SettingsPageView& operator=(const SettingsPageView&) = delete;

    ui::TabSheet& Sheet() { return sheet_; }
    const std::string& Caption() const { return caption_; }
    const std::vector<SettingRow>& Rows() const { return rows_; }
    // The control of a row, or one a handler adopted, by its name; nullptr when the page has
    // none.
    ui::Control* Find(const std::string& control) const;
    // A page whose rows do not fit it shows them in numbered parts, one at a time, chosen here;
    // nullptr for a page of one part.
    ui::RadioGroup* Parts() const { return parts_.get(); }
    // The part that holds the control; -1 for a page of one part.
    int PartOf(const ui::Control& control) const;
    // Shows or hides a row: its control, its caption and its name label.
    void SetRowVisible(const std::string& control, bool visible);
    // A control a page's own handler made (for a row of kind Own, or none), found by Find.
    void Adopt(ui::Control& control);
    // What a page's own handler keeps for as long as the page.
    void Keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }

    // Every control from its setting; a strict setting absent or unreadable stops there with
    // "Настройката <key> липсва или е невалидна." (false), the controls after it untouched.
    bool Load();
    // True while Load fills the controls (their click handlers then stay quiet).
    bool Loading() const { return loading_; }
    // BeforeSave (false: nothing written), every control written under its key, in order,
    // then AfterSave; a refused write says so and stops (false).
    bool Save();
    // One setting written as the saver writes it; an unchanged text is not written again. A
    // refused write says so (false).
    bool Write(const SettingKey& key, const std::string& text);
    // A button of the page's own under its rows ("Инициализация").
    void AddButton(ui::Button& button);
    // Controls of the page's own side by side on a row under its rows.
    void AddRow(std::vector<ui::Control*> controls);
    // The width and height its rows take.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Runs after loading (the code fields' exit checks) and after a control's change.
    std::function<void()> AfterLoad;
    std::function<bool()> BeforeSave;
    std::function<bool()> AfterSave;
    ui::BitBtn SaveBtn;
    ui::BitBtn CancelBtn;

private:
    struct Field {
        const SettingRow* row = nullptr;
        std::unique_ptr<ui::Control> control;
        std::unique_ptr<ui::Label> caption;
        std::unique_ptr<ui::Label> name; // beside a code or account field
    };
    void Build(ui::Component& form);
    static const CatalogueField* CatalogueOf(const Field& f);
    void WireCodeField(Field& f);
    void Place();
    void PlaceOnSheets(std::size_t items);
    void ShowPart(int index);
    // The rows an item takes: three for a memo, else one.
    int ItemRows(std::size_t item) const;
    // Items from..to (the fields, then the rows of the page's own) on the parent, perColumn a
    // column.
    void PlaceItems(ui::Control& parent, std::size_t from, std::size_t to, int perColumn,
                    ui::RowLayout& rows);
    static void PlaceField(ui::RowLayout& rows, Field& f, int row, int column);
    static void PlaceLine(ui::RowLayout& rows, const std::vector<ui::Control*>& line, int row,
                          int column);
    bool LoadField(Field& f);
    std::string FieldText(const Field& f) const;

    ui::TabSheet sheet_;
    std::string caption_;
    std::vector<SettingRow> rows_;
    std::vector<Field> fields_;
    std::vector<std::vector<ui::Control*>> extra_;
    std::vector<ui::Control*> adopted_;
    std::vector<std::shared_ptr<void>> kept_;
    // The numbered parts of a page whose rows do not fit it, and the choice of the part shown.
    std::unique_ptr<ui::RadioGroup> parts_;
    std::vector<std::unique_ptr<ui::Panel>> partPanels_;
    std::function<void(const SettingKey&)> written_;
    int width_ = 0, height_ = 0;
    bool loading_ = false;
};

// The text a check box stores for its kind: "True"/"False", or "1"/"0" for bool01.
std::string BoolText(SettingKind kind, bool checked);
// Whether a stored text checks a box: "True" in any case or a number other than 0; "" and any
// other text leave it unchecked.
bool CheckedByText(const std::string& text);

} // namespace admin
