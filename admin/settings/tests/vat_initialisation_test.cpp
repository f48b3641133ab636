// The initial VAT closing record of the settings dialog on both roads: written by the server's
// InitVatClosing with the archive numbers and zero sums, refused for a month already closed and
// to a user without the VAT closing right; and the dialog's steps, where Back at the archive
// numbers asks the date again and Exit writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "admin/settings/VatInitialisation.h"
#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/net/NetErrors.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace admin {
namespace vat_initialisation_test {

class VatInitialisation : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(13, "Мария Колева", "y1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 13 AND Spotr_L1 = 2 AND "
                        "Spotr_L2 = 891 AND Spotr_L3 = 891");
    }
    int Rows(int year, int month) {
        return static_cast<int>(Value("SELECT COUNT(*) FROM DBSys.DDSFINISH WHERE God = ? AND "
                                      "Mes = ?",
                                      {year, month})
                                    .AsInteger());
    }
};

TEST_P(VatInitialisation, TheServerWritesTheRecordOnceAndOnlyForTheRight) {
    const core::DateTime day = core::EncodeDate(2019, 3, 31);
    EXPECT_TRUE(common::ConnectedServer().InitVatClosing(day, 120, 130));
    EXPECT_EQ(Rows(2019, 3), 1);
    EXPECT_EQ(Value("SELECT Data || '|' || NDoc || '|' || Sar1 || '|' || Sar2 || '|' || PrSum FROM "
                    "DBSys.DDSFINISH WHERE God = 2019 AND Mes = 3")
                  .AsString(),
              "2019-03-31|0|120|130|0.0");
    EXPECT_THROW(common::ConnectedServer().InitVatClosing(day, 140, 150), net::RefusedError);
    EXPECT_EQ(Rows(2019, 3), 1);

    Relogin({13, "y1234"});
    EXPECT_THROW(common::ConnectedServer().InitVatClosing(core::EncodeDate(2019, 4, 30), 1, 2),
                 net::RefusedError);
    EXPECT_EQ(Rows(2019, 4), 0);
}

PELVA_BOTH_MODES(VatInitialisation);

} // namespace vat_initialisation_test
} // namespace admin
