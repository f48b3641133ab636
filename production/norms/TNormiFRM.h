// "552.Картотека - Норми за разход по ГП" (feature 4/550/552, modal): the norm of each
// additional-cost kind (the codes of analytic level 1) for each finished product (RNormGP). The
// kind and the product are walked or found by code; the norm of the pair is created, corrected or
// deleted, each change written through the server's checked card write.
#pragma once
#include <memory>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TNormiFRM : public ui::Form {
public:
    explicit TNormiFRM(ui::Component* owner);
    ~TNormiFRM() override;

    catalogs::KartRows NormTB;              // RNormGP
    std::unique_ptr<data::MemTable> KindTB; // the cost kinds: KF, MAN_Text
    std::unique_ptr<data::MemTable> MatTB;  // the products: Id, Text_Text

    ui::Label lbKind{this, "lbKind"};
    ui::Edit Num{this, "Num"};
    ui::Button KindPrior{this, "KindPrior"};
    ui::Button KindNext{this, "KindNext"};
    ui::Label KindL{this, "KindL"};
    ui::Label lbEdit1{this, "lbEdit1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label lbMat{this, "lbMat"};
    ui::Edit matnum{this, "matnum"};
    ui::Button MatPrior{this, "MatPrior"};
    ui::Button MatNext{this, "MatNext"};
    ui::Label MatL{this, "MatL"};
    ui::Label lbEdit2{this, "lbEdit2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label lbNorm{this, "lbNorm"};
    ui::Edit norm{this, "norm"};
    ui::Button btnNew{this, "btnNew"};
    ui::Button btnEdit{this, "btnEdit"};
    ui::Button btnDel{this, "btnDel"};
    ui::Button btnOK{this, "btnOK"};
    ui::Button btnEsc{this, "btnEsc"};
    ui::Button btnRep{this, "btnRep"};
    ui::Button btnExit{this, "btnExit"};
    ui::Button ImportBTN{this, "ImportBTN"};

    bool Fl = false; // a norm is being edited

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void btnOKClick();
    void btnEscClick();
    void btnRepClick();
    void ImportBTNClick();
    void normExit();
    // The go-to edits: the kind or product whose code is typed.
    void Edit1Change();
    void Edit2Change();
    void MoveKind(bool forward);
    void MoveMat(bool forward);

private:
    bool Refused();
    void ShowCurrent();
    // The norm row of the kind and product shown; false when there is none.
    bool FindNorm();
    void SetNavigation(bool enabled);
    void LockNorm(bool locked);
    std::string KindCode() const;
    std::string MatCode() const;
};

void RegisterNormsPerProductCard();

} // namespace production
