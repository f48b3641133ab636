// The vehicle protocol "Протокол МПС" (1/910/9101): what was done to or paid for the firm's
// vehicles on one date, saved as document 9101, and its line dialog "Въведете:".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/ServiceEntry.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

// One row of a protocol.
struct ProtocolLine {
    std::string Vehicle;
    std::int64_t Km = 0;
    std::string Kind, Name;
    double Kol = 1, EdCena = 0, Suma = 0;
    std::int64_t NextKm = 0;
    core::DateTime NextDate{}; // the zero date: none
    bool ByKm = false, ByTime = false;
};

// The next mileage and date of the line by the group's interval for its kind, from the protocol
// date; the line is left as it is where the group has no interval.
void ApplyServiceInterval(ProtocolLine& line, const std::string& group, core::DateTime date);

// The protocol's header as the window holds it.
struct ProtocolHead {
    std::string Date, Number, Supplier, Invoice, InvoiceDate, DueDate;
};
// The screen-document records of the protocol: the header (91011), then a row (91012) per line.
std::vector<EntryRecord> ProtocolRecords(const ProtocolHead& head,
                                         const std::vector<ProtocolLine>& lines);

class TTr_ProtokolImput_Fm : public ui::Form {
public:
    explicit TTr_ProtokolImput_Fm(ui::Component* owner);

    ui::Label lbEdit2{this, "lbEdit2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label LB_MarkaModel{this, "LB_MarkaModel"};
    ui::Label LB_DDS{this, "LB_DDS"};
    ui::Label lbKM{this, "lbKM"};
    ui::Edit E_KM{this, "E_KM"};
    ui::Label lbEdit1{this, "lbEdit1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label LB_Pod{this, "LB_Pod"};
    ui::Label lbKol{this, "lbKol"};
    ui::Edit Kol{this, "Kol"};
    ui::Label lbEdCena{this, "lbEdCena"};
    ui::Edit EdCena{this, "EdCena"};
    ui::Label lbSumL{this, "lbSumL"};
    ui::Edit SumL{this, "SumL"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label LB_NextKm{this, "LB_NextKm", &GroupBox1};
    ui::Label LB_NextData{this, "LB_NextData", &GroupBox1};
    ui::CheckBox CB_KM{this, "CB_KM"};
    ui::CheckBox CB_M{this, "CB_M"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    double Old_Suma = 0;
    core::DateTime BData{};
    core::DateTime NData{};
    std::int64_t NKm = 0;
    std::string Group = "0";
    std::int64_t InitialKm = 0;

    // Fills the dialog from a line (its amount is also the old amount).
    void Fill(const ProtocolLine& line);
    // The line the dialog holds.
    ProtocolLine Line() const;

    // False with "Грешно МПС" when the vehicle is unknown.
    bool CheckVehicle();
    void CheckKind();
    void Edit2Exit();
    void Edit1Exit();
    void E_KMExit();
    void AmountExit(ui::Edit& field, const char* empty);
    void OKBtnClick();

private:
    void ShowNext();
};

class TTr_Protokol_Frm : public ui::Form {
public:
    explicit TTr_Protokol_Frm(ui::Component* owner);
    ~TTr_Protokol_Frm() override;

    ui::Label lbDate{this, "lbDate"};
    ui::MaskEdit Date{this, "Date"};
    ui::Label lbENDoc{this, "lbENDoc"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label lbDost{this, "lbDost"};
    ui::Edit E_Dost{this, "E_Dost"};
    ui::Label L_Dost{this, "L_Dost"};
    ui::Label lbNFra{this, "lbNFra"};
    ui::Edit E_NFra{this, "E_NFra"};
    ui::Label lbOtData{this, "lbOtData"};
    ui::MaskEdit OtData{this, "OtData"};
    ui::Label lbPadej{this, "lbPadej"};
    ui::MaskEdit DPadej{this, "DPadej"};
    data::MemTable M_Table;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label lbSuma{this, "lbSuma"};
    ui::Edit E_Suma{this, "E_Suma"};
    ui::Button btnnew{this, "btnnew"};
    ui::Button EdBtn{this, "EdBtn"};
    ui::Button btnDel{this, "btnDel"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Button Button1{this, "Button1"};

    std::string RNum;
    std::string LKm = "0";
    std::string ID_Gr = "0";
    std::string DefCol;

    void btnnewClick();
    void EdBtnClick();
    void btnDelClick();
    void OkBtnClick();
    void btnStornoClick();
    void Button1Click();
    // A date field left: a wrong date keeps the focus; the rows by time get their next dates
    // again from the protocol date.
    void DateExit(ui::MaskEdit& field);

    // The rows of the grid.
    std::vector<ProtocolLine> Lines() const;

private:
    void Append(const ProtocolLine& line);
    void Store(const ProtocolLine& line);
    ProtocolLine Current() const;
    void ShowTotal();
    void Clear();
    // The protocol date; nothing, after the message and with the focus on the date, when it is
    // not a date.
    std::optional<core::DateTime> ProtocolDate();
    double total_ = 0;
};

} // namespace assets
