// The protocol of returned goods (9719): the protocol of goods returned from consignment with a
// receiving warehouse, lines by the client's protocols or by consignment protocols, and the
// receiving accounts of a line by protocol taken from the material card.
#pragma once
#include <string>

#include "warehouse/returns/TConsiBack.h"

namespace data {
class DataSet;
}

namespace warehouse {

class TFmProtBack : public TConsiBack {
public:
    explicit TFmProtBack(ui::Component* owner);

    ui::Label Label14{this, "Label14"};
    ui::Edit edSkld{this, "edSkld"};
    ui::Label lSkld{this, "lSkld"};

    void edSkldExit();
    void edSkldDblClick();
    void btnnewClick() override;
    // The receiving accounts of a line by protocol, every time a line is posted.
    void Table1BeforePost(data::DataSet& line);
    void AppendRecords(data::DataSet& records) override;

protected:
    const char* NumberRegister() const override { return "S_ProtBack"; }
    const char* NumberCounter() const override { return "Num_ProtB"; }
    int MenuGroup() const override { return 971; }
};

// The card fields of the receiving account and its posting scheme for a line standing on
// `account`: of the parameter account 200 "Smetka"/"Vari", 205 "Smetka304"/"Vari304", 210
// "Smetka303"/"Vari303", the last that matches; none: "", "".
struct ReceivingCardFields {
    std::string Account, Scheme;
};
ReceivingCardFields ReceivingFieldsFor(const std::string& account);

void RegisterReturnedGoodsWindow();

} // namespace warehouse
