// The transfer between branches (document type 305): source and destination warehouse, MOL and
// branch, the analytic level of the branch, the lines over TempCDS entered in TPremKlonFormRed,
// and the save of rows 3051 and 3052. The transfer by contract and unit (TPremDogZv_form) is
// its descendant and changes what the virtual steps say.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/transfers/BranchTransferRows.h"

namespace data {
class MemTable;
}

namespace warehouse {

class TPremKlonFormRed;

class TPremKlon_form : public ui::Form {
public:
    explicit TPremKlon_form(ui::Component* owner);
    ~TPremKlon_form() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit FromSklad{this, "FromSklad", &GroupBox1};
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit10{this, "Edit10", &GroupBox1};
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit FromKlon{this, "FromKlon", &GroupBox1};
    ui::Label Label9{this, "Label9", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit4{this, "Edit4", &GroupBox2};
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit1{this, "Edit1", &GroupBox2};
    ui::Label Label16{this, "Label16", &GroupBox2};
    ui::Label Label10{this, "Label10", &GroupBox2};
    ui::Edit Edit6{this, "Edit6", &GroupBox2};
    ui::Label Label11{this, "Label11", &GroupBox2};
    ui::RadioGroup matOrStok{this, "matOrStok"};
    ui::Label Label12{this, "Label12"};
    ui::Edit SpinEdit1{this, "SpinEdit1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BitBtn4{this, "BitBtn4"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};

    // The lines, made empty when the form is shown.
    std::unique_ptr<data::MemTable> TempCDS;

    // The level of a spin edit, 1 to 5 (the default when its text is no such number).
    static int SpinLevel(const ui::Edit& spin, int byDefault);

    // Handlers.
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void DataSchExit();
    void MaskEdit1Exit();
    void NumDocExit();
    void WarehouseExit(ui::Edit& field);
    void SecondExit(ui::Edit& field);
    void ThirdExit(ui::Edit& field);
    void FieldPick(ui::Edit& field);
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    // "Запис" and F2: false when refused or not sent; the window and its lines stay.
    bool BitBtn1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    // What the transfer by contract and unit says differently.
    virtual int DocType() const { return 305; }
    virtual const char* Counter() const { return "MPreKlonCount"; }
    virtual const char* Register() const { return "MPreKlon"; }
    // The name of the MOL (second) or branch (third) field's code; false after the message.
    virtual bool SecondName(const std::string& code, std::string& name);
    virtual bool ThirdName(const std::string& code, std::string& name);
    virtual void PickSecond(ui::Edit& field, std::string& result);
    virtual void PickThird(ui::Edit& field, std::string& result);
    virtual BranchLevelRule LevelRule() const;
    virtual std::string UndescribedAccount(const std::string& account) const;
    virtual ui::Owned<TPremKlonFormRed> MakeLineDialog();
    // Gives the dialog the document's context.
    void HandContext(TPremKlonFormRed& d);
    // Places the window by rows and columns with its current captions; the analytic numbers
    // (caption and field) stand beside the kinds, one a row.
    void Arrange(std::initializer_list<std::pair<ui::Label*, ui::Control*>> numbers);
    std::string KindText() const;

private:
    void BuildControls();
    void BindEvents();
    bool TakeNumber();
    bool inExit_ = false;
};

// Registers the window under its feature target.
void RegisterBranchTransferWindow();

} // namespace warehouse
