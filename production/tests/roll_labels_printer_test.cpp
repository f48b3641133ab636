// The roll labels of a material on the label printer on both roads: the printer the workstation's
// setting names, else the model the labels were made for; a printer that is not there prints
// nothing, and no other queue is taken instead.
#include <gtest/gtest.h>

#include <string>

#include "printing/LabelPrinters.h"
#include "production/papers/RollLabels.h"
#include "testing/FakeCups.h"
#include "testing/FirmModes.h"
#include "testing/TestRegistry.h"

namespace production {
namespace roll_labels_printer_test {

class RollLabelsPrinter : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, AltNum, MEOpak, Thickness, Teglo) "
             "VALUES ('F1', 'Фолио', 'FL', 'A7', '500', '20', '12.5')");
    }
    const testkit::FakeCups::Queues queues_{{"Office", "HP LaserJet"},
                                            {"zebra1", "ZDesigner ZT230-200dpi ZPL"},
                                            {"Rolls_Zebra", "Zebra за ролки"}};
};

TEST_P(RollLabelsPrinter, TheSettingNamesThePrinterAndTheModelIsTheDefault) {
    testkit::TestRegistry registry("roll-labels", static_cast<int>(GetParam()));
    {
        testkit::FakeCups cups(queues_);
        EXPECT_TRUE(PrintRollLabels("F1", "1", 0, true, "", false));
        EXPECT_NE(cups.Printed().find("-d zebra1"), std::string::npos) << cups.Printed();
    }
    common::WriteRegSetting(printing::kRollLabels.Setting, "Rolls Zebra");
    {
        testkit::FakeCups cups(queues_);
        EXPECT_TRUE(PrintRollLabels("F1", "1", 0, true, "", false));
        EXPECT_NE(cups.Printed().find("-d Rolls_Zebra"), std::string::npos) << cups.Printed();
        EXPECT_EQ(cups.Printed().find("-d zebra1"), std::string::npos) << cups.Printed();
    }
    common::WriteRegSetting(printing::kRollLabels.Setting, "Zebra 2");
    {
        testkit::FakeCups cups(queues_);
        EXPECT_FALSE(PrintRollLabels("F1", "1", 0, true, "", false));
        EXPECT_EQ(driver_.LastMessage(), "Не е открит принтер Zebra 2");
        EXPECT_EQ(cups.Printed(), "");
    }
}

PELVA_BOTH_MODES(RollLabelsPrinter);

} // namespace roll_labels_printer_test
} // namespace production
