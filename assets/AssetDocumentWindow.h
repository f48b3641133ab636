// The window of an asset document: the header (accounting date, number, document date), the
// keys, the checks of the header's fields, the save, the reversal and the exit, the same for
// every asset document and told apart by its kind (type, caption, register, counter, menu and
// refusals as data). Each document adds its own fields and rows on it.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "assets/ServiceEntry.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {
class RowLayout;
}

namespace assets {

// What tells one asset document from another.
struct AssetDocumentKind {
    const char* FormName;            // the window's documented name
    const char* Caption;             // the window's caption
    int Ned;                         // the document type
    const char* Counter;             // the numbering counter
    const char* Register;            // the register of the numbers
    int MenuGroup;                   // the menu the window reopens from after a save
    const char* MissingDate;         // a blank accounting date
    const char* MissingDocumentDate; // a blank document date
    // A number the register holds; none: "Съществува документ с номер N".
    const char* NumberTaken = nullptr;
};

// The keys of a document window: Enter moves on, Esc leaves, F2 saves, "+" in a date field writes
// today; the window frees itself on close.
void BindDocumentKeys(ui::Form& form, std::function<void()> save, std::function<void()> leave,
                      std::initializer_list<ui::MaskEdit*> dates);

// The acquisition codes (DA_KodPrid) and the depreciation methods (DA_KodIzh) to pick from,
// starting at text; the chosen key, empty on cancel.
std::string PickAcquisitionCode(const std::string& text);
std::string PickDepreciationMethod(const std::string& text);

class AssetDocumentWindow : public ui::Form {
public:
    AssetDocumentWindow(ui::Component* owner, const AssetDocumentKind& kind);

    const AssetDocumentKind& Kind() const { return kind_; }
    // "+" writes today in the date fields (the header's two have it already).
    static void BindTodayKey(std::initializer_list<ui::MaskEdit*> dates);

    ui::Label lbDataSch{this, "lbDataSch"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::Label lbNDoc{this, "lbNDoc"};
    ui::Edit NDoc{this, "NDoc"};
    ui::Label lbDataDoc{this, "lbDataDoc"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::Label lbInvN{this, "lbInvN"};
    ui::Edit InvN{this, "InvN"}; // the inventory number
    ui::Button Zapis{this, "Zapis"};
    ui::SpeedButton StornoBtn{this, "StornoBtn"};
    ui::SpeedButton Izhod{this, "Izhod"};

    // Leaving the accounting date: the kind's refusal of a blank one, a wrong date cleared.
    virtual void DataSchExit();
    void NDocExit();
    void DataDocExit();
    void ZapisClick();
    void StornoBtnClick();
    void IzhodClick();

protected:
    // The document's own checks and rows, after the click on "Запис"; an exception is shown.
    virtual void Save() = 0;

    // The pick list of a field: double click or F10 opens it; a chosen key goes into the field
    // and the focus to next (when given).
    void PickList(ui::Edit& field, std::function<std::string()> choose, ui::Control* next);

    // The header's first row, with the calendar buttons of the two dates when given.
    void PlaceHeader(ui::RowLayout& rows, ui::SpeedButton* schPick = nullptr,
                     ui::SpeedButton* docPick = nullptr);
    void PlaceButtons(ui::RowLayout& rows, int row);
    // The buttons after the document's fields in the order of the keys, or (first) before all.
    void ButtonsInTabOrder(bool first);

    // A date field left: blank warns with missing and keeps the focus; a wrong date, or with
    // inPeriod one outside the allowed period, is cleared and keeps the focus. True when the
    // date stands.
    bool DateLeft(ui::MaskEdit& field, const std::string& missing, bool inPeriod);
    // A warning of the asset windows.
    static void Warn(const std::string& text);
    // A warning; the focus to the field.
    void Refuse(const std::string& text, ui::Control& focus);
    // True, after "Липсва <caption>", when the field is empty.
    bool Missing(ui::Edit& field, const std::string& caption);
    // The accounting date; none after the kind's refusal of a missing one.
    std::optional<core::DateTime> AccountingDate();
    // The number field left blank gets the next number drawn; false when none could be drawn.
    bool TakeNumber();
    // The rows saved for the accounting date; false, the window left open, when the server
    // refused them.
    bool SaveRecords(const std::vector<EntryRecord>& records, core::DateTime date);

private:
    const AssetDocumentKind kind_;
};

} // namespace assets
