// The settings of the provisions on receivables (feature 6/67/700): numbered settings with their
// period, the overdue-day ranges of each, the provision groups, the accounts to provision with
// their kind of posting, the kinds as the server holds them, and the provisions account.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace ledger {

// A window of five tabs over five row sets. Tabs 1 to 4 share one layout: a grid with its buttons
// and, on the same sheet, a panel of edits with its own save and cancel buttons. SetEditing
// switches a tab between the two states, so a control added to such a tab belongs either to the
// sheet or to the panel, depending on the state in which it should show.
class TFProvizNastr : public ui::Form {
public:
    // The member initialisers below have already run when the constructor's body starts, so by
    // then every control exists with its owner, name and parent.
    explicit TFProvizNastr(ui::Component* owner);
    // The body runs before the members are destroyed, so it is the last place where the grids and
    // the row sets are both alive.
    ~TFProvizNastr() override;

    // Has to stay above the tab sheets, because members are constructed in declaration order and
    // each sheet receives this control by reference. For the same reason a sheet or panel stands
    // above the controls that take its address.
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1};
    ui::TabSheet TabSheet2{this, "TabSheet2", PageControl1};
    ui::TabSheet TabSheet3{this, "TabSheet3", PageControl1};
    ui::TabSheet TabSheet4{this, "TabSheet4", PageControl1};
    ui::TabSheet TabSheet5{this, "TabSheet5", PageControl1};

    // Tab 1: the settings.
    ui::DBGrid Grid1{this, "Grid1", &TabSheet1};
    ui::Button BtnNew1{this, "BtnNew1", &TabSheet1};
    ui::Button BtnEdit1{this, "BtnEdit1", &TabSheet1};
    ui::Button BtnDel1{this, "BtnDel1", &TabSheet1};
    ui::Button BtnExit1{this, "BtnExit1", &TabSheet1};
    // The labels, edits and the save and cancel buttons have this panel as parent, so hiding it
    // takes them all away at once, while the grid and its buttons hang on the sheet and are
    // switched separately.
    ui::Panel Panel1{this, "Panel1", &TabSheet1};
    ui::Label LNum{this, "LNum", &Panel1};
    ui::Edit ENumNastr{this, "ENumNastr", &Panel1};
    ui::Label LOtDate{this, "LOtDate", &Panel1};
    ui::MaskEdit EOtDate{this, "EOtDate", &Panel1};
    ui::Label LDoDate{this, "LDoDate", &Panel1};
    ui::MaskEdit EDoDate{this, "EDoDate", &Panel1};
    ui::Label LText{this, "LText", &Panel1};
    ui::Edit ENastrText{this, "ENastrText", &Panel1};
    ui::Button BtnSave1{this, "BtnSave1", &Panel1};
    ui::Button BtnCancel1{this, "BtnCancel1", &Panel1};

    // Tab 2: the day ranges of the selected setting.
    ui::GroupBox GroupNastr{this, "GroupNastr", &TabSheet2};
    ui::Label LNastr{this, "LNastr", &GroupNastr};
    ui::Label LPeriod{this, "LPeriod", &GroupNastr};
    ui::DBGrid Grid2{this, "Grid2", &TabSheet2};
    ui::Button BtnNew2{this, "BtnNew2", &TabSheet2};
    ui::Button BtnEdit2{this, "BtnEdit2", &TabSheet2};
    ui::Button BtnDel2{this, "BtnDel2", &TabSheet2};
    ui::Button BtnExit2{this, "BtnExit2", &TabSheet2};
    ui::Panel Panel2{this, "Panel2", &TabSheet2};
    ui::Label LGNum{this, "LGNum", &Panel2};
    ui::Edit EGNum{this, "EGNum", &Panel2};
    ui::Label LOtDni{this, "LOtDni", &Panel2};
    ui::Edit EOtDni{this, "EOtDni", &Panel2};
    ui::Label LDoDni{this, "LDoDni", &Panel2};
    ui::Edit EDoDni{this, "EDoDni", &Panel2};
    ui::Button BtnSave2{this, "BtnSave2", &Panel2};
    ui::Button BtnCancel2{this, "BtnCancel2", &Panel2};

    // Tab 3: the provision groups.
    ui::DBGrid Grid3{this, "Grid3", &TabSheet3};
    ui::Button BtnNew3{this, "BtnNew3", &TabSheet3};
    ui::Button BtnEdit3{this, "BtnEdit3", &TabSheet3};
    ui::Button BtnDel3{this, "BtnDel3", &TabSheet3};
    ui::Button BtnExit3{this, "BtnExit3", &TabSheet3};
    ui::Panel Panel3{this, "Panel3", &TabSheet3};
    ui::Label LGPNum{this, "LGPNum", &Panel3};
    ui::Edit EGPNum{this, "EGPNum", &Panel3};
    ui::Label LGPText{this, "LGPText", &Panel3};
    ui::Edit EGPText{this, "EGPText", &Panel3};
    ui::Label LGPPercent{this, "LGPPercent", &Panel3};
    ui::Edit EGPPercent{this, "EGPPercent", &Panel3};
    ui::Label LGPAnNivo{this, "LGPAnNivo", &Panel3};
    ui::Edit EGPAnNivo{this, "EGPAnNivo", &Panel3};
    ui::Button BtnSave3{this, "BtnSave3", &Panel3};
    ui::Button BtnCancel3{this, "BtnCancel3", &Panel3};

    // Tab 4: the accounts to provision and the provisions account.
    ui::DBGrid Grid4{this, "Grid4", &TabSheet4};
    ui::Button BtnNew4{this, "BtnNew4", &TabSheet4};
    ui::Button BtnEdit4{this, "BtnEdit4", &TabSheet4};
    ui::Button BtnDel4{this, "BtnDel4", &TabSheet4};
    ui::Button BtnExit4{this, "BtnExit4", &TabSheet4};
    ui::Panel Panel4{this, "Panel4", &TabSheet4};
    ui::Label LSmetka{this, "LSmetka", &Panel4};
    // Declared as the same ui::Edit as its neighbours, in spite of its name.
    ui::Edit DBEdit1{this, "DBEdit1", &Panel4};
    ui::Label LSmName{this, "LSmName", &Panel4};
    ui::Label LAnDost{this, "LAnDost", &Panel4};
    ui::Edit EAnDost{this, "EAnDost", &Panel4};
    ui::Label LAnDoc{this, "LAnDoc", &Panel4};
    ui::Edit EAnDoc{this, "EAnDoc", &Panel4};
    ui::Label LWid{this, "LWid", &Panel4};
    ui::Edit EWid{this, "EWid", &Panel4};
    ui::Label LWidText{this, "LWidText", &Panel4};
    ui::Button BtnSave4{this, "BtnSave4", &Panel4};
    ui::Button BtnCancel4{this, "BtnCancel4", &Panel4};
    // Its parent is the sheet and not Panel4, and it has its own save and cancel buttons, so the
    // provisions account can be edited apart from the account rows.
    ui::GroupBox GroupProv{this, "GroupProv", &TabSheet4};
    ui::Edit ESmProv{this, "ESmProv", &GroupProv};
    ui::Label LProvName{this, "LProvName", &GroupProv};
    ui::Button BtnSaveProv{this, "BtnSaveProv", &GroupProv};
    ui::Button BtnCancelProv{this, "BtnCancelProv", &GroupProv};

    // Tab 5: the kinds of posting.
    ui::DBGrid Grid5{this, "Grid5", &TabSheet5};
    // This tab offers no new, edit or delete button and no panel: the kinds can only be looked at
    // here.
    ui::Button BtnExit5{this, "BtnExit5", &TabSheet5};

    // Declared after the grids and therefore destroyed before them, so a grid must not still be
    // bound to one of these when the members go. The order is not numeric, CDS4 standing before
    // CDS3.
    catalogs::KartRows CDS1, CDS2, GrpCDS, CDS4, CDS3;

    void FormShow();
    void PageControl1Change();
    // The key comes by reference, so the handler can change it for whoever reads it afterwards.
    void FormKeyPress(ui::Component& sender, char32_t& key);
    // Tab 1.
    void BtnNew1Click();
    void BtnEdit1Click();
    void BtnDel1Click();
    void ENumNastrExit();
    void EOtDateEnter();
    void EOtDateExit();
    void EDoDateEnter();
    void EDoDateExit();
    void ENastrTextEnter();
    void BtnSave1Click();
    // Tab 2.
    void BtnNew2Click();
    void BtnEdit2Click();
    void BtnDel2Click();
    void EGNumExit();
    void EOtDniEnter();
    void EDoDniEnter();
    void BtnSave2Click();
    // Tab 3.
    void BtnNew3Click();
    void BtnEdit3Click();
    void BtnDel3Click();
    void EGPNumExit();
    void BtnSave3Click();
    // Tab 4.
    void BtnNew4Click();
    void BtnEdit4Click();
    void DBEdit1Exit();
    void EAnDostExit();
    void EAnDocExit();
    void EWidExit();
    void BtnSave4Click();
    void ESmProvExit();
    void BtnSaveProvClick();
    void BtnCancelProvClick();

private:
    void BuildControls();
    void BindEvents();
    // Takes both the row set and the grid, so that one routine can serve the different tabs.
    void OpenTable(catalogs::KartRows& rows, const std::string& table, ui::DBGrid& grid);
    // Browse state (grid and its buttons, panel hidden) or edit state of a tab.
    void SetEditing(int tab, bool editing);
    // The setting selected on tab 1: false (with its message) when there is none.
    bool SettingSelected();
    void FillSettingHeader();
    // A write the server refused: its message, and the table read again.
    void WriteRefused(catalogs::KartRows& rows, const std::exception& e);
    // Answers with a bool, so a caller has to test it before going on to write. The message is a
    // parameter because its text depends on the field.
    bool Required(ui::Edit& edit, const char* message);
    bool AnalyticLevel(ui::Edit& edit);
    // One flag for each tab that has an edit panel; tab 5 needs none. All start as false.
    bool newSetting_ = false, newRange_ = false, newGroup_ = false, newAccount_ = false;
    std::string dsp_[5];
};

void RegisterProvisionSettingsWindow();

} // namespace ledger
