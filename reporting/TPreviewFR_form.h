// TPreviewFR_form: the preview of reports whose layouts are templates stored on the server per
// feature. The caller fills Table1/MemTable1 (and the second pair), calls Inicial with the
// feature, sets its own variables and calls ShowReport. The window pages, zooms, collapses and
// expands drill-down groups, hides the print date, exports, saves the data as a spreadsheet and
// lets the administrator edit the loaded layout text for this window.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "reporting/PreviewControls.h"

namespace reporting {

class TPreviewFR_form : public ui::Form {
public:
    explicit TPreviewFR_form(ui::Component* owner);
    ~TPreviewFR_form() override;

    ui::Panel ToolPanel{this, "ToolPanel"};
    ui::SpeedButton FirstBT{this, "FirstBT", &ToolPanel};
    ui::SpeedButton PrevBT{this, "PrevBT", &ToolPanel};
    ui::Edit Edit2{this, "Edit2", &ToolPanel};
    ui::SpeedButton NextBT{this, "NextBT", &ToolPanel};
    ui::SpeedButton LastBT{this, "LastBT", &ToolPanel};
    ui::SpeedButton ZoomToFitBT{this, "ZoomToFitBT", &ToolPanel};
    ui::SpeedButton ZoomToPage{this, "ZoomToPage", &ToolPanel};
    ui::SpeedButton ZoomTo100BT{this, "ZoomTo100BT", &ToolPanel};
    ui::Label Label2{this, "Label2", &ToolPanel};
    ui::Edit Edit1{this, "Edit1", &ToolPanel};
    TUpDown UpDown1{this, "UpDown1", &ToolPanel};
    ui::SpeedButton PrintBT{this, "PrintBT", &ToolPanel};
    ui::CheckBox PrnDT{this, "PrnDT", &ToolPanel};
    ui::SpeedButton SaveBT{this, "SaveBT", &ToolPanel};
    ui::SpeedButton ExportBT{this, "ExportBT", &ToolPanel};
    ui::SpeedButton ExpPDFBt{this, "ExpPDFBt", &ToolPanel};
    ui::SpeedButton MailBt{this, "MailBt", &ToolPanel};
    ui::SpeedButton FindBt{this, "FindBt", &ToolPanel};
    ui::PopupMenu ExportPopup{this, "ExportPopup"};
    ui::Button BitBtn1{this, "BitBtn1", &ToolPanel};
    TQRPreview frxPreview1{this, "frxPreview1"};
    ui::StatusBar StatusBar1{this, "StatusBar1"};
    ui::PopupMenu RightMenu{this, "RightMenu"};
    ui::MenuItem CollapseMI{this, "CollapseMI"};
    ui::MenuItem ExpandMI{this, "ExpandMI"};
    ui::MenuItem N1{this, "N1"};

    // The data of the templates: frxDBDataset1 reads DataSource1, frxDBDataset2 DataSource2;
    // they stand on Table1 and Table2 until the caller points them at MemTable1 or MemTable2.
    data::MemTable Table1, Table2, MemTable1, MemTable2;
    data::DataSet* DataSource1 = &Table1;
    data::DataSet* DataSource2 = &Table2;

    // Loads the template of the feature (or the default of its first menu level) and sets the
    // common variables; false, after the message, when there is none or it does not load.
    bool Inicial(int Svira1, int Svira2, int Svira3, const std::string& Spr_Name,
                 const std::string& Prn_Data, int Vid_Spr, int Tip_Spr, const std::string& SAR1,
                 const std::string& SAR2);
    // Loads a template the program keeps itself, over the caller's datasets by the names the
    // template gives them (in place of Inicial); false after the message when it does not load.
    bool LoadTemplate(const std::string& text, const report::LayoutDataSets& sets);
    // The loaded template; nullptr before Inicial loaded one.
    report::LoadedLayout* Layout() { return layout_.get(); }
    const std::string& LayoutText() const { return layoutText_; }
    // A variable of the report for the next run.
    void SetVariable(const std::string& name, const std::string& value);
    // Builds the report and shows its first page; false, after a message, when there is no
    // template, no data or the build fails (the window then shows nothing).
    bool ShowReport();

    // The editor of the layout text (Ctrl+Alt+F1): asks for the new text; nullopt keeps the old.
    static void
    SetLayoutEditor(std::function<std::optional<std::string>(const std::string& text)> editor);

    void FirstBTClick();
    void PrevBTClick();
    void NextBTClick();
    void LastBTClick();
    void ZoomToFitBTClick();
    void ZoomToPageClick();
    void ZoomTo100BTClick();
    void PrnDTClick();
    void CollapseMIClick();
    void ExpandMIClick();
    void SaveXlsx(const std::string& path);
    // Writes the pages shown in an export of ours (PDF, XLSX, CSV, text, HTML, RTF, ODS of the
    // data, PNG of the current page); false after a message when it fails.
    enum class Export { Pdf, Xlsx, Csv, Text, Html, Rtf, Ods, Png };
    bool ExportTo(Export kind, const std::string& path);
    // The export menu's entries ask for the file, then export.
    void ExportClick(Export kind);
    void ExpPDFBtClick();
    // Writes the PDF to the session's folder and opens it in the desktop's mail client.
    void MailBtClick();
    // Asks for the file: entry 1 (.xls) and 2 (.xlsx) both write DataSource1's rows as XLSX.
    void SaveBTClick();
    void FormKeyDown(int& key, ui::ShiftState shift);
    // Enter in the zoom (10..300) or page (1..page count) field; other keys but digits and
    // backspace are dropped.
    void EditKeyPress(ui::Component& sender, char32_t& key);
    void UpDown1Click();
    // Shows the next page (after the current one, then from the first) whose text holds `text`
    // without regard to case; false after a message when none does.
    bool FindText(const std::string& text);
    void FindBtClick();
    void OpenDesigner();

private:
    void UpdateGroupMenu();
    void PageChanged();
    bool LoadText(const std::string& text);
    void Rebuild(bool keepPlace);

    std::unique_ptr<report::LoadedLayout> layout_;
    std::string layoutText_;
    std::string layoutName_; // the stored template's name, for the messages of its loading
    std::map<std::string, std::string> variables_;
    bool running_ = false;
};

// Opens the layout text editor as a modal window: the text back on OK, nothing on cancel.
std::optional<std::string> EditLayoutText(const std::string& text);

} // namespace reporting
