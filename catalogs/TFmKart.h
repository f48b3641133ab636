// The card-file base window: one catalogue table browsed a row at a time, with new, edit,
// delete, save and cancel, the numbering of codes from KartPrefix, the go-to field and the
// import button. Card files derive from it, set the table (tbKart) in their constructor, bind
// their edits to fields and replace the handlers they extend, calling the base's.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "catalogs/KartRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace catalogs {

// The card's table as a card names it: alias and table name ("Klienty.DB" is read as Klienty).
struct KartTable {
    std::string DatabaseName = "DBKart";
    std::string TableName;
};

// The dataset the window shows.
struct KartSource {
    data::DataSet* DataSet = nullptr;
};

class TFmKart : public ui::Form {
public:
    explicit TFmKart(ui::Component* owner, std::string name = "FmKart");

    // Data.
    KartTable tbKart;
    KartRows CDSKart;
    data::MemTable MemKart;
    KartSource dsKart;

    // The go-to panel.
    ui::Panel plFind{this, "plFind"};
    ui::Button btnPrior{this, "btnPrior", &plFind};
    ui::Button btnNext{this, "btnNext", &plFind};
    ui::Label lbFind{this, "lbFind", &plFind};
    ui::Edit edFind{this, "edFind", &plFind};
    // The code.
    ui::Label Label1{this, "Label1"};
    ui::Edit Num{this, "Num"};
    // The commands.
    ui::Panel plButtons{this, "plButtons"};
    ui::Button btnNew{this, "btnNew", &plButtons};
    ui::Button btnEdit{this, "btnEdit", &plButtons};
    ui::Button btnDel{this, "btnDel", &plButtons};
    ui::Button btnOK{this, "btnOK", &plButtons};
    ui::Button btnEsc{this, "btnEsc", &plButtons};
    ui::Button btnRep{this, "btnRep", &plButtons};
    ui::Button btnExit{this, "btnExit", &plButtons};
    ui::Button ImportBTN{this, "ImportBTN", &plButtons};

    // State.
    bool Fl = false;   // an edit is pending
    int KartState = 0; // 0 browse, 1 new, 2 edit
    std::string KartAlias, KartTableName, Prefix, FFree, RemoteIDX;
    int razriad = 0, MinID = 0, MaxID = 0;
    bool InheritedFields = false;
    // Fields "Нов" never carries over from the card shown (a person's identity data).
    std::set<std::string> NotInherited;
    bool FireBirdFL = false;
    int PostResult = 0; // rows refused by the last write

    // The edit shows the field and "Запис" writes it back; Num is bound to the first field.
    void BindField(ui::Control& control, const std::string& field);
    // A new card with the code and the name (the second field) filled in, for callers that
    // complete a card the user has started elsewhere.
    void PresetNewCard(const std::string& code, const std::string& name);
    // Positions an open card on the code, or on the nearest one.
    void GoToKey(const std::string& code);
    // The alias the server calls use ("FBDATA", or the card's own alias).
    const std::string& ServerAlias() const { return serverAlias_; }

    // Handlers; a card file replaces one and calls the base's.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(ui::CloseAction& action);
    virtual void FormCloseQuery(bool& canClose);
    virtual void FormKeyPress(char32_t& key);
    // Esc closes the window; a card in edit asks first and, on yes, drops the edit.
    void EscapeKey();
    virtual void btnNewClick();
    virtual void btnEditClick();
    virtual void btnDelClick();
    virtual void btnOKClick();
    virtual void btnEscClick();
    virtual void btnRepClick();
    virtual void btnExitClick();
    virtual void ImportBTNClick();
    virtual void tbKartAfterScroll();
    virtual void tbKartAfterPost();
    virtual void NumExit();
    virtual void NumKeyPress(char32_t& key);
    virtual void edFindChange();
    virtual void edFindKeyUp(int& key);
    virtual void edFindDblClick();
    void btnPriorClick();
    void btnNextClick();

protected:
    // The shown dataset; throws core::Error when the card has none.
    data::DataSet& Rows();
    bool HasRows() const { return dsKart.DataSet != nullptr && dsKart.DataSet->Active(); }
    // The bound controls from the current row, and back into it; false (with the message and
    // the control focused) when a value does not fit its field.
    void LoadFields();
    bool StoreFields();
    // Called after the bound controls were filled from the current row (names beside codes).
    virtual void FieldsLoaded() {}
    // Browse state: fields locked, buttons as the user may use them.
    virtual void SetBrowsing();
    // The first key field's text of the current row.
    std::string CurrentKey();
    // True when another row holds the code.
    bool CodeExists(const std::string& code);
    bool CodeInRange(const std::string& code) const;
    // The nearest row to the code by the first key field.
    void LocateNearest(const std::string& code);

private:
    struct Binding {
        ui::Control* Control;
        std::string Field;
    };
    void ReadNumbering();
    void ApplyUserRights();

    std::vector<Binding> bindings_;
    std::string serverAlias_;
    bool editingLocked_ = false; // the user is in the list without editing buttons
    bool loading_ = false;
};

} // namespace catalogs
