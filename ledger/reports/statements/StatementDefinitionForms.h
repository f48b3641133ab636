// The statement definition editors: the balance sheet (4/802/819) and the income statement
// (820) as MDI children, the older (821) and current (822) cash flow, and the annex family of
// 4/307/3071 ... 3079, each over the current table of its setting.
#pragma once
#include <string>

#include "ledger/reports/statements/StatementDefinitionEditor.h"
#include "platform/ui/PageControl.h"

namespace ledger {

// The balance sheet's and the income statement's editor: the table named by setting
// 4/802/700/setting, rebuilt in the layout of its kind by "Конветриране / Convert".
class ConvertibleDefinitionEditor : public StatementDefinitionEditor {
public:
    ui::Button ConvBtn{this, "ConvBtn"};
    void ConvBtnClick();
    // The row of buttons with "Конветриране / Convert" at its right end.
    void PlaceConvBtn();

protected:
    ConvertibleDefinitionEditor(ui::Component* owner, std::string name, int setting, int kind);
    std::string ReadTableName() override;
    void AskTableName() override;

private:
    int setting_, kind_;
};

class TBuildBalansForm : public ConvertibleDefinitionEditor {
public:
    explicit TBuildBalansForm(ui::Component* owner);

    ui::Memo ARazdDBM{this, "ARazdDBM", &MemoPanel};
    ui::Memo AOtchStDBM{this, "AOtchStDBM", &MemoPanel};
    ui::Memo PRazdDBM{this, "PRazdDBM", &MemoPanel};
    ui::Memo POtchStDBM{this, "POtchStDBM", &MemoPanel};

    void AOtchStDBMExit() { ExprMemoExit(AOtchStDBM); }
    void POtchStDBMExit() { ExprMemoExit(POtchStDBM); }
    void AOtchStDBMDblClick() { ExprMemoDblClick(AOtchStDBM); }

protected:
    void PrintDefinition() override;
    bool PrepareTable() override;
};

class TBuildOtchetForm : public ConvertibleDefinitionEditor {
public:
    explicit TBuildOtchetForm(ui::Component* owner);

    ui::Memo RImeDBM{this, "RImeDBM", &MemoPanel};
    ui::Memo RTekGDBM{this, "RTekGDBM", &MemoPanel};
    ui::Memo PImeDBM{this, "PImeDBM", &MemoPanel};
    ui::Memo PTekGDBM{this, "PTekGDBM", &MemoPanel};

    void RTekGDBMExit() { ExprMemoExit(RTekGDBM); }
    void PTekGDBMExit() { ExprMemoExit(PTekGDBM); }
    void RTekGDBMDblClick() { ExprMemoDblClick(RTekGDBM); }

protected:
    void PrintDefinition() override;
    void TableOpened() override;
};

class TBuildOtchetPPForm : public StatementDefinitionEditor {
public:
    explicit TBuildOtchetPPForm(ui::Component* owner);

    ui::Memo IPotokDBM{this, "IPotokDBM", &MemoPanel};
    ui::Memo TekGDBM{this, "TekGDBM", &MemoPanel};

    void TekGDBMExit() { ExprMemoExit(TekGDBM); }
    void TekGDBMDblClick() { ExprMemoDblClick(TekGDBM); }

protected:
    std::string ReadTableName() override;
    void AskTableName() override;
};

class TBuildOtchetPP_NewFrm : public StatementDefinitionEditor {
public:
    explicit TBuildOtchetPP_NewFrm(ui::Component* owner);

    ui::Memo IPotokDBM{this, "IPotokDBM", &MemoPanel};
    ui::Memo TP_INDBM{this, "TP_INDBM", &MemoPanel};
    ui::Memo PP_INDBM{this, "PP_INDBM", &MemoPanel};
    ui::Memo TP_OUTDBM{this, "TP_OUTDBM", &MemoPanel};
    ui::Memo PP_OUTDBM{this, "PP_OUTDBM", &MemoPanel};

protected:
    std::string ReadTableName() override;
    void AskTableName() override;
    void PrintDefinition() override;
};

// The setup of the economic results by unit (4/802/831 monthly, 832 yearly): the table named
// by setting 4/802/IRVid key 1, a name that is no plain table name refused.
class TBuildIkRezForm : public StatementDefinitionEditor {
public:
    explicit TBuildIkRezForm(ui::Component* owner);

    // 831 or 832; the menu sets it before the form shows.
    int IRVid = 831;

    ui::Memo RImeDBM{this, "RImeDBM", &MemoPanel};
    ui::Memo RTekGDBM{this, "RTekGDBM", &MemoPanel};
    ui::Memo PImeDBM{this, "PImeDBM", &MemoPanel};
    ui::Memo PTekGDBM{this, "PTekGDBM", &MemoPanel};

protected:
    std::string ReadTableName() override;
    // "Смяна на настройка": the new name goes to 4/802/IRVid key 1 and the grid reopens on it.
    void AskTableName() override;
    bool PrepareTable() override;
};

// An annex editor: the rows of its kind (VidSp) of the annex definition table.
class AnnexDefinitionEditor : public StatementDefinitionEditor {
public:
    AnnexDefinitionEditor(ui::Component* owner, std::string name, int vidSp);

    // The annex kind; the menu sets it before the form shows.
    int VidSp = 0;

    ui::Memo PokDBM{this, "PokDBM", &MemoPanel};
    ui::Memo P1DBM{this, "P1DBM", &MemoPanel};
    ui::Memo P2DBM{this, "P2DBM", &MemoPanel};
    ui::Memo P3DBM{this, "P3DBM", &MemoPanel};
    ui::Memo P4DBM{this, "P4DBM", &MemoPanel};
    ui::Memo P5DBM{this, "P5DBM", &MemoPanel};
    ui::Memo P6DBM{this, "P6DBM", &MemoPanel};
    ui::Memo P7DBM{this, "P7DBM", &MemoPanel};
    ui::Memo P8DBM{this, "P8DBM", &MemoPanel};
    ui::Memo P9DBM{this, "P9DBM", &MemoPanel};
    ui::Memo P10DBM{this, "P10DBM", &MemoPanel};
    ui::Memo P12DBM{this, "P12DBM", &MemoPanel};
    ui::Memo P13DBM{this, "P13DBM", &MemoPanel};
    ui::Memo P16DBM{this, "P16DBM", &MemoPanel};

    void P1DBMExit() { ExprMemoExit(P1DBM); }
    void P1DBMDblClick() { ExprMemoDblClick(P1DBM); }
    // The filter on: only the rows of the form's kind show.
    void SwitchFilterOn();

    // A column of the kind: its field and heading, under an optional upper heading.
    struct Column {
        const char* Field;
        const char* Title;
        const char* Band = "";
    };

protected:
    // The kind's P columns (memos and grid columns), after the indicator.
    void SetAnnexColumns(const std::vector<Column>& columns);
    std::string ReadTableName() override;
    void AskTableName() override;
    void PrintDefinition() override;
    void LanguageMissing() override {}
    // The setting's item of the kind (3071 ... 3079) and the kind of AskStatementSetupName.
    virtual int SettingFeature() const { return 3070 + VidSp; }
    virtual int SetupKind() const { return VidSp + 1; }

private:
    ui::Memo* MemoOf(const std::string& field);
};

class TBuildOtchetDAForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetDAForm(ui::Component* owner);
};

class TBuildOtchetKapForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetKapForm(ui::Component* owner);
};

class TBuildOtchetSKapForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetSKapForm(ui::Component* owner);
};

class TBuildOtchetCKForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetCKForm(ui::Component* owner);
};

class TBuildOtchetLihForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetLihForm(ui::Component* owner);
};

// The extraordinary items (VidSp 6) or the financial results (VidSp 7).
class TBuildOtchetFrForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetFrForm(ui::Component* owner);

protected:
    int SettingFeature() const override { return VidSp == 7 ? 3077 : 3076; }
    int SetupKind() const override { return VidSp == 7 ? 8 : 7; }
};

class TBuildOtchetAPForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetAPForm(ui::Component* owner);
};

// Receivables (VidSp 9), liabilities (10) and provisions (11), one page each.
class TBuildOtchetWZPForm : public AnnexDefinitionEditor {
public:
    explicit TBuildOtchetWZPForm(ui::Component* owner);

    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet TabSheet1{this, "TabSheet1", PageControl1};
    ui::TabSheet TabSheet2{this, "TabSheet2", PageControl1};
    ui::TabSheet TabSheet3{this, "TabSheet3", PageControl1};

    void PageControl1Change();

protected:
    int SettingFeature() const override { return 3079; }
    int SetupKind() const override { return 10; }

private:
    void ShowPageColumns();
    void MoveToPage();
};

void RegisterStatementDefinitionEditors();

} // namespace ledger
