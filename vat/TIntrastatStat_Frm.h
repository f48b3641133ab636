// The editor "Интрастат данни": the Intrastat rows of a year, month and flow in a grid, edited
// through the server's edit of the rows (new rows with their declaration number, deletions, codes
// from the catalogues' pick lists, a duplicate row merged into the row of its key), the
// commodity-code filter, the row count and value totals; the changes are written by "Запис".
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/Value.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace vat {

class TIntrastatStat_Frm : public ui::Form {
public:
    explicit TIntrastatStat_Frm(ui::Component* owner);
    ~TIntrastatStat_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Edit God{this, "God", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Edit Mes{this, "Mes", &Panel1};
    ui::RadioGroup Vid{this, "Vid", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::BitBtn BitBtn2{this, "BitBtn2", &Panel1};
    ui::BitBtn BitBtn3{this, "BitBtn3", &Panel1};
    ui::BitBtn SaveToXML{this, "SaveToXML", &Panel1};
    ui::DBGrid Grd{this, "Grd"};
    ui::Panel Panel2{this, "Panel2"};
    ui::Label Br{this, "Br", &Panel2};
    ui::Label SM{this, "SM", &Panel2};
    ui::Label Label3{this, "Label3", &Panel2};
    ui::Edit filt{this, "filt", &Panel2};
    ui::Label FiltCap{this, "FiltCap", &Panel2};

    // The rows of the months shown so far, as edited here; each row has its own "_Row".
    std::unique_ptr<data::MemTable> RCDS;
    // The declaration number of the shown flow, -1 when none is known.
    int RNom = -1;
    // The period and flow filter; the upper-cased field of the column last entered.
    std::string FStr, DefCol;
    // Whether this window holds the server's edit of the rows.
    bool Editing = false;

    void FormShow();
    void GodExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void SaveToXMLClick();
    void filtExit();
    void filtKeyDown(int& key);
    void GrdColEnter();
    void GrdDblClick();
    void GrdKeyUp(int& key);
    // A posted row whose key another row holds: merged into that row after the question.
    void RCDSBeforePost(data::DataSet& ds);
    void RCDSAfterChange();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);

    // The rows added, deleted or changed since the rows were fetched.
    int PendingChanges() const;
    int Flow() const { return Vid.ItemIndex() == 1 ? 2 : 1; }

private:
    void BuildControls();
    void BindEvents();
    // Brings the month's rows from the server unless they are here already.
    void Fetch(int year, int month);
    // Forgets every row and the months fetched.
    void Reset();
    void ShowCountAndTotals();
    struct Diff {
        std::vector<std::vector<data::Value>> Deleted, Written;
        int Count = 0;
    };
    Diff Changes() const;

    std::map<std::int64_t, std::vector<data::Value>> fetched_; // by _Row
    std::set<std::pair<int, int>> months_;
    std::int64_t lastRow_ = 0;
    std::string idFilter_;
    bool loading_ = false;
};

} // namespace vat
