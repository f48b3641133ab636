// The land-lease card files: owners, heirs, municipalities, massifs, localities, plots, rent
// kinds and lease contracts on one pattern. A child card shows the rows under the upper rows
// chosen in its level selectors; its new code is one more than the largest under them.
#pragma once
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"

namespace contracts {

// One upper level of a child card: its table with its key (the upper levels' keys first), the
// column of the card's table that holds its code, the name shown beside it, and its pick list.
struct LandLeaseLevel {
    std::string Caption;           // " Собственик "
    std::string Table;             // Owners
    std::vector<std::string> Keys; // Num; or ObN, Akod
    std::string NameField;         // Ime
    std::string CardColumn;        // the card's column: Owner
    std::string ListCaptions;      // "Номер@ЕГН@Име на собственика"
    std::string ListFields;        // the listed fields after the key: EGN, Ime
};

// The card's own pick list (F10 or a double click in "Иди на...").
struct LandLeaseList {
    std::string Captions;
    std::string Fields;
};

class TLandLeaseKart : public catalogs::TFmKart {
public:
    TLandLeaseKart(ui::Component* owner, std::string name, const std::string& table);

    static constexpr int kMaxLevels = 3;
    ui::Label lbLevel0{this, "lbLevel0"}, lbLevel1{this, "lbLevel1"}, lbLevel2{this, "lbLevel2"};
    ui::Edit edLevel0{this, "edLevel0"}, edLevel1{this, "edLevel1"}, edLevel2{this, "edLevel2"};
    ui::Label LevelName0{this, "LevelName0"}, LevelName1{this, "LevelName1"},
        LevelName2{this, "LevelName2"};
    // "<<" and ">>" of each level: its previous and next row under the upper rows shown.
    ui::Button btnLevelPrior0{this, "btnLevelPrior0"}, btnLevelPrior1{this, "btnLevelPrior1"},
        btnLevelPrior2{this, "btnLevelPrior2"};
    ui::Button btnLevelNext0{this, "btnLevelNext0"}, btnLevelNext1{this, "btnLevelNext1"},
        btnLevelNext2{this, "btnLevelNext2"};

    // The code the card proposes for a new row under the upper rows shown.
    std::string NextCode();

    void FormCreate() override;
    void FormShow() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnDelClick() override;
    void btnOKClick() override;
    void btnRepClick() override;
    void NumExit() override;
    void edFindChange() override;
    void edFindDblClick() override;
    // "Импорт": a CSV or XLS file through the card's import window, each row written as the
    // card writes it.
    void ImportBTNClick() override;
    // Leaving a level's code: the level's row becomes the one shown (or "Липсва в
    // картотеката!"), and the levels below it move to their first rows.
    void LevelExit(int level);
    void LevelDblClick(int level);
    // The level's previous (-1) or next (1) row; the levels below move to their first rows.
    void StepLevel(int level, int direction);

protected:
    // Set by the cards in their constructors.
    void AddLevel(LandLeaseLevel level);
    void PlaceField(ui::Label& label, const std::string& caption, ui::Edit& edit,
                    const std::string& field, int row, int column = 0, bool twoColumns = false);
    void PlaceCheck(ui::CheckBox& box, const std::string& caption, const std::string& field,
                    int row);
    // An edit that must hold a number not below zero.
    void MarkNumber(ui::Edit& edit) { numberEdits_.push_back(&edit); }
    // The personal number checked, as a warning, before "Запис".
    void MarkEgn(ui::Edit& edit) { egnEdit_ = &edit; }
    void SetBrowsing() override;
    LandLeaseList List;
    // "Направете запис или отказ!" or "Запис или отказ!?"; "Съществуващ код" or with "!".
    std::string PendingText = "Направете запис или отказ!";
    std::string ExistingText = "Съществуващ код";
    // The card's "Справка"; none by default.
    virtual void PrintList() {}
    // Checks of a card before its row is posted; false when refused (the message shown).
    virtual bool CheckBeforePost() { return true; }
    // The code's column: the card table's first field, or its last key field in a child card.
    const std::string& CodeField() const { return codeField_; }
    bool IsChild() const { return !levels_.empty(); }
    // The code shown at an upper level.
    std::string LevelCode(int level);

private:
    ui::Edit& LevelEdit(int level);
    ui::Label& LevelLabel(int level);
    ui::Label& LevelNameLabel(int level);
    ui::Button& LevelButton(int level, int direction);
    // The upper rows' codes from level 0 to level.
    std::vector<data::Value> UpperKey(int level);
    // The first row of the level under the upper rows shown; empty when it has none.
    std::string FirstCode(int level);
    bool LevelName(int level, std::string& name);
    void ShowLevels();
    void ApplyRange();
    bool CodeTaken(const std::string& code);

    std::vector<LandLeaseLevel> levels_;
    std::string codeField_;
    std::vector<ui::Edit*> numberEdits_;
    ui::Edit* egnEdit_ = nullptr;
};

// The eight cards.
class TOwners : public TLandLeaseKart {
public:
    explicit TOwners(ui::Component* owner);
    ui::Label lbEGN{this, "lbEGN"}, lbIme{this, "lbIme"}, lbAdres{this, "lbAdres"},
        lbObsId{this, "lbObsId"}, ObsName{this, "ObsName"};
    ui::Edit EGN{this, "EGN"}, Ime{this, "Ime"}, Adres{this, "Adres"}, ObsId{this, "ObsId"};
    // A double click in the municipality while editing: its pick list.
    void ObsIdDblClick();

protected:
    void PrintList() override;
};

class TNasledniciFRM : public TLandLeaseKart {
public:
    explicit TNasledniciFRM(ui::Component* owner);
    ui::Label lbEGN{this, "lbEGN"}, lbName{this, "lbName"}, lbAdress{this, "lbAdress"},
        lbProcent{this, "lbProcent"};
    ui::Edit EGN{this, "EGN"}, Name{this, "Name"}, Adress{this, "Adress"}, Procent{this, "Procent"};

protected:
    void PrintList() override;
    bool CheckBeforePost() override;
};

class TOb6tiniKart : public TLandLeaseKart {
public:
    explicit TOb6tiniKart(ui::Component* owner);
    ui::Label lbName{this, "lbName"};
    ui::Edit Name{this, "Name"};
    ui::CheckBox Grozde{this, "Grozde"};

protected:
    // While browsing the box is greyed when the rent is not paid in grapes.
    void FieldsLoaded() override;
    void SetBrowsing() override;
};

class TAreaKart : public TLandLeaseKart {
public:
    explicit TAreaKart(ui::Component* owner);
    ui::Label lbArea{this, "lbArea"};
    ui::Edit Area{this, "Area"};

protected:
    void PrintList() override;
};

class TAgroMasKart : public TLandLeaseKart {
public:
    explicit TAgroMasKart(ui::Component* owner);
    ui::Label lbMasName{this, "lbMasName"}, lbIdent{this, "lbIdent"}, lbUse{this, "lbUse"},
        lbPlo6t{this, "lbPlo6t"}, lbRenta{this, "lbRenta"};
    ui::Edit MasName{this, "MasName"}, Ident{this, "Ident"}, Use{this, "Use"}, Plo6t{this, "Plo6t"},
        Renta{this, "Renta"};
    // "Въведени ": the area of the plots entered under the locality shown.
    ui::Label lbPL{this, "lbPL"}, PL{this, "PL"};

protected:
    void PrintList() override;
    void FieldsLoaded() override;
};

class TAgroAreasKart : public TLandLeaseKart {
public:
    explicit TAgroAreasKart(ui::Component* owner);
    ui::Label lbName{this, "lbName"}, lbPlo6t{this, "lbPlo6t"};
    ui::Edit Name{this, "Name"}, Plo6t{this, "Plo6t"};
    // "Въведени ": the area of the plots entered under the locality shown.
    ui::Label lbPL{this, "lbPL"}, PL{this, "PL"};

protected:
    void PrintList() override;
    void FieldsLoaded() override;
};

class TARVnoskaFrm : public TLandLeaseKart {
public:
    explicit TARVnoskaFrm(ui::Component* owner);
    ui::Label lbName{this, "lbName"}, lbDim{this, "lbDim"};
    ui::Edit Name{this, "Name"};
    // "Мярка": the units of measure by name; the row keeps the unit's Id.
    ui::ComboBox Dim{this, "Dim"};

    void FormShow() override;

protected:
    void FieldsLoaded() override;
    bool CheckBeforePost() override;

private:
    std::vector<std::string> unitIds_;
};

} // namespace contracts
