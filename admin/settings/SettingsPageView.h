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

    // Every control from its setting; a strict setting absent or unreadable stops there with
    // "Настройката <key> липсва или е невалидна." (false), the controls after it untouched.
    bool Load();
    // True while Load fills the controls (their click handlers then stay quiet).
    bool Loading() const { return loading_; }
    // Every control written under its key, in order; a refused write says so and stops (false).
    bool Save();
    // A button of the page's own under its rows ("Инициализация").
    void AddButton(ui::Button& button);
    // A control of the page's own handlers (a preview, a grid, a state button) on a row of its
    // own under the settings' rows, with a caption when text is given; the page keeps it.
    template <class T>
    T& AddControl(std::unique_ptr<T> control, int chars = 0, const std::string& caption = "",
                  int rows = 1) {
        T& c = *control;
        AddOwned(std::move(control), chars, caption, rows);
        return c;
    }
    // Whether the row's check box is checked; false for another control or none.
    bool Checked(const std::string& control) const;
    // The label beside a row's control (NameLabel); nullptr when it has none.
    ui::Label* NameOf(const std::string& control) const;
    // The caption label before a row's control; nullptr for a check box.
    ui::Label* CaptionOf(const std::string& control) const;
    // One setting written as the saver writes it: a refusal says so (false); the key is told.
    bool SaveKey(const SettingKey& key, const std::string& text);
    ui::Component& Owner() { return form_; }
    // The width and height its rows take.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Runs after loading (the code fields' exit checks) and after a control's change.
    std::function<void()> AfterLoad;
    // Asked before the first key is written: false writes nothing.
    std::function<bool()> BeforeSave;
    // Runs after the keys were written (what the page keeps outside its rows): false fails.
    std::function<bool()> AfterSave;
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
    void Build(ui::Component& form);
    static const CatalogueField* CatalogueOf(const Field& f);
    void WireCodeField(Field& f);
    void Place();
    void PlaceRows(bool wrap);
    void PlaceField(ui::RowLayout& rows, Field& f, bool wrap, int row, int column);
    void PlaceBeside(ui::RowLayout& rows, Field& first, const std::vector<Field*>& beside, int row,
                     int column);
    // A page wider than the dialog's room wraps the captions longer than kLongCaption characters
    // in kWrapChars.
    static constexpr int kMaxPageWidth = 700;
    static constexpr int kLongCaption = 30;
    static constexpr int kWrapChars = 22;
    void AddOwned(std::unique_ptr<ui::Control> control, int chars, const std::string& caption,
                  int rows);
    bool LoadField(Field& f);
    std::string FieldText(const Field& f) const;

    ui::TabSheet sheet_;
    std::string caption_;
    std::vector<SettingRow> rows_;
    std::vector<Field> fields_;
    std::vector<ui::Button*> extra_;
    struct Extra {
        std::unique_ptr<ui::Control> control;
        std::unique_ptr<ui::Label> caption;
        std::string text;
        int chars = 0, rows = 1;
    };
    std::vector<Extra> owned_;
    std::function<void(const SettingKey&)> written_;
    ui::Component& form_;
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
