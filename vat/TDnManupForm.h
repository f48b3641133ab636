// The row dialog of the older VAT ledger's manipulation: the one or two rows asked in a grid and
// the buttons of the chosen manipulation, each closing the dialog with its code after a Yes.
#pragma once
#include <memory>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace vat {

// The codes the dialog closes with; any other result ends the manipulation.
inline constexpr int kManupDelete = 5;
inline constexpr int kManupAnnul = 6;
inline constexpr int kManupTaxNumber = 7;
inline constexpr int kManupClient = 10;
inline constexpr int kManupSubject = 20;

class TDnManupForm : public ui::Form {
public:
    explicit TDnManupForm(ui::Component* owner);
    ~TDnManupForm() override;

    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn ZalB{this, "ZalB"};
    ui::BitBtn AnulB{this, "AnulB"};
    ui::BitBtn KorBtn{this, "KorBtn"};
    ui::BitBtn KorKlBtn{this, "KorKlBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    // The rows shown (No, NDoc, DNo, Klient, MD_Text, PredmSd, ObSum).
    std::unique_ptr<data::MemTable> ManiQ;

    // Shows the rows and the buttons of manipulation Mode (1 and 3 the deletion, annulment and
    // subject; 2 the tax number, client and subject).
    void SetRows(std::unique_ptr<data::MemTable> rows, int Mode);

    void ZalBClick();
    void AnulBClick();
    void KorBtnClick();
    void KorKlBtnClick();
    void BitBtn1Click();

private:
    // Closes with the code after a Yes to the question.
    void CloseAfterYes(const char* question, int code);
};

} // namespace vat
