// The consignment protocol with discounts (feature 9716): goods, free-text and consignment-
// protocol lines, the discount scheme the goods dialog applies, "По заявка" (the lines of a
// customer order), "Извличане" and the number from the protocols' counter.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "sales/ProtocolWindow.h"

namespace sales {

class TOtsProt : public ProtocolWindow {
public:
    explicit TOtsProt(ui::Component* owner);
    ~TOtsProt() override;

    // The discount scheme.
    ui::GroupBox OtstupkiGB{this, "OtstupkiGB"};
    ui::RadioButton OtsZaDocument{this, "OtsZaDocument", &OtstupkiGB};
    ui::RadioButton OtsPoPos{this, "OtsPoPos", &OtstupkiGB};
    ui::RadioButton OtsPoKlient{this, "OtsPoKlient", &OtstupkiGB};
    ui::RadioButton PoStoki{this, "PoStoki", &OtstupkiGB};
    ui::Label KlOtsL{this, "KlOtsL", &OtstupkiGB};
    ui::Edit KlOts{this, "KlOts", &OtstupkiGB};
    ui::Label PrcL{this, "PrcL", &OtstupkiGB};
    ui::Label GrL{this, "GrL", &OtstupkiGB};
    ui::Edit GrEdit{this, "GrEdit", &OtstupkiGB};
    ui::Memo GrpText{this, "GrpText", &OtstupkiGB};
    ui::Button PrevB{this, "PrevB", &OtstupkiGB};
    ui::Button NextB{this, "NextB", &OtstupkiGB};

    ui::Button IzvlBitBtn{this, "IzvlBitBtn"};
    ui::Button Pozaiavka{this, "Pozaiavka"};
    ui::Label LPoProfN{this, "LPoProfN"};

    // Kind of the source of the last pull (444, a customer order); year and month of the last
    // order checked on the server.
    int TG = 0;
    int ZGod = 0, ZMes = 0;

    void FormCreate() override;
    void btnnewClick() override;
    void OtsZaDocumentClick();
    void OtsPoPosClick();
    void OtsPoKlientClick();
    void KlOtsExit();
    void PoStokiClick();
    void PrevBClick();
    void NextBClick();
    // OnDblClick of the four scheme buttons: the button's state inverted.
    void OtsPoKlientDblClick(ui::Component& Sender);
    void IzvlBitBtnClick();
    // "По заявка".
    void PozaiavkaClick();

    // The balance table of the customer's protocols has been built for this window.
    bool ProtocolTableBuilt() const { return Prot_fl; }

private:
    void BuildControls();
    void AddConsignmentLines();
    void EnableGroupBrowser(bool on);
    void ShowGroupRow();
    bool Prot_fl = false;
    // The discount groups the browser moves over, and its row.
    std::unique_ptr<data::MemTable> groups_;
};

} // namespace sales
