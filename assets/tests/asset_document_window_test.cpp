// The header of the four asset document windows, on both roads: each keeps its type, caption
// and refusals (a blank accounting date, a blank document date, a number the register holds),
// and an empty window leaves without the question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_PV.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Prem.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetWriteOff.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace assets {
namespace asset_document_window_test {

// One row per window. Register goes only into the trace text; the tables that hold number 5 are
// filled by name in SetUp, so a row for another register needs its own insert there.
struct Kind {
    std::function<ui::Owned<AssetDocumentWindow>()> Open;
    int Ned;
    std::string Caption, Register, MissingDate, MissingDocumentDate, NumberTaken;
};

// Gives the windows one common return type, so that the table can hold a plain function per window
// and open a fresh one in each pass of the loop.
template <class T> ui::Owned<AssetDocumentWindow> Make() {
    return ui::MakeForm<T>();
}

// The "5" inside the taken-number texts is the number that SetUp stores, so the two change
// together. TfmDA_Prem has one text for both blank dates and names no number.
const Kind kKinds[] = {
    {Make<TfmDA_OTP>, kWriteOffNed, "Отписване", "DA_Otp", "Липсва счетоводна дата!",
     "Липсва дата на документа!", "Съществува документ с номер 5"},
    {Make<TfmDA_Prem>, kTransferNed, "Преместване", "DA_Prem", "Липсва дата!", "Липсва дата!",
     "Съществува документ с такъв номер!"},
    {Make<TfmDA_PV>, kServiceEntryNed, "Първоначално въвеждане на ДА", "DA_PV",
     "Липсва счетоводна дата!", "Липсва дата на документа!", "Съществува документ с номер 5"},
    {Make<TfmDA_PV2>, kServiceEntryNed, "Първоначално въвеждане на ДА", "DA_PV",
     "Липсва счетоводна дата!", "Липсва дата на документа!", "Съществува документ с номер 5"},
};

class AssetDocumentHeader : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        // The date typed later, 30.06.2024, lies inside this period.
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // The act's threshold, without which it closes at once; number 5 in every register.
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 901 AND Nomer = 779 AND "
             "VidNastr = 5;"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
             "(4, 901, 779, 5, '700.00');"
             "INSERT INTO DBSys.DA_Otp (Number) VALUES (5);"
             "INSERT INTO DBSys.DA_Prem (Number) VALUES (5);"
             "INSERT INTO DBSys.DA_PV (Number) VALUES (5)");
    }
    // Queues the answer for one message. It has to be called before the focus change that raises
    // the message, because the window is modal by then.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
};

TEST_P(AssetDocumentHeader, EachKindKeepsItsTypeCaptionAndRefusals) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.Caption + " " + k.Register);
        auto f = k.Open();
        f->Show();
        EXPECT_EQ(f->Tag(), k.Ned);
        EXPECT_EQ(f->Caption(), k.Caption);

        // The check runs when the focus leaves the field: DataSch is entered and left blank, and
        // the refusal puts the focus back on it.
        Ok();
        driver_.Focus(f->DataSch);
        driver_.Focus(f->NDoc);
        EXPECT_EQ(driver_.LastMessage(), k.MissingDate);
        EXPECT_EQ(f->ActiveControl(), &f->DataSch);

        driver_.SetText(f->DataSch, "30.06.2024");
        driver_.Focus(f->NDoc);
        driver_.SetText(f->NDoc, "5");
        Ok();
        driver_.Focus(f->DataDoc);
        EXPECT_EQ(driver_.LastMessage(), k.NumberTaken);
        EXPECT_EQ(f->ActiveControl(), &f->NDoc);

        // Number 6 is in none of the registers, so the focus can go on to DataDoc, which is then
        // left blank to raise the last refusal.
        driver_.SetText(f->NDoc, "6");
        driver_.Focus(f->DataDoc);
        Ok();
        driver_.Focus(f->InvN);
        EXPECT_EQ(driver_.LastMessage(), k.MissingDocumentDate);
        EXPECT_EQ(f->ActiveControl(), &f->DataDoc);
    }
}

TEST_P(AssetDocumentHeader, AnEmptyWindowLeavesWithoutTheQuestion) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.Caption + " " + k.Register);
        auto f = k.Open();
        f->Show();
        // Counted after Show, so that a message from opening the window would not be taken for the
        // question on leaving.
        const auto asked = driver_.Messages().size();
        driver_.PressKey(*f, ui::VK_ESCAPE);
        EXPECT_EQ(driver_.Messages().size(), asked);
        EXPECT_FALSE(f->Visible());
        // Without the release the owner would delete a form that is already gone.
        f.release(); // the window frees itself on close
    }
}

// The TEST_P bodies run only for the modes instantiated here.
PELVA_BOTH_MODES(AssetDocumentHeader);

} // namespace asset_document_window_test
} // namespace assets
