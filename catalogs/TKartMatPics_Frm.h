// The pictures card of an article (Mat_Pics): the article, from the caller's row (MatMemTb) or
// typed in, and its numbered pictures with their descriptions; a picture file is stored in
// the row. Opened as a window from the menu or modally by the documents' line dialogs.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

class TKartMatPics_Frm : public ui::Form {
public:
    explicit TKartMatPics_Frm(ui::Component* owner);
    ~TKartMatPics_Frm() override;

    // The article's row (Id, Text_Text), filled by a caller before showing.
    data::MemTable MatMemTb;
    KartRows tbPics;
    ui::Label Label1{this, "Label1"};
    ui::Edit edMat{this, "edMat"};
    ui::Label MatL{this, "MatL"};
    ui::DBGrid PicsGrid{this, "PicsGrid"};
    ui::Label PicL{this, "PicL"};
    ui::Button btnAdd{this, "btnAdd"};
    ui::Button btnExit{this, "btnExit"};

    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);
    // A known article shows its name and pictures; an unknown one is refused.
    void edMatExit();
    // A picture file chosen by the user (at most kMaxPictureBytes) becomes the article's next
    // picture.
    void btnAddClick();
    void tbPicsAfterScroll();
    void tbPicsNewRecord();
    // A picture needs its article and a number of its own.
    void tbPicsBeforePost();

    static constexpr std::size_t kMaxPictureBytes = 16u * 1024 * 1024;

private:
    void ShowArticle(const std::string& code);
    bool opened_ = false;
    std::string article_;
};

} // namespace catalogs
