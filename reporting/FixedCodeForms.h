// The code dialogs of the fixed catalogues: warehouse, MOL, organisational unit, contragent,
// user, material or service, group, subgroup or kind, price kind and customer order. Each has one
// code field, the code's name beside it and the catalogue's pick list on a double click or F10.
#pragma once
#include <optional>
#include <string>

#include "reporting/StepDialog.h"

namespace reporting {

// The shared frame: a label, the code field and the name under it.
class CodeDialog : public StepDialog {
public:
    CodeDialog(ui::Component* owner, std::string name);

protected:
    // Lays out the label, field and name label, wires the pick list to a double click and F10.
    void LayOut(ui::Label& label, const char* caption, ui::Edit& field, ui::Label* name);
    virtual void PickList() = 0;

private:
    void FieldKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
};

// Warehouses: an unknown code, or an empty one when the user's warehouses are limited, and a
// warehouse the user may not use keep the focus.
class TSkladForm : public CodeDialog {
public:
    explicit TSkladForm(ui::Component* owner);
    ui::Label Label11{this, "Label11"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSkladL{this, "NSkladL"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    void PickList() override;
    // False (focus kept) after the message.
    bool CheckCode();
};

class TMolForm : public CodeDialog {
public:
    explicit TMolForm(ui::Component* owner);
    ui::Label Label11{this, "Label11"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSkladL{this, "NSkladL"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    void PickList() override;
    void ShowName();
};

class TZvenoForm : public CodeDialog {
public:
    explicit TZvenoForm(ui::Component* owner);
    ui::Label Label11{this, "Label11"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSkladL{this, "NSkladL"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    void PickList() override;
};

// Contragents: a pick-list choice into a non-empty field appends to a ","-separated list. OK
// accepts a known, unblocked contragent the user may use, a list, or nothing (all).
class TNDostForm : public CodeDialog {
public:
    explicit TNDostForm(ui::Component* owner);
    ui::Label NDostL{this, "NDostL"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::Label IzpE{this, "IzpE"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    // A condition on KLIENTY that the program builds (never a user's text), and whether the
    // contragent must satisfy it.
    std::string WStr;
    bool RestrictFL = false;
    void PickList() override;
    void BitBtn1Click();
};

class TFormPotr : public CodeDialog {
public:
    explicit TFormPotr(ui::Component* owner);
    ui::Label Label11{this, "Label11"};
    ui::Edit PtrEd{this, "PtrEd"};
    ui::Label PtrL{this, "PtrL"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    void PickList() override;
    void ShowName();
};

class TMaterialForm : public CodeDialog {
public:
    explicit TMaterialForm(ui::Component* owner);
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    bool USLFL = false;    // services instead of materials
    bool NoLotsFL = false; // no batch codes (codes with ".")
    void PickList() override;
};

// Groups: the dialog does not close, by any button, on a code the group table lacks.
class TFGrupa1 : public CodeDialog {
public:
    explicit TFGrupa1(ui::Component* owner);
    ui::Label NDostL{this, "NDostL"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    std::string KartTB = "MatGr";
    void PickList() override;
    bool CheckCode();
};

// Subgroups of group id, or with id2 the kinds of that subgroup; an unknown code keeps the
// dialog open.
class TFGrupa2 : public CodeDialog {
public:
    explicit TFGrupa2(ui::Component* owner);
    ui::Label NDostL{this, "NDostL"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::Label Name{this, "Name"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    std::string KartTB = "MatGrCh";
    std::string id, id2;
    void PickList() override;
    // The name (or, with keyOnly, the key) of the code in KartTB; nothing when there is none.
    std::optional<std::string> Lookup(const std::string& code, bool keyOnly) const;
};

class TFVidCena : public CodeDialog {
public:
    explicit TFVidCena(ui::Component* owner);
    ui::Label NDostL{this, "NDostL"};
    ui::Edit Edit{this, "Edit"};
    ui::Label VidCena{this, "VidCena"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    void PickList() override;
};

class TZaiavkaForm : public CodeDialog {
public:
    explicit TZaiavkaForm(ui::Component* owner);
    ui::Label Label11{this, "Label11"};
    ui::Edit NZaiavkaE{this, "NZaiavkaE"};
    ui::Label NZaiavkaL{this, "NZaiavkaL"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BackBtn{this, "BackBtn"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    void PickList() override;
};

// Whether the session's user may use the warehouse (kind 1) or contragent (kind 2), as the
// server answers for the user of the session.
bool ServerPermits(int kind, const std::string& code);

} // namespace reporting
