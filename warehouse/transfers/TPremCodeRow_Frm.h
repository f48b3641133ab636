// The row dialog of the transfer from code to code: the incoming article with its stock and
// posting path, the received article with its path, quantity, coefficient and, for a new batch,
// the batch code made by "+" and its supplier. OK hands the values to the document as they are.
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace warehouse {

class TPremCodeRow_Frm : public ui::Form {
public:
    explicit TPremCodeRow_Frm(ui::Component* owner);
    ~TPremCodeRow_Frm() override;

    // " Входящ артикул  ".
    ui::GroupBox InPan{this, "InPan"};
    ui::Label Label1{this, "Label1", &InPan};
    ui::Edit OtSklad{this, "OtSklad", &InPan};
    ui::Label OtSkladName{this, "OtSkladName", &InPan};
    ui::Label Label2{this, "Label2", &InPan};
    ui::Edit OtMat{this, "OtMat", &InPan};
    ui::Label OtMatName{this, "OtMatName", &InPan};
    ui::Label Label3{this, "Label3", &InPan};
    ui::Edit OtKol{this, "OtKol", &InPan};
    ui::Label OtMatMrName{this, "OtMatMrName", &InPan};
    ui::Label Label4{this, "Label4", &InPan};
    ui::Label Label5{this, "Label5", &InPan};
    ui::Label NalKol{this, "NalKol", &InPan};
    ui::Label Label6{this, "Label6", &InPan};
    ui::Label NalSum{this, "NalSum", &InPan};
    ui::Label Label7{this, "Label7", &InPan};
    ui::Edit Stojnost{this, "Stojnost", &InPan};
    // " Получаем артикул ".
    ui::GroupBox DestPan{this, "DestPan"};
    ui::Label Label8{this, "Label8", &DestPan};
    ui::Edit KumSklad{this, "KumSklad", &DestPan};
    ui::Label KumSkladName{this, "KumSkladName", &DestPan};
    ui::Label Label9{this, "Label9", &DestPan};
    ui::Edit KumMat{this, "KumMat", &DestPan};
    ui::Label KumMatName{this, "KumMatName", &DestPan};
    ui::Label Label10{this, "Label10", &DestPan};
    ui::Edit PolKol{this, "PolKol", &DestPan};
    ui::Label PolKolMr{this, "PolKolMr", &DestPan};
    ui::Label Label11{this, "Label11", &DestPan};
    ui::Edit Koef{this, "Koef", &DestPan};
    ui::Label Label12{this, "Label12", &DestPan};
    ui::Edit DostId{this, "DostId", &DestPan};
    ui::Label DostName{this, "DostName", &DestPan};
    ui::Label Label13{this, "Label13", &DestPan};
    ui::Edit DostPart{this, "DostPart", &DestPan};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // Set by the document.
    std::string MKind; // "M", "S", "GP" or "NZP"
    std::string Smet;  // the card field of the kind's account
    std::string Vari;  // the card field of the kind's posting scheme
    core::DateTime SData{};
    // The document's rows: a batch code one of them receives is taken.
    data::DataSet* DocRows = nullptr;

    // Set by the dialog.
    double Kol = 0, Sto = 0, Cen = 0;
    bool NewP = false;
    std::array<std::string, 6> VA1; // the incoming path: account, levels 1 to 5
    std::array<std::string, 6> VA2; // the received path

    void FormShow();
    void FormKeyPress(char32_t& key);
    void OtSkladDblClick(ui::Edit& field);
    void OtSkladExit(ui::Edit& field);
    void OtSkladKeyUp(ui::Edit& field, int& key);
    void OtMatDblClick(ui::Edit& field);
    void OtMatExit();
    void OtMatKeyUp(ui::Edit& field, int& key);
    void OtKolExit();
    void OtKolKeyPress(char32_t& key);
    void KumMatExit();
    void KumMatKeyPress(char32_t& key);
    void PolKolExit();
    void PolKolKeyPress(char32_t& key);
    void KoefExit();
    void DostIdDblClick();
    void DostIdExit();

private:
    // The path of a side from the card's account and scheme with the warehouse and the code at
    // levels 1 and 2; false after "Липсва сметка ".
    bool FindNapr(const std::string& account, const std::string& scheme,
                  const std::string& warehouse, const std::string& code,
                  std::array<std::string, 6>& path);
    // The work-in-progress account of the production settings; with orThirteen "_30" reads
    // (6, 30, 311, 13).
    static std::string WipAccount(bool orThirteen);
    // The "+" of the received code: a new batch code, the incoming batch or the work-in-progress
    // code.
    void MakeBatchCode(char32_t& key);
    bool BatchTaken(const std::string& code) const;
    bool inExit_ = false;
};

// The row the dialog gives, appended to the document's rows (RNum the rows before it plus 1).
void AppendCodeTransferRow(data::DataSet& rows, const TPremCodeRow_Frm& d, int kind);

} // namespace warehouse
