// The row dialogs of the cash orders in leva: the basis document with its counter account
// (TPKO1InputF, TRKO1InputF), the advance of an accountable person (TPKO1MOLF, TRKO1MOLF) and
// the business trip of the payment order (TRKO1Komand).
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace cash {

// "Въведете:": a basis document and its counter account chosen through TFBank22Lv.
class TPKO1InputF : public ui::Form {
public:
    explicit TPKO1InputF(ui::Component* owner) : TPKO1InputF(owner, false) {}

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the kind of the basis document
    ui::Label LDoc{this, "LDoc"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the basis text
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit3{this, "Edit3"}; // the document number
    ui::Button BitBtn3{this, "BitBtn3"};
    ui::Label LSmet{this, "LSmet"};
    ui::Label Label4{this, "Label4"};
    ui::Label LSuma{this, "LSuma"};
    ui::Label Label5{this, "Label5"};
    ui::Label LMSmet{this, "LMSmet"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // Given by the order.
    std::string ASmet, MSmet, VARI, MSM2;
    std::array<std::string, 5> ANiva;
    core::DateTime SDate{};
    double sss = 0;
    std::array<std::string, 5> TTAn;
    // Results.
    std::string RetSmet, RetText, RetMSmet, RetMS2;
    double RetKol = 0, RetSum = 0;

    void Edit1DblClick();
    void Edit1Exit();
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    TPKO1InputF(ui::Component* owner, bool payment);

private:
    bool payment_;
};

class TRKO1InputF : public TPKO1InputF {
public:
    explicit TRKO1InputF(ui::Component* owner) : TPKO1InputF(owner, true) {}
};

// "Върнат аванс от МОЛ:": one advance row of the person.
class TPKO1MOLF : public ui::Form {
public:
    explicit TPKO1MOLF(ui::Component* owner) : TPKO1MOLF(owner, false) {}

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit2{this, "Edit2"}; // the amount
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit3{this, "Edit3"}; // the kind of the basis document
    ui::Label LDoc{this, "LDoc"};
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit1{this, "Edit1"}; // the basis text
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit4{this, "Edit4"}; // the document number
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    std::string RMOL, RMOLSm, RVari;
    std::string RSmet;

    void Edit2Exit();
    void Edit3DblClick();
    void Edit3Exit();
    void BitBtn1Click();

protected:
    TPKO1MOLF(ui::Component* owner, bool payment);
};

class TRKO1MOLF : public TPKO1MOLF {
public:
    explicit TRKO1MOLF(ui::Component* owner) : TPKO1MOLF(owner, true) {}
};

// The business trip of a payment order: text, amount and department.
class TRKO1Komand : public ui::Form {
public:
    explicit TRKO1Komand(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit3{this, "Edit3"}; // the text
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"}; // the amount
    ui::Label Label3{this, "Label3"};
    ui::Edit Edit1{this, "Edit1"}; // the department
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    void Edit1DblClick();
    void Edit2Exit();
    void BitBtn1Click();
};

// The text of a kind of basis document (MD); "" when there is none.
std::string DocumentKindText(const std::string& code);

} // namespace cash
