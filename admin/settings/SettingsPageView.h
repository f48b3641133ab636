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

// The room the dialog leaves a page's rows beside its tree: rows one under another, two columns
// side by side or tabs of the page's own, whichever fits first.
struct SettingsPageRoom {
    int Width = 700;
    int Height = 680;
};

class SettingsPageView {
public:
    // Written: told of every key the saver wrote.
    SettingsPageView(ui::Component& form, ui::PageControl& pages, const SettingsPageRows& rows,
                     std::function<void(const SettingKey&)> written, SettingsPageRoom room = {});
    SettingsPageView(const SettingsPageView&) = delete;
    SettingsPageView& operator=(const SettingsPageView&) = delete;

    ui::TabSheet& Sheet() { return sheet_; }
    const std::string& Caption() const { return caption_; }
    const std::vector<SettingRow>& Rows() const { return rows_; }
    ui::Component& Owner() { return form_; }
    // The control of a row, or one of the page's own, by its name; nullptr when the page has
    // none.
    ui::Control* Find(const std::string& control) const;
    // Whether the row's check box is checked; false for another control or none.
    bool Checked(const std::string& control) const;
    // The label beside a row's control (NameLabel); nullptr when it has none.
    ui::Label* NameOf(const std::string& control) const;
    // The caption label before a row's control; nullptr for a check box.
    ui::Label* CaptionOf(const std::string& control) const;
    // Shows or hides a row: its control, its caption and its name label.
    void SetRowVisible(const std::string& control, bool visible);

    // A page whose rows do not fit the dialog keeps them on tabs of its own; nullptr for a page
    // that fits.
    ui::PageControl* Tabs() const { return tabs_.get(); }
    // The index of the tab that holds the control; -1 on a page without tabs.
    int TabOf(const ui::Control& control) const;

    // Controls of the page's own handlers side by side on a row under the settings' rows
    // (`rows` high for a grid); the handler keeps them.
    void AddRow(std::vector<ui::Control*> controls, int rows = 1);
    // A button of the page's own on a row under its rows ("Инициализация").
    void AddButton(ui::Button& button) { AddRow({&button}); }
    // A control of the page's own handlers (a preview, a grid, a state button) on a row of its
    // own, with a caption when text is given; the page keeps it and Find finds it.
    template <class T>
    T& AddControl(std::unique_ptr<T> control, int chars = 0, const std::string& caption = "",
                  int rows = 1) {
        T& c = *control;
        AddOwned(std::move(control), chars, caption, rows);
        return c;
    }
    // A control a page's own handler made (for a row of kind Own, or none), found by Find.
    void Adopt(ui::Control& control);
    // What a page's own handler keeps for as long as the page.
    void Keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }

    // Every control from its setting; a strict setting absent or unreadable stops there with
    // "Настройката <key> липсва или е невалидна." (false), the controls after it untouched.
    bool Load();
    // True while Load fills the controls (their click handlers then stay quiet).
    bool Loading() const { return loading_; }
    // BeforeSave (false: nothing written), every control written under its key in order but
    // the rows Skips leaves, then AfterSave; a refused write says so and stops (false).
    bool Save();
    // One setting written as the saver writes it, the key told; an unchanged text is not
    // written again. A refused write says so (false).
    bool SaveKey(const SettingKey& key, const std::string& text);
    // Tells the dialog of a key the page's own handlers wrote through another operation.
    void NoteWritten(const SettingKey& key) {
        if (written_)
            written_(key);
    }
    // The width and height its rows take.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Runs after loading (the code fields' exit checks) and after a control's change.
    std::function<void()> AfterLoad;
    // Asked before the first key is written: the page's own checks and what it keeps outside
    // its rows (IsStoredSetting). False writes none of the page's keys.
    std::function<bool()> BeforeSave;
    // A row the page leaves unwritten this time (a hidden field, a value that means
    // "unchanged").
    std::function<bool(const SettingRow&)> Skips;
    // Runs after the keys were written (what the page keeps outside its rows): false fails.
    std::function<bool()> AfterSave;
    // Runs when another page is shown instead of this one, and when the dialog goes.
    std::function<void()> OnLeave;
    // Whether the dialog confirms a save with its saved message.
    bool ShowsSaved = true;
    ui::BitBtn SaveBtn;
    ui::BitBtn CancelBtn;

private:
    struct Field {
        const SettingRow* row = nullptr;
        std::unique_ptr<ui::Control> control;
        std::unique_ptr<ui::Label> caption;
        std::unique_ptr<ui::Label> name; // beside a code or account field
    };
    // A row of the page's own: its controls side by side, or one control after its caption.
    struct Extra {
        std::vector<ui::Control*> controls;
        std::vector<int> chars;
        ui::Label* caption = nullptr;
        std::string text;
        int rows = 1;
    };
    // What the layout places: the fields from..to (a field beside another joins its line), or
    // one row of the page's own.
    struct Item {
        std::size_t from = 0, to = 0;
        const Extra* extra = nullptr;
        int rows = 1;
        // Not empty: the field's caption, broken into lines, on rows of its own above it.
        std::string caption;
        // A row of the page's own with its controls one under another.
        bool apart = false;
        // The name beside a code or an account field on a row of its own under it.
        bool nameBelow = false;
    };
    void Build(ui::Component& form);
    static const CatalogueField* CatalogueOf(const Field& f);
    void WireCodeField(Field& f);
    std::vector<Item> Items() const;
    void Place();
    // The items in one or two columns, or on tabs; whether they fit the room.
    bool PlaceRows(const std::vector<Item>& items);
    // How many rows of fields a column takes above the buttons.
    int RowsPerColumn() const;
    // The width one item takes on its own.
    int ItemWidth(const Item& item);
    // An item wider than a tab leaves it: a check box's caption on several lines, another
    // field's caption above it.
    void FitItems(std::vector<Item>& items);
    void FitExtra(Item& item, int room);
    void Stack(Item& item);
    bool StackWidestCaption(std::vector<Item>& items);
    bool PlaceOnTabs(const std::vector<Item>& items, int columns);
    int PlaceItems(ui::Control& parent, const std::vector<Item>& items, std::size_t from,
                   std::size_t to, int perColumn, ui::RowLayout& rows);
    void PlaceItem(ui::Control& parent, ui::RowLayout& rows, const Item& item, int row, int column);
    void PlaceField(ui::RowLayout& rows, Field& f, const Item& item, int row, int column);
    void PlaceBeside(ui::RowLayout& rows, const Item& item, int row, int column);
    void PlaceExtra(ui::RowLayout& rows, const Item& item, int row, int column);
    void AddOwned(std::unique_ptr<ui::Control> control, int chars, const std::string& caption,
                  int rows);
    bool LoadField(Field& f);
    std::string FieldText(const Field& f) const;

    ui::TabSheet sheet_;
    std::string caption_;
    std::vector<SettingRow> rows_;
    std::vector<Field> fields_;
    std::vector<Extra> extra_;
    std::vector<ui::Control*> adopted_;
    std::vector<std::shared_ptr<void>> kept_;
    // The tabs of a page whose rows do not fit the dialog.
    std::unique_ptr<ui::PageControl> tabs_;
    std::vector<std::unique_ptr<ui::TabSheet>> tabSheets_;
    std::function<void(const SettingKey&)> written_;
    ui::Component& form_;
    SettingsPageRoom room_;
    int width_ = 0, height_ = 0;
    bool loading_ = false;
};

// A warning of the dialog (caption "PELVA '98", OK).
void SettingsWarning(const std::string& text);
// Chains a handler after the one an event holds.
void ThenRun(std::function<void(ui::Component&)>& event, std::function<void()> next);
void ThenRun(std::function<void()>& event, std::function<void()> next);

// The text a check box stores for its kind: "True"/"False", or "1"/"0" for bool01.
std::string BoolText(SettingKind kind, bool checked);
// Whether a stored text checks a box: "True" in any case or a number other than 0; "" and any
// other text leave it unchecked.
bool CheckedByText(const std::string& text);

} // namespace admin
