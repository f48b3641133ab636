// The base of the statement definition editors: the current definition table read through the
// server's provider, one grid line per definition line with the line's memos under the grid, the
// language buttons that rebind the text memos, the syntax check of an expression memo when it
// is left and its value on double click, the change of the current table, OK that applies the
// pending lines, and the resize rule.
#pragma once
#include <string>
#include <vector>

#include "ledger/reports/statements/DefinitionTableRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

// The fields a text memo shows in Bulgarian (Tag 10), English (Tag 20) and the alternative
// language (Tag 30).
struct LanguageFields {
    std::string Bg, Eng, Alt;
};

class StatementDefinitionEditor : public ui::Form, private data::DataSetObserver {
public:
    // rowHeight: the pixels of one definition line in the grid.
    StatementDefinitionEditor(ui::Component* owner, std::string name, int rowHeight);
    ~StatementDefinitionEditor() override;

    DefinitionTableRows Table1;
    ui::Label TBNameL{this, "TBNameL"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    ui::Panel MemoPanel{this, "MemoPanel"};
    ui::Button BGBtn{this, "BGBtn"};
    ui::Button EngBtn{this, "EngBtn"};
    ui::Button AltBtn{this, "AltBtn"};
    ui::Button ChTbB{this, "ChTbB"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};

    // The current definition table.
    std::string TBName;
    // The definition lines the grid shows at its height.
    int RowsShown() const { return rowsShown_; }

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void ChTbBClick();
    void BGClick(ui::Component& sender);
    void FormResize();
    void FormClose(ui::CloseAction& action);
    // The check of an expression memo under its field name, and its value.
    void ExprMemoExit(ui::Memo& memo);
    void ExprMemoDblClick(ui::Memo& memo);

protected:
    // The name of the current table, from the editor's setting.
    virtual std::string ReadTableName() = 0;
    // "Смяна на настройка": asks the new name and stores it.
    virtual void AskTableName() = 0;
    // AskTableName's common part: the new name of a setup of the kind asked and shown, and
    // stored under setting 4/802/700/setting when one is given.
    void ChangeTableName(int setupKind, int setting = 0);
    virtual void PrintDefinition() {}
    // Before the table is opened: false leaves the editor without rows.
    virtual bool PrepareTable() { return true; }
    virtual void TableOpened() {}
    // A language whose fields the table lacks: a message, or nothing.
    virtual void LanguageMissing();

    // The memos of a line, placed under the grid in the order added (one row of memos).
    void AddTextMemo(ui::Memo& memo, LanguageFields fields);
    void AddMemo(ui::Memo& memo, std::string field, std::string checkName = {},
                 bool valueOnDblClick = false);
    // The grid's columns; a text column names its Bulgarian field and follows the language.
    void SetGridColumns(std::vector<ui::DBGridColumn> columns);
    // Column headings above the grid.
    ui::Label& AddHeading(const std::string& name, const std::string& text, int left, int width);
    void OpenTable();
    void CloseTable();
    int Language() const { return language_; }
    // Switches the text memos and columns to the language (10, 20, 30); false when the table
    // lacks a field of it.
    bool BindLanguage(int tag);

private:
    struct MemoLink {
        ui::Memo* Memo;
        std::string Field;
        LanguageFields Texts; // set for a text memo
        std::string CheckName;
        bool Value = false;
    };
    void DataSetChanged(data::DataSet& ds) override;
    void ShowLine();
    void MemoChanged(MemoLink& link);
    void PlaceMemos();
    MemoLink* LinkOf(ui::Memo& memo);

    std::vector<MemoLink> memos_;
    std::vector<ui::DBGridColumn> columns_;
    std::vector<std::unique_ptr<ui::Label>> headings_;
    std::string dsp_;
    int rowHeight_;
    int rowsShown_ = 0;
    int language_ = 10;
    bool syncing_ = false; // a memo writes its field
    bool showing_ = false; // the memos show the current line
};

} // namespace ledger
