// What the line dialogs share: Enter and Tab go through the fields from the code on and reach the
// OK and exit buttons last, in each dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/TFOtsStokiProto.h"
#include "documents/TFmStoki_9721.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/tests/LineDialogModes.h"
#include "platform/ui/Form.h"

namespace documents {
namespace line_dialog_test {

class LineDialogs : public LineDialogModes {};

TEST_P(LineDialogs, ButtonsComeLastInTheEntryOrder) {
    struct Dialog {
        std::string Name;
        std::function<ui::Owned<LineDialog>()> Make;
        std::function<ui::Control&(LineDialog&)> Code;
    };
    const Dialog dialogs[] = {
        {"FmStoki_DA", [] { return ui::Owned<LineDialog>(ui::MakeForm<TFmStoki_DA>()); },
         [](LineDialog& d) -> ui::Control& { return dynamic_cast<TFmStoki_DA&>(d).edMat; }},
        {"FmStoki_9721", [] { return ui::Owned<LineDialog>(ui::MakeForm<TFmStoki_9721>()); },
         [](LineDialog& d) -> ui::Control& { return dynamic_cast<TFmStoki_9721&>(d).edMat; }},
        {"FmUslug", [] { return ui::Owned<LineDialog>(ui::MakeForm<TFmUslug>()); },
         [](LineDialog& d) -> ui::Control& { return dynamic_cast<TFmUslug&>(d).edUsl; }},
        {"FOtsStokiProto", [] { return ui::Owned<LineDialog>(ui::MakeForm<TFOtsStokiProto>()); },
         [](LineDialog& d) -> ui::Control& { return dynamic_cast<TFOtsStokiProto&>(d).edSklad; }},
    };
    for (const auto& dialog : dialogs) {
        ui::Owned<LineDialog> d = dialog.Make();
        d->Show();
        const std::vector<ui::Control*> stops = d->TabStops();
        ASSERT_GE(stops.size(), 3u) << dialog.Name;
        EXPECT_EQ(stops.front(), &dialog.Code(*d)) << dialog.Name;
        EXPECT_EQ(stops[stops.size() - 2], &d->OkBtn) << dialog.Name;
        EXPECT_EQ(stops.back(), &d->Button1) << dialog.Name;
    }
}

PELVA_BOTH_MODES(LineDialogs);

} // namespace line_dialog_test
} // namespace documents
