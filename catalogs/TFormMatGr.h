// The groups window: the groups of the customers (790), of the materials and goods with their
// subgroups and kinds (792), of the services (794) or the classification of the fixed assets
// (774), chosen by the Tag, each level in its grid and each grid showing the rows under the
// current row of the level above. Edits are written as each row is posted.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

// The tables of the levels of one kind of groups (an empty name: no such level).
struct GroupLevels {
    int Kind = 0;
    const char* Tables[3] = {"", "", ""};
    const char* Titles[3] = {"", "", ""};
};
// The levels the Tag stands for; any other Tag shows the groups of the materials.
const GroupLevels& GroupLevelsOf(int tag);

class TFormMatGr : public ui::Form {
public:
    explicit TFormMatGr(ui::Component* owner);
    ~TFormMatGr() override;

    KartRows tbGr, tbGrCh, tbGrChCh;
    // Each level: its title above its grid.
    ui::Panel pnGr{this, "pnGr"};
    ui::Label lbGr{this, "lbGr", &pnGr};
    ui::DBGrid GrGrid{this, "GrGrid", &pnGr};
    ui::Panel pnGrCh{this, "pnGrCh"};
    ui::Label lbGrCh{this, "lbGrCh", &pnGrCh};
    ui::DBGrid GrChGrid{this, "GrChGrid", &pnGrCh};
    ui::Panel pnGrChCh{this, "pnGrChCh"};
    ui::Label lbGrChCh{this, "lbGrChCh", &pnGrChCh};
    ui::DBGrid GrChChGrid{this, "GrChChGrid", &pnGrChCh};
    ui::Button btnExit{this, "btnExit"};

    // The levels shown (by the Tag the form had when it was set up) and the Tag it had when
    // its caption was set.
    const GroupLevels& Levels() const { return *levels_; }
    int TagAtCaption() const { return tagAtCaption_; }

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormCloseQuery(bool& canClose);
    void tbGrAfterScroll();
    void tbGrChAfterScroll();

protected:
    void TextChanged() override;

private:
    // Opens the tables of the levels of the current Tag.
    void SetUp();
    // A grid losing the focus posts its row; a refused row keeps the focus there.
    void GridExit(ui::DBGrid& grid);
    // A posted row needs its code, unique among the rows under the same row above.
    static void CheckUnique(KartRows& rows, int keys);
    // A row is deleted only when no row of the level below is under it.
    static void CheckNoChildren(KartRows& child);
    // A new row of a lower level takes the keys of the rows above it.
    void NewRow(KartRows& parent, KartRows& child, int keys);
    // The lower level shows the rows under the parent's current row.
    void Follow(KartRows& parent, KartRows& child, int keys);

    const GroupLevels* levels_;
    bool ready_ = false;
    int setUpFor_ = -1;
    int tagAtCaption_ = 0;
};

} // namespace catalogs
