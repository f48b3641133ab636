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
    // The control of a row by its name; nullptr when the page has none.
    ui::Control* Find(const std::string& control) const;
    // The label beside a code or account field that shows its name; nullptr when it has none.
    ui::Label* NameOf(const std::string& control) const;
    // Shows or hides a row: its control with its caption and name.
    void ShowRow(const std::string& control, bool visible);

    // Every control from its setting; a strict setting absent or unreadable stops there with
    // "Настройката <key> липсва или е невалидна." (false), the controls after it untouched.
    bool Load();
    // True while Load fills the controls (their click handlers then stay quiet).
    bool Loading() const { return loading_; }
    // Every control written under its key, in order; a refused write says so and stops (false).
    bool Save();
    // A button of the page's own under its rows ("Инициализация"), with a label beside it.
    void AddButton(ui::Button& button, ui::Label* beside = nullptr);
    // The width and height its rows take.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Runs after loading (the code fields' exit checks) and after a control's change.
    std::function<void()> AfterLoad;
    // Runs before the keys are written: the page's own checks and the rows it keeps elsewhere
    // (IsStoredSetting). False stops the save with none of the page's keys written.
    std::function<bool()> BeforeSave;
    // A row the page leaves unwritten this time (a hidden field, a value that means "unchanged").
    std::function<bool(const SettingRow&)> Skips;
    // Tells the dialog of a key the page's own handlers wrote.
    void NoteWritten(const SettingKey& key) {
        if (written_)
            written_(key);
    }
    // Whether "Запис" ends with the dialog's saved message.
    bool Confirm = true;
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
    void PlaceOnTabs();
    static void PlaceField(ui::RowLayout& rows, Field& f, int row, int column);
    void PlaceExtras(ui::RowLayout& rows, int row);
    bool LoadField(Field& f);
    std::string FieldText(const Field& f) const;

    ui::TabSheet sheet_;
    // A page of more rows than two columns take keeps them on tabs of its own.
    std::unique_ptr<ui::PageControl> tabs_;
    std::vector<std::unique_ptr<ui::TabSheet>> tabSheets_;
    std::string caption_;
    std::vector<SettingRow> rows_;
    std::vector<Field> fields_;
    std::vector<std::pair<ui::Button*, ui::Label*>> extra_;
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
