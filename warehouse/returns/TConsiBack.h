// The protocol of goods returned from consignment (9755): the client, the dates, the number and
// the currency, lines taken protocol by protocol in the consignment line dialog, deletion, the
// save through the server and the reversal. The protocol of returned goods (9719) is built on it.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"

namespace warehouse {

class TConsiBack : public ui::Form {
public:
    explicit TConsiBack(ui::Component* owner);
    ~TConsiBack() override;

    ui::Panel CustP{this, "CustP"};
    ui::Label Label1{this, "Label1", &CustP};
    ui::Edit edID{this, "edID", &CustP};
    ui::Edit edNm{this, "edNm", &CustP};
    ui::Label Label2{this, "Label2", &CustP};
    ui::Edit edCity{this, "edCity", &CustP};
    ui::Label Label3{this, "Label3", &CustP};
    ui::Edit edAddr{this, "edAddr", &CustP};
    ui::Label Label4{this, "Label4", &CustP};
    ui::Edit edPhon{this, "edPhon", &CustP};
    ui::Label Label5{this, "Label5", &CustP};
    ui::Edit edBank{this, "edBank", &CustP};
    ui::Label Label6{this, "Label6", &CustP};
    ui::Edit edBankS{this, "edBankS", &CustP};
    ui::Label Label7{this, "Label7", &CustP};
    ui::Edit edBULStat{this, "edBULStat", &CustP};
    ui::Label Label8{this, "Label8", &CustP};
    ui::Edit edDanN{this, "edDanN", &CustP};
    ui::Label Label9{this, "Label9", &CustP};
    ui::Edit edMOL{this, "edMOL", &CustP};
    ui::Label Label10{this, "Label10"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label11{this, "Label11"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label12{this, "Label12"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label13{this, "Label13"};
    ui::Edit VidValutaE{this, "VidValutaE"};
    ui::Label VidValutaL{this, "VidValutaL"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button btnnew{this, "btnnew"};
    ui::Button delBtn{this, "delBtn"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::SpeedButton QuitSB{this, "QuitSB"};
    ui::SpeedButton StornoSB{this, "StornoSB"};

    int Period = 0;
    bool Fl_DDS = false;
    std::string OldVal;
    double Sum = 0, DDS = 0, SumDDS = 0;

    // The lines (structure W789); null when it could not be borrowed.
    data::MemTable* Lines() { return TempCDS.get(); }
    bool ProtocolLinesStarted() const { return Prot_Fl; }

    void edIDExit();
    void edIDDblClick();
    void edIDKeyUp(int& key);
    void SchDateExit();
    void MaskEditdExit();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void ENDocExit();
    void VidValutaEExit();
    void VidValutaEDblClick();
    void VidValutaEKeyUp(int& key);
    virtual void btnnewClick();
    void delBtnClick();
    void OkBtnClick();
    void QuitSBClick();
    void StornoSBClick();
    void FormKeyPress(char32_t& key);

    // The header record (No 1) and the line records of the protocol.
    virtual void AppendRecords(data::DataSet& records);

protected:
    TConsiBack(ui::Component* owner, int tag);
    // The register and counter of the protocol's numbers, and the message 2015's wParam.
    virtual const char* NumberRegister() const { return "ConsiProtBack"; }
    virtual const char* NumberCounter() const { return "Num_ConsiProtBAck"; }
    virtual int MenuGroup() const { return 975; }
    // Lines from the line dialog of the kind (9751 by consignment protocol, with the consignment
    // line mode on; 900 by the client's protocol), one per call, with the line sign and the
    // receiving warehouse.
    void AddProtocolLines(int sign, int kind, const std::string& receivingWarehouse);
    // The number the save sends: the typed one checked again, or a new one drawn; empty when
    // the save stops.
    std::string ProtocolNumber();
    void SumLines();
    void ClearCustomer();

    std::unique_ptr<data::MemTable> TempCDS;
    bool Prot_Fl = false;
    std::string acceptedClient_;

private:
    void BuildControls();
    void BindEvents();
    void BorrowLines();
    // The client's goods on the consignment account, read for the first line; false, with the
    // missing setting named, when the consignment settings name no account.
    bool ReadConsignmentBalances();
};

// The 22 values of a protocol line from the current line of the table, with the client.
returned_goods_rows::LineWriter ReturnLineValues(data::DataSet& line, const std::string& client);

void RegisterConsignmentReturnWindow();

} // namespace warehouse
