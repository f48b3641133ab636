// The steps of the first day on the Qt front end that several tests take: a card typed into its
// card file, the purchase invoice that brings goods in, the posting method answered on the way,
// a stored document's archive numbers and print offer.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "app/TFormMess.h"
#include "app/tests/GuiProgram.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/TFormHelp.h"
#include "custom/furniture/TVuskelRec_Frm.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TArhNoForm.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "production/costs/TProNasForm.h"
#include "purchases/TDostForm.h"
#include "purchases/TStokForm.h"
#include "reporting/TFormAccount.h"
#include "sales/TProforma.h"
#include "testing/day/TestDay.h"

namespace app {

template <class T> T* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<T*>(f))
            return w;
    return nullptr;
}

class GuiFirstDaySteps : public GuiProgram {
protected:
    using GuiProgram::GuiProgram;

    // The level values the posting method's question is answered with, by caption.
    std::vector<std::pair<std::string, std::string>> levels_;
    int postingMethods_ = 0;
    // A step that closes the message shown next (a message box or the coded message window)
    // with Enter, keeping its text.
    void AddMessage(testkit::GuiScript& script, const std::string& name, std::string* text) {
        script.Add(
            name,
            [] { return ModalAs<ui::MessageForm>() != nullptr || ModalAs<TFormMess>() != nullptr; },
            [=, this] {
                ui::Form& shown = *ui::App().ActiveModalForm();
                if (text)
                    *text = ModalAs<TFormMess>() ? ModalAs<TFormMess>()->MessL.Caption()
                                                 : ModalAs<ui::MessageForm>()->MessageText();
                Shot(shown, name);
                fe_->SendKey(ui::VK_RETURN);
            });
    }
    // A new card typed into the card file of the menu row: "Нов", the fields, "Запис", then
    // "Изход" once it is stored. `code` receives the card's number.
    template <class Card>
    void AddCard(testkit::GuiScript& script, const std::string& name, int m1, int m2, int m3,
                 std::function<void(Card&)> fill, std::string* code) {
        AddOpen(script, name + "-open", m1, m2, m3);
        script.Add(
            name, [] { return ModalAs<Card>() != nullptr; },
            [=, this] {
                Card& c = *ModalAs<Card>();
                EXPECT_TRUE(fe_->ClickControl(c.btnNew));
                if (code)
                    *code = c.Num.Text();
                fill(c);
                Shot(c, name);
                EXPECT_TRUE(fe_->ClickControl(c.btnOK));
            });
        script.Add(
            name + "-saved",
            [] {
                auto* c = ModalAs<Card>();
                return c != nullptr && !c->Fl;
            },
            [=, this] {
                Card& c = *ModalAs<Card>();
                Shot(c, name + "-saved");
                EXPECT_TRUE(fe_->ClickControl(c.btnExit));
            });
    }
    // Warehouse `code` named `text` typed into 4/702/756, kept by the seed's person 1.
    void AddWarehouse(testkit::GuiScript& script, const std::string& name, const std::string& code,
                      const std::string& text) {
        AddCard<catalogs::TFmKart_Skld>(
            script, name, 4, 702, 756,
            [=, this](catalogs::TFmKart_Skld& c) {
                Retype(c.Num, code);
                Retype(c.DBEdit2, text);
                Retype(c.IdMol, "1");
            },
            nullptr);
    }
    // The production settings window, open: the finished goods from warehouse 302 onto 611,
    // the materials issued from `issueWarehouse` onto 611, then "Запис".
    void AddProductionPlaces(testkit::GuiScript& script, const std::string& name,
                             const std::string& issueWarehouse) {
        script.Add(
            name, [] { return ModalAs<production::TProNasForm>() != nullptr; },
            [=, this] {
                auto& s = *ModalAs<production::TProNasForm>();
                s.RGIzp.SetItemIndex(1);
                s.RadioGroupClick(s.RGIzp);
                Retype(s.EdIzp, "302");
                Retype(s.EdPro, "611");
                s.RGZapr.SetItemIndex(1);
                s.RadioGroupClick(s.RGZapr);
                Retype(s.EdZapr, issueWarehouse);
                Retype(s.EdNP, "611");
                Shot(s, name);
                EXPECT_TRUE(fe_->ClickControl(s.BtnZapis));
            });
    }
    // "Настройка Вускел" ticked on the special production page of 4/802/881 and saved, the
    // window left; `saved` receives the message of the save. `prefix` goes before the steps'
    // and the screenshots' names.
    void AddVariantSetting(testkit::GuiScript& script, const std::string& prefix,
                           std::string* saved) {
        AddOpen(script, prefix + "02-open-settings", 4, 802, 881);
        script.Add(
            prefix + "03-settings", [] { return ModalAs<admin::TForm881>() != nullptr; },
            [=, this] {
                const std::string page = "Специални настройки производство";
                auto& f = *ModalAs<admin::TForm881>();
                for (ui::TreeNode* n : f.TreeView1.Nodes())
                    if (n->Text() == page) {
                        f.TreeView1.UserSelect(n);
                        break;
                    }
                admin::SettingsPageView* p = f.PageByCaption(page);
                ASSERT_NE(p, nullptr);
                ui::Control* box = p->Find("NED344_Vuskel");
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->Caption(), "Настройка Вускел");
                if (p->Tabs() != nullptr) // the page's rows run over tabs
                    p->Tabs()->UserSelectPage(p->TabOf(*box));
                EXPECT_TRUE(fe_->ClickControl(*box));
                Shot(f, prefix + "03-settings");
                EXPECT_TRUE(fe_->ClickControl(p->SaveBtn));
            });
        AddMessage(script, prefix + "04-settings-saved", saved);
        script.Add(
            prefix + "05-settings-exit", [] { return ModalAs<admin::TForm881>() != nullptr; },
            [this] { EXPECT_TRUE(fe_->ClickControl(ModalAs<admin::TForm881>()->BitBtn1)); });
    }
    // The posting method asked for an account's levels: each empty level filled as its caption
    // names it (the warehouse, the article, the counterparty), then OK. False when not shown.
    bool AnswerPostingMethod() {
        auto* f = ModalAs<reporting::TFormAccount>();
        if (f == nullptr || f->ModalResult() != ui::mrNone)
            return false;
        for (int i = 1; i <= 5; ++i) {
            ui::Edit& zip = f->Zip(i);
            if (!zip.Visible() || !core::Trim(zip.Text()).empty())
                continue;
            const std::string caption = f->LevelLabel(i).Caption();
            for (const auto& [part, value] : levels_)
                if (caption.find(part) != std::string::npos) {
                    Retype(zip, value);
                    break;
                }
        }
        Shot(*f, "posting-method-" + std::to_string(++postingMethods_));
        EXPECT_TRUE(fe_->ClickControl(f->BitBtn1));
        return true;
    }
    // A readiness that answers the posting method's question on the way.
    std::function<bool()> Answering(std::function<bool()> ready) {
        return [this, ready] { return !AnswerPostingMethod() && ready(); };
    }
    // A date field as a user fills it: clicked, the date put in.
    void TypeDate(ui::Control& edit, const std::string& date) {
        EXPECT_TRUE(fe_->ClickControl(edit)) << edit.Name();
        if (!edit.Focused())
            edit.SetFocus();
        edit.SetText(date);
    }
    // A field retyped and left with Enter (the window moves on and checks it). Typing that went
    // astray (the focus taken back by the check of the field before) is typed again.
    void Enter(ui::Control& edit, const std::string& text) {
        Retype(edit, text);
        if (edit.Text().find(text) == std::string::npos)
            Retype(edit, text);
        fe_->SendKey(ui::VK_RETURN);
    }
    // The archive numbers of a stored document closed, then the print offer answered.
    void AddStored(testkit::GuiScript& script, const std::string& name, bool print) {
        script.Add(name + "-archive-numbers",
                   Answering([] { return ModalAs<documents::TArhNoForm>() != nullptr; }),
                   [=, this] {
                       auto& a = *ModalAs<documents::TArhNoForm>();
                       Shot(a, name + "-archive-numbers");
                       EXPECT_TRUE(fe_->ClickControl(a.SpeedButton1));
                   });
        script.Add(
            name + "-print-question", [] { return ModalAs<ui::TDlgForm>() != nullptr; },
            [=, this] {
                auto& q = *ModalAs<ui::TDlgForm>();
                Shot(q, name + "-print-question");
                EXPECT_TRUE(fe_->ClickControl(print ? q.YesBtn : q.NoBtn));
            });
    }
    // The customer order `number` of customer 1 for `qty` of the article from warehouse 1, dated
    // today, typed into 1/703/610 and stored without a print; `lines` receives the order's line
    // count before the save. `prefix` names the screenshots. `onLine` acts on the line once its
    // quantity is typed, the caret still in it; the steps `lineSteps` adds serve the window it
    // opens, then the price.
    void AddOrder(testkit::GuiScript& script, const std::string& prefix, const std::string& number,
                  const std::string& article, const std::string& qty, int* lines,
                  std::function<void(documents::TAFOtsStoki&)> onLine = {},
                  const std::function<void(testkit::GuiScript&)>& lineSteps = {}) {
        const std::string today = core::DateToStr(testkit::Today());
        AddOpen(script, prefix + "-02-open-order", 1, 703, 610);
        script.Add(
            prefix + "-03-order-header",
            [] { return Child<sales::TProforma>() != nullptr && MainIdle(); },
            [=, this] {
                sales::TProforma& f = *Child<sales::TProforma>();
                const auto header = [&] {
                    f.SchDate.SetText(today);
                    f.MaskEditd.SetText(today);
                    f.SrokPL.SetText(today);
                    f.DataDanS.SetText(today);
                    f.Sdel.SetText("1");
                    f.WidDoc.SetText("1");
                    f.edValuta.SetText("1");
                    f.LVal.SetText("1");
                    f.NachPl.SetText("2");
                    f.Napr.SetText("1");
                };
                header();
                Retype(f.edID, "1");
                fe_->SendKey(ui::VK_RETURN); // the customer's card fills the header
                header();
                f.NaprExit();
                f.ENDoc.SetText(number);
                Shot(f, prefix + "-03-order-header");
                f.btnnewClick(); // the line menu runs modally
            });
        script.Add(
            prefix + "-04-line-menu", [] { return Modal("FmMenuForFakt") != nullptr; },
            [this] {
                EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnStok")));
            });
        const auto priced = [=, this](documents::TAFOtsStoki& d) {
            Enter(d.mPrice, "10");
            Shot(d, prefix + "-05-goods-line");
            EXPECT_TRUE(fe_->ClickControl(d.OkBtn));
        };
        script.Add(
            prefix + "-05-goods-line", [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
            [=, this] {
                auto& d = *ModalAs<documents::TAFOtsStoki>();
                Enter(d.edSklad, "1");
                Enter(d.edMat, article);
                if (onLine) {
                    Retype(d.mKol, qty);
                    onLine(d);
                } else {
                    Enter(d.mKol, qty);
                    priced(d);
                }
            });
        if (onLine) {
            if (lineSteps)
                lineSteps(script);
            script.Add(
                prefix + "-05-goods-line-price",
                [] { return ModalAs<documents::TAFOtsStoki>() != nullptr; },
                [=] { priced(*ModalAs<documents::TAFOtsStoki>()); });
        }
        script.Add(
            prefix + "-06-no-more-goods",
            [] {
                return ModalAs<documents::TAFOtsStoki>() != nullptr &&
                       Child<sales::TProforma>()->LineCount() == 1;
            },
            [this] { fe_->SendKey(ui::VK_ESCAPE); });
        script.Add(
            prefix + "-07-line-menu-exit", [] { return Modal("FmMenuForFakt") != nullptr; },
            [this] {
                EXPECT_TRUE(fe_->ClickControl(*Modal("FmMenuForFakt")->FindControl("btnExit")));
            });
        script.Add(
            prefix + "-08-order-lines",
            [] { return Child<sales::TProforma>() != nullptr && MainIdle(); },
            [=, this] {
                if (lines)
                    *lines = Child<sales::TProforma>()->LineCount();
                EXPECT_TRUE(fe_->ClickControl(Child<sales::TProforma>()->OkBtn));
            });
        AddStored(script, prefix + "-09-order", false);
        script.Add(prefix + "-10-order-closed", MainIdle, [] {
            if (auto* f = Child<sales::TProforma>())
                f->Close();
        });
    }
    // The open goods line's variant in "Избор на дамаски ", opened with F11 in the article: the
    // main colour `colour` (named "Син"; a new variant, confirmed), the same backing colour, the
    // fabric picked with Insert and 2 of it a piece, "Запис". The codes are read when the steps
    // run; `offered` receives the fabrics the pick list offered. `shots` names the screenshots.
    void AddVariant(testkit::GuiScript& script, const std::string& shots, const std::string* colour,
                    const std::string* fabric, std::vector<std::string>* offered = nullptr) {
        script.Add(
            "variant-open",
            [] {
                auto* d = ModalAs<documents::TAFOtsStoki>();
                return d != nullptr && d->edMat.Focused();
            },
            [this] { fe_->SendKey(ui::VK_F11); });
        script.Add(
            "variant", [] { return VariantDialog() != nullptr; },
            [=, this] {
                auto& d = *VariantDialog();
                EXPECT_EQ(d.Caption(), "Избор на дамаски ");
                EXPECT_EQ(d.MatID.Text(), "1");
                Shot(d, shots + "-variant-1");
                Retype(d.RColor, *colour);
                fe_->SendKey(ui::VK_TAB); // on to the backing colour: the new colour's question
            });
        script.Add(
            "variant-new-colour", [] { return ModalAs<ui::MessageForm>() != nullptr; },
            [=, this] {
                auto& m = *ModalAs<ui::MessageForm>();
                Shot(m, shots + "-variant-2-new-colour");
                EXPECT_TRUE(fe_->ClickControl(*m.FindControl("Yes")));
            });
        script.Add(
            "variant-colours",
            [] {
                return VariantDialog() != nullptr && VariantDialog()->CLRName.Caption() == "Син";
            },
            [=, this] {
                auto& d = *VariantDialog();
                Retype(d.ZDColor, *colour);
                fe_->SendKey(ui::VK_TAB); // on to the cushions
            });
        script.Add(
            "variant-fabric",
            [] {
                return VariantDialog() != nullptr &&
                       VariantDialog()->ZDColorName.Caption() == "Син";
            },
            [=, this] {
                auto& d = *VariantDialog();
                Shot(d, shots + "-variant-3-colours");
            });
        // Tab on to the fabrics' grid, then Insert: a new row and the fabrics' pick list.
        script.Add(
            "variant-fabric-row",
            [this] {
                auto* d = VariantDialog();
                if (d == nullptr || d->DBGrid1.Focused())
                    return d != nullptr;
                fe_->SendKey(ui::VK_TAB);
                return false;
            },
            [this] { fe_->SendKey(ui::VK_INSERT); });
        script.Add(
            "variant-fabric-pick", [] { return ModalAs<common::TFormHelp>() != nullptr; },
            [=, this] {
                auto& h = *ModalAs<common::TFormHelp>();
                for (h.CDSHelp.First(); !h.CDSHelp.Eof(); h.CDSHelp.Next())
                    if (offered)
                        offered->push_back(h.CDSHelp.FieldByName("Id").AsString());
                EXPECT_TRUE(h.CDSHelp.Locate("Id", {data::Value(*fabric)}, {}));
                Shot(h, shots + "-variant-4-fabric-pick");
                EXPECT_TRUE(fe_->ClickControl(h.OkBtn));
            });
        script.Add(
            "variant-fabric-quantity",
            [] {
                auto* d = VariantDialog();
                return d != nullptr && !d->MemTB.FieldByName("MatName").AsString().empty();
            },
            [this] {
                VariantDialog()->MemTB.FieldByName("Kol").SetAsFloat(2); // the grid's quantity cell
                fe_->SendKey(ui::VK_RETURN);
            });
        script.Add(
            "variant-fabric-posted",
            [] {
                auto* d = VariantDialog();
                return d != nullptr && d->MemTB.State() == data::DataSetState::Browse &&
                       d->MemTB.RecordCount() == 1;
            },
            [=, this] {
                auto& d = *VariantDialog();
                Shot(d, shots + "-variant-5-fabric");
                EXPECT_TRUE(fe_->ClickControl(d.SaveBtn));
            });
    }
    static custom::TVuskelRec_Frm* VariantDialog() {
        return dynamic_cast<custom::TVuskelRec_Frm*>(ui::App().ActiveModalForm());
    }
    // The purchase invoice 725 of `qty` of the article into the warehouse (1 unless named) from
    // the supplier, dated `day`, for `value` and `vat` (a material through the materials'
    // button); stored, not printed, and its window closed. `prefix` numbers the screenshots.
    void AddPurchase(testkit::GuiScript& script, const std::string& prefix, const std::string& day,
                     const std::string& number, const std::string& supplier,
                     const std::string& article, const std::string& qty, const std::string& value,
                     const std::string& vat, bool material = false,
                     const std::string& warehouse = "1") {
        AddOpen(script, prefix + "-open-purchase", 1, 704, 725);
        script.Add(
            prefix + "-purchase-header",
            [] { return Child<purchases::TDostForm>() != nullptr && MainIdle(); },
            [=, this, &supplier] {
                auto& f = *Child<purchases::TDostForm>();
                TypeDate(f.SchDataE, day);
                fe_->SendKey(ui::VK_RETURN);
                if (f.DDSRejimEd.Visible())
                    Enter(f.DDSRejimEd, "1");
                Enter(f.VidDocE, "1");
                Enter(f.NDocE, number);
                TypeDate(f.DataDocE, day);
                fe_->SendKey(ui::VK_RETURN);
                if (f.DanData.Visible()) {
                    TypeDate(f.DanData, day);
                    fe_->SendKey(ui::VK_RETURN);
                }
                Enter(f.VidPL, "2");
                TypeDate(f.SrokPlE, day);
                fe_->SendKey(ui::VK_RETURN);
                Enter(f.NIzpE, supplier);
                Enter(f.KodPridE, "1");
                Shot(f, prefix + "-purchase-header");
                EXPECT_TRUE(
                    fe_->ClickControl(material ? static_cast<ui::Control&>(f.MatBtn) : f.StokaB));
            });
        script.Add(
            prefix + "-purchase-goods", [] { return ModalAs<purchases::TStokForm>() != nullptr; },
            [=, this, &supplier, &article] {
                auto& d = *ModalAs<purchases::TStokForm>();
                levels_ = {{"Склад", warehouse},
                           {"Материал", article},
                           {"Контрагент", supplier},
                           {"Доставчик", supplier}};
                Enter(d.NSkladE, warehouse);
                Enter(d.NMatE, article);
                Enter(d.KolE, qty);
                Enter(d.StojnE, value);
                Shot(d, prefix + "-purchase-goods");
                EXPECT_TRUE(fe_->ClickControl(d.OKBitBtn));
            });
        script.Add(prefix + "-no-more-goods", Answering([] {
                       auto* f = Child<purchases::TDostForm>();
                       return ModalAs<purchases::TStokForm>() != nullptr && f != nullptr &&
                              f->Rows.Count() == 1;
                   }),
                   [this] { fe_->SendKey(ui::VK_ESCAPE); });
        // The invoice's value and VAT typed from the paper, then "Запис".
        script.Add(prefix + "-purchase-lines",
                   Answering([] { return Child<purchases::TDostForm>() != nullptr && MainIdle(); }),
                   [=, this] {
                       auto& f = *Child<purchases::TDostForm>();
                       Enter(f.StojnE, value);
                       Enter(f.DDSE, vat);
                       Shot(f, prefix + "-purchase-lines");
                       EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
                   });
        AddStored(script, prefix + "-purchase", false);
        script.Add(prefix + "-purchase-closed", MainIdle, [=, this] {
            if (auto* f = Child<purchases::TDostForm>()) {
                Shot(*f, prefix + "-purchase-after-save");
                f->Close();
            }
        });
    }
};

} // namespace app
