// The card file of materials and goods (Mat): name, units, groups, codes, VAT, price and the
// accounts of each kind of stock. New codes may come from the article-code composer, whose
// text is split into the group fields.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"

namespace catalogs {

// The article-code composer of the kind: True and the composed text in Code, False when
// cancelled. Installed by the subsystem that owns the code schemes.
using ArticleCodeComposer = std::function<bool(int Kind, std::string& Code)>;
void SetArticleCodeComposer(ArticleCodeComposer composer);

// The card's fields the composed text of a kind fills, with their widths in characters, in
// order; "" for a part that fills no field. Empty for a kind whose text is not split.
struct CodePart {
    std::string Field;
    int Width = 0;
};
std::vector<CodePart> ArticleCodeParts(int kind, const std::string& code);
// The code of the card: the composed code without its page mark ("#" products, "§" cylinders).
std::string StoredArticleCode(const std::string& code);
// The article's name from the names a generator gives behind the code's "@" (kinds 5, 9 and
// 10, joined by blanks); empty for the other kinds.
std::string ComposedArticleName(int kind, const std::string& data);

class TFmKart_Mat : public TFmKart {
public:
    explicit TFmKart_Mat(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbFirstMr{this, "lbFirstMr"};
    ui::Edit edFirstMr{this, "edFirstMr"};
    ui::Label lbSecondMr{this, "lbSecondMr"};
    ui::Edit edSecondMr{this, "edSecondMr"};
    ui::Label lbKoef{this, "lbKoef"};
    ui::Edit edKoef{this, "edKoef"};
    ui::Label lbGr{this, "lbGr"};
    ui::Edit edGr{this, "edGr"};
    ui::Label lbGrCh{this, "lbGrCh"};
    ui::Edit edGrCh{this, "edGrCh"};
    ui::Label lbGrChCh{this, "lbGrChCh"};
    ui::Edit edGrChCh{this, "edGrChCh"};
    ui::Label lbColor{this, "lbColor"};
    ui::Edit edColor{this, "edColor"};
    ui::Label lbSize{this, "lbSize"};
    ui::Edit edSize{this, "edSize"};
    // The commercial packaging of the article (a packaging code of MEKOPAK).
    ui::Label lbVidTo{this, "lbVidTo"};
    ui::Edit edVidTo{this, "edVidTo"};
    ui::Label lbAltNum{this, "lbAltNum"};
    ui::Edit edAltNum{this, "edAltNum"};
    ui::Label lbPrDDS{this, "lbPrDDS"};
    ui::Edit edPrDDS{this, "edPrDDS"};
    ui::Label lbCena{this, "lbCena"};
    ui::Edit edCena{this, "edCena"};
    // The accounts of the kinds: materials, finished products, goods (and their second ones).
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Edit edSmetka{this, "edSmetka"};
    ui::Label lbSmetka_pr{this, "lbSmetka_pr"};
    ui::Edit edSmetka_pr{this, "edSmetka_pr"};
    ui::Label lbSmetka303{this, "lbSmetka303"};
    ui::Edit edSmetka303{this, "edSmetka303"};
    ui::Label lbSmetka303_pr{this, "lbSmetka303_pr"};
    ui::Edit edSmetka303_pr{this, "edSmetka303_pr"};
    ui::Label lbSmetka304{this, "lbSmetka304"};
    ui::Edit edSmetka304{this, "edSmetka304"};
    ui::Label lbSmetka304_pr{this, "lbSmetka304_pr"};
    ui::Edit edSmetka304_pr{this, "edSmetka304_pr"};
    ui::CheckBox cbFlStop{this, "cbFlStop"};

    // With setting 4.702.755/100 the composer of the kind of 4.702.755/99 gives the new code;
    // cancelled, no card is started. Without a composer the base "Нов".
    void btnNewClick() override;
    // F8 in the code of a new card: the composer of kind 0.
    void NumKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);

    // The composed text into the code, the group fields and (when the generator names the
    // article) the name of the new card.
    void ApplyComposedCode(int kind, const std::string& composed);
};

// The card opened by a caller: caption "755. Картотека материали и стоки", staying on top,
// modal, positioned on Key.
void ShowMaterialCardModal(const std::string& Key);
// A new article with its code and name filled in, for the user to complete (modal); True when
// the article exists afterwards. Callers that need the article repeat it until it does.
bool ShowNewArticleCard(const std::string& Code, const std::string& Name);
// The article's pictures card owned by a line dialog, its MatMemTb holding the article's row;
// modal.
void ShowArticlePictures(ui::Component& owner, const std::string& Article);

} // namespace catalogs
