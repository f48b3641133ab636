// The transfer by contract and unit (document type 3059): the transfer between branches with
// units in place of the MOLs and contracts in place of the branches, each at the analytic level
// the user gives, lines entered in TPremDZFormRed and numbered in MPreDZ.
#pragma once
#include "warehouse/transfers/TPremKlon_form.h"

namespace warehouse {

class TPremDogZv_form : public TPremKlon_form {
public:
    explicit TPremDogZv_form(ui::Component* owner);

    ui::Label Label13{this, "Label13"};
    ui::Edit SpinEdit2{this, "SpinEdit2"};

protected:
    int DocType() const override { return 3059; }
    const char* Counter() const override { return "MPreDZCount"; }
    const char* Register() const override { return "MPreDZ"; }
    bool SecondName(const std::string& code, std::string& name) override;
    bool ThirdName(const std::string& code, std::string& name) override;
    void PickSecond(ui::Edit& field, std::string& result) override;
    void PickThird(ui::Edit& field, std::string& result) override;
    BranchLevelRule LevelRule() const override;
    std::string UndescribedAccount(const std::string& account) const override;
    ui::Owned<TPremKlonFormRed> MakeLineDialog() override;
};

void RegisterContractTransferWindow();

} // namespace warehouse
