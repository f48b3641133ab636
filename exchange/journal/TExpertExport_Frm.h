// Feature 5/50/555: the journal of entered documents. The posted documents of a period that pass
// the filters, read by the server's ExportExpert; the list pruned, sorted and shown in red for
// reversed documents; from a row the document is printed, its postings shown, reversed or
// extracted; "Експортиране" writes the listed documents into a daily-data package.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "reporting/AccountItemPick.h"

namespace exchange {

class TExpertExport_Frm : public ui::Form {
public:
    explicit TExpertExport_Frm(ui::Component* owner);
    ~TExpertExport_Frm() override;

    ui::Panel TopPanel{this, "TopPanel"};
    ui::GroupBox PeriodBox{this, "PeriodBox", &TopPanel};
    ui::Label Label1{this, "Label1", &PeriodBox};
    ui::MaskEdit FromDate{this, "FromDate", &PeriodBox};
    ui::Label Label2{this, "Label2", &PeriodBox};
    ui::MaskEdit ToDate{this, "ToDate", &PeriodBox};
    ui::Panel DateKind{this, "DateKind", &PeriodBox};
    ui::RadioButton SchDt{this, "SchDt", &DateKind};
    ui::RadioButton EntDt{this, "EntDt", &DateKind};
    ui::GroupBox DocBox{this, "DocBox", &TopPanel};
    ui::Edit DocsLst{this, "DocsLst", &DocBox};
    ui::RadioButton DocIN{this, "DocIN", &DocBox};
    ui::RadioButton DocOut{this, "DocOut", &DocBox};
    ui::GroupBox NedBox{this, "NedBox", &TopPanel};
    ui::Edit NedsLst{this, "NedsLst", &NedBox};
    ui::RadioButton NedIn{this, "NedIn", &NedBox};
    ui::RadioButton NedOut{this, "NedOut", &NedBox};
    ui::GroupBox UserPanel{this, "UserPanel", &TopPanel};
    ui::Edit UserFilt{this, "UserFilt", &UserPanel};
    ui::RadioButton UserIn{this, "UserIn", &UserPanel};
    ui::RadioButton UserOut{this, "UserOut", &UserPanel};
    ui::GroupBox ArhBox{this, "ArhBox", &TopPanel};
    ui::Edit ArhNom{this, "ArhNom", &ArhBox};
    ui::Button GetSmFiltBtn{this, "GetSmFiltBtn", &TopPanel};
    ui::Label SmLb{this, "SmLb", &TopPanel};
    ui::DBGrid GRD{this, "GRD"};
    ui::Panel BottomPanel{this, "BottomPanel"};
    ui::Label RecLb{this, "RecLb", &BottomPanel};
    ui::CheckBox ChRar{this, "ChRar", &BottomPanel};
    ui::CheckBox ChSEmail{this, "ChSEmail", &BottomPanel};
    ui::CheckBox KartFl{this, "KartFl", &BottomPanel};
    ui::Edit Mail{this, "Mail", &BottomPanel};
    ui::Button PrnBtn{this, "PrnBtn", &BottomPanel};
    ui::Button XlsBtn{this, "XlsBtn", &BottomPanel};
    ui::Button BitBtn1{this, "BitBtn1", &BottomPanel};
    ui::Button BitBtn2{this, "BitBtn2", &BottomPanel};
    ui::PopupMenu PopUp{this, "PopUp"};
    ui::MenuItem N1{this, "N1", "Изтриване на избраните редове"};
    ui::MenuItem N2{this, "N2", "Изтриване на всички сторна"};
    ui::MenuItem N14{this, "N14", "Експортиране само на маркираните документи"};
    ui::MenuItem N12{this, "N12", "Инвертиране на избраните редове"};
    ui::MenuItem N4{this, "N4", "Счетоводни статии на документа"};
    ui::MenuItem N8{this, "N8", "Отпечатване на документа"};
    ui::MenuItem N5{this, "N5", "Сторниране на документа"};
    ui::MenuItem N9{this, "N9", "Извличане на документа"};
    ui::MenuItem N11{this, "N11", "Експорт в текстов файл за PDA"};
    ui::MenuItem N15{this, "N15", "Маркиране на избраните документи за експорт"};
    ui::MenuItem N16{this, "N16", "Демаркиране на избраните документи "};
    ui::MenuItem N17{this, "N17", "Администратор"};
    ui::MenuItem SortSch{this, "SortSch", "Сортиране по счетоводна дата"};
    ui::MenuItem SortW{this, "SortW", "Сортиране по дата на въвеждане"};
    ui::MenuItem SortDoc{this, "SortDoc", "Сортиране по номер документ"};
    ui::MenuItem SortArh{this, "SortArh", "Сортиране по архивен номер"};

    // The journal as the server gave it.
    data::MemTable& TBExport() { return *tb_; }
    std::string StornoFld = "Storno";
    // The last search text of Ctrl+F, looked for in StopOp by F2 and F3.
    std::string SearchStr;
    std::string SmetkaFilt;
    reporting::Analytics FltAn{};
    int FltAnBr = 0;
    int OSNOM = 0, OSGOD = 0, OSMES = 0, OSAR1 = 0, OSAR2 = 0;

    void FormShow();
    void FormKeyDown(int& key, ui::ShiftState shift = ui::ssNone);
    // F10 in a date field opens the calendar under it.
    void DateKeyDown(ui::MaskEdit& field, int& key);
    // The e-mail catalogue's pick list; the chosen address goes into Mail.
    void MailDblClick();
    // Ctrl+F: the search prompt; on OK the first row whose StopOp holds its text.
    void DBAdvNavigator1BtnSearch();
    // F2 (backwards) and F3 (forwards) from the current row to the next holding SearchStr.
    void SearchAgain(bool forward);
    void BitBtn1Click();
    void BitBtn2Click();
    void GetSmFiltBtnClick();
    // The listed columns as an XLSX file named in the save dialog; then the question whether to
    // open it.
    void XlsBtnClick();
    // The print of the list: PathL "(5-50)№555. " and the caption's firm, FCap the period.
    void PrnBtnClick();
    void NedsLstExit();
    void MailKeyPress(char32_t& key);
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void GRDGetCellStyle(int row, const std::string& field, ui::DBGridCellStyle& style);
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N8Click();
    void N9Click();
    void N11Click();
    void N12Click();
    void N14Click();
    // Tag 500 marks the current document for export (-1), tag 600 unmarks it (0).
    void N15Click(ui::MenuItem& item);
    void N17Click();
    // Selects every row of the list; no control calls it.
    void N18Click();
    void SchMenuClick(ui::MenuItem& item);
    // "Подготвени документи" + CR LF + the count + " бр.".
    void ShowCount();

private:
    void PlaceControls();
    void WireHandlers();
    void ShowJournal();
    bool CurrentRow(int& ned, core::DateTime& date, std::int64_t& sar1, std::int64_t& sar2);
    std::unique_ptr<data::MemTable> tb_;
};

void RegisterEnteredJournalWindow();

} // namespace exchange
