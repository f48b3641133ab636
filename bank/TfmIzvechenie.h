// The bank statement entered in one step: TfmIzvechenie (leva, 7098) and its currency descendant
// TfmIzvechenieVal (7099). The header names bank, account, date and number; entries are taken
// from the row dialog as receipts or payments, kept in a draft file, and the whole statement is
// saved as one document.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bank/OneStepLines.h"
#include "bank/OneStepRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}
namespace ui {
class RowLayout;
}

namespace bank {

class TfmIzvechenie : public ui::Form {
public:
    explicit TfmIzvechenie(ui::Component* owner);
    ~TfmIzvechenie() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit edBank{this, "edBank"};
    ui::Label bankL{this, "bankL"};
    ui::Label Label2{this, "Label2"};
    ui::Edit edBankSm{this, "edBankSm"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::Label Label4{this, "Label4"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Button Button1{this, "Button1"};
    ui::Button Button2{this, "Button2"};
    ui::Button Button3{this, "Button3"};
    ui::Button Button4{this, "Button4"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label Label5{this, "Label5"};
    ui::Label StaroSaldo{this, "StaroSaldo"};
    ui::Label Label6{this, "Label6"};
    ui::Label PRIHCap{this, "PRIHCap"};
    ui::Label Label7{this, "Label7"};
    ui::Label RazhCap{this, "RazhCap"};
    ui::Label Label8{this, "Label8"};
    ui::Label NovoSaldo{this, "NovoSaldo"};
    ui::Button BitBtn1{this, "BitBtn1"};
    // Speed buttons take no focus: leaving by them runs no field's exit check.
    ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};

    // The opener's menu pair and feature.
    int mi1 = 0, mi2 = 0, mi3 = 0;

    int NivoZaSaldo = 0;
    double SDT = 0, SKT = 0;
    bool isValuta = false;
    std::string SmetkaBanka;
    std::array<std::string, 5> NIVABanka;
    std::string TBFileName;

    // Opening (on create): the lines table, the default bank, the draft offer; false when the
    // window cannot work (the error shown; it stays without a table).
    virtual bool FormCreate();

    // Handlers.
    void edBankExit();
    // The pick lists of the banks and of the chosen bank's accounts (double click or F10).
    void edBankDblClick();
    void edBankSmDblClick();
    virtual void edBankSmExit();
    virtual void NDocEExit();
    virtual void MaskEdit1Exit();
    virtual void MaskEdit1KeyPress(ui::Component& sender, char32_t& key);
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void EnterRed(int kind);
    void Button3Click();
    void Button4Click();
    virtual void BitBtn1Click();
    void SpeedButton4Click();
    virtual void SpeedButton5Click();
    void SpeedButton3Click();
    void FormClose();

    virtual void UpdateSUMS();
    // Fills the window from a stored statement's rows as the extraction brings them: the header
    // with its exits, the lines, the bank side from the first line, the totals. False when the
    // rows are not a statement of the window's kind. With archive numbers the statement is a posted
    // one, whose own amounts the posted turnover already holds.
    bool LoadStored(data::DataSet& records, std::int64_t sar1 = 0, std::int64_t sar2 = 0);
    std::string FindNapr();
    bool CheckRequiredFields();

    // The lines table (the fields of SIzvlRed).
    data::MemTable* Lines() const { return lines_.get(); }
    data::MemTable* Shown() const { return view_.get(); }
    // The figures as shown, in ten-thousandths.
    const DayTotals& Totals() const { return totals_; }
    std::int64_t OldSaldo() const { return oldSaldo_; }
    // The draft file of the current number and date; "" until both are known.
    const std::string& DraftPath() const { return draftPath_; }

protected:
    TfmIzvechenie(ui::Component* owner, bool currency);

    // The row dialog of an entry of the kind over the lines given (empty for a new entry): the
    // lines on OK, nullopt when cancelled.
    virtual std::optional<std::vector<DialogLine>> EditEntry(int kind,
                                                             std::vector<DialogLine> lines);
    virtual TakeOverContext TakeOverFor() const;
    virtual void RestoreFromDraft();
    // The currency window's currency and rate (nothing in leva).
    virtual void SetCurrency(const std::string&, const std::string&) {}
    virtual std::string CurrencyCode() const { return {}; }
    virtual std::string CurrencyRate() const { return {}; }
    virtual std::vector<ui::DBGridColumn> GridColumns() const;
    // The statement head sent by a save.
    virtual void FillHead(OneStepHead& head) const;
    void WriteDraftFile();
    void RemoveDrafts();
    void ShowAmount(ui::Label& l, std::int64_t tenThousandths);
    std::optional<core::DateTime> Date() const;
    bool Refuse(const std::string& text, ui::Control& c, bool clear);
    void ShowLines();
    // Puts the lines table on the grid's row; false when there is none.
    bool CurrentLine();

    std::unique_ptr<data::MemTable> lines_;
    // What the grid shows of the lines, row for row.
    std::unique_ptr<data::MemTable> view_;
    std::vector<ui::Edit*> required_;
    std::string draftPath_;
    // The account, number and year last named as already used.
    std::string namedNumber_;
    std::int64_t oldSaldo_ = 0;
    DayTotals totals_;
    // The stored statement the window was filled from: it stays posted until its reversal, so
    // its own amounts are left out of the posted turnover beside its lines.
    struct StoredStatement {
        core::DateTime Date;
        std::string Path;
        std::int64_t Prihod = 0, Razhod = 0;
    };
    std::optional<StoredStatement> stored_;

    // The window by rows; `currencyRows` places the currency's rows from the row it is given
    // and says how many it took.
    void ArrangeRows(const std::function<int(ui::RowLayout&, int)>& currencyRows);

private:
    void BuildControls();
    void BindEvents();
    bool OfferDraft();
};

class TfmIzvechenieVal : public TfmIzvechenie {
public:
    explicit TfmIzvechenieVal(ui::Component* owner);

    ui::Label Label9{this, "Label9"};
    ui::Edit edValuta{this, "edValuta"};
    ui::Label lValuta{this, "lValuta"};
    ui::Label Label10{this, "Label10"};
    ui::Edit edKurs{this, "edKurs"};

    void edValutaExit();
    void edValutaDblClick();
    void edKursExit();
    void edBankSmExit() override;
    void MaskEdit1Exit() override;
    void MaskEdit1KeyPress(ui::Component& sender, char32_t& key) override;

protected:
    std::optional<std::vector<DialogLine>> EditEntry(int kind,
                                                     std::vector<DialogLine> lines) override;
    TakeOverContext TakeOverFor() const override;
    void RestoreFromDraft() override;
    void SetCurrency(const std::string& code, const std::string& rate) override;
    std::string CurrencyCode() const override { return edValuta.Text(); }
    std::string CurrencyRate() const override { return edKurs.Text(); }
    std::vector<ui::DBGridColumn> GridColumns() const override;
    void FillHead(OneStepHead& head) const override;
};

} // namespace bank
