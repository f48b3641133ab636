// The clients' discounts by goods groups: per client a percentage for each goods group
// (OtsPoStoki_kart) and for each subgroup of a group (OtsPoStokiSub_kart). The client, the group
// and the subgroup are chosen in their catalogues; the two discount tables show the row of that
// choice. "Справка" prints them, "Импорт" reads group discounts from a CSV or XLS file.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace sales {

class TOtsPoStoki_Frm : public ui::Form {
public:
    explicit TOtsPoStoki_Frm(ui::Component* owner);
    ~TOtsPoStoki_Frm() override;

    // The discount tables and the catalogues.
    catalogs::KartRows CDS_Kart;
    catalogs::KartRows CDS_SubKart;
    data::MemTable CuCDS;
    data::MemTable GRCDS;
    data::MemTable SubGRCDS;

    // An edit started by "Нов" or "Корекция" is pending.
    bool Fl = false;
    // The provider name of the subgroup table.
    std::string SubDSP;

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::Edit Num{this, "Num", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::Edit DBEdit1{this, "DBEdit1", &GroupBox1};
    ui::Panel plFind{this, "plFind", &GroupBox1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &plFind};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &plFind};
    ui::Label Label3{this, "Label3", &plFind};
    ui::Edit edFind{this, "edFind", &plFind};

    ui::GroupBox GroupBox2{this, "GroupBox2"};
    ui::Label Label4{this, "Label4", &GroupBox2};
    ui::Edit MNum{this, "MNum", &GroupBox2};
    ui::Label Label5{this, "Label5", &GroupBox2};
    ui::Edit DBEdit3{this, "DBEdit3", &GroupBox2};
    ui::Panel Panel2{this, "Panel2", &GroupBox2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2};
    ui::Label Label6{this, "Label6", &Panel2};
    ui::Edit Edit1{this, "Edit1", &Panel2};
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Prc{this, "Prc", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};

    ui::GroupBox GroupBox3{this, "GroupBox3"};
    ui::Label Label9{this, "Label9", &GroupBox3};
    ui::Edit SNUM{this, "SNUM", &GroupBox3};
    ui::Label Label10{this, "Label10", &GroupBox3};
    ui::Edit DBEdit4{this, "DBEdit4", &GroupBox3};
    ui::Panel Panel3{this, "Panel3", &GroupBox3};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5", &Panel3};
    ui::SpeedButton SpeedButton6{this, "SpeedButton6", &Panel3};
    ui::Label Label11{this, "Label11", &Panel3};
    ui::Edit Edit2{this, "Edit2", &Panel3};
    ui::Label Label12{this, "Label12", &GroupBox3};
    ui::Edit SubPrc{this, "SubPrc", &GroupBox3};
    ui::Label Label13{this, "Label13", &GroupBox3};

    ui::Panel Panel1{this, "Panel1"};
    ui::Button btnNew{this, "btnNew", &Panel1};
    ui::Button btnEdit{this, "btnEdit", &Panel1};
    ui::Button btnDel{this, "btnDel", &Panel1};
    ui::Button btnOK{this, "btnOK", &Panel1};
    ui::Button btnEsc{this, "btnEsc", &Panel1};
    ui::Button btnRep{this, "btnRep", &Panel1};
    ui::Button BitBtn2{this, "BitBtn2", &Panel1};
    ui::SpeedButton ImportBTN{this, "ImportBTN", &Panel1};

    void FormCreate();
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyPress(char32_t& key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void edFindChange();
    void edFindDblClick();
    void edFindKeyUp(int& key);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Edit1Change();
    void Edit1DblClick();
    void Edit1KeyUp(int& key);
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Edit2Change();
    void Ob6AfterScroll();
    void GRTbAfterScroll();
    void SubTbAfterScroll();
    void btnNewClick();
    void btnEditClick();
    void btnOKClick();
    void btnEscClick();
    void btnDelClick();
    void btnRepClick();
    void ImportBTNClick();
    void BitBtn2Click();

private:
    // The previous or next row of a list, and the nearest row to a typed key; nothing while a
    // row is being edited.
    void Step(data::DataSet& ds, bool forward);
    void FindTyped(data::MemTable& ds, const ui::Edit& typed);
    // Both discount tables are open.
    bool Ready() const;
    bool Editing(const data::DataSet& ds) const;
    // The code of a catalogue's current row, "" when it has none.
    static std::string Current(data::MemTable& ds, const std::string& field);
    // The rows the discount tables show: the current client and group, and the subgroup too
    // unless wholeGroup (every subgroup row of the client's group).
    void Refilter(bool wholeGroup = false);
    // The catalogue texts and the percentages of the shown rows.
    void ShowRows();
    void SetBrowsing();
    // The group pick list from the text; "" when nothing was chosen.
    void PickGroup(const std::string& start);
    bool PostGroupRow();
    bool PostSubgroupRow();

    std::string cust_, gr_, subGr_;
    bool wholeGroup_ = false;
    bool scrolling_ = false;
};

} // namespace sales
