// The colour dialog: QColorDialog, the platform's colour numbering both ways.
#include "platform/qt/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/qt/QtText.h"

namespace qtfe {

// Runs a modal colour dialog and gives nullopt when it ends without a valid accepted colour. A
// start value with any of its top eight bits set is no plain RGB number, so white is proposed.
std::optional<ui::Color> RunColorDialog(ui::Color initial, const DialogRun& run) {
    const QColor start = (initial & 0xFF000000u) != 0 ? QColor(Qt::white) : ToQColor(initial);
    QColorDialog dialog(start, QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (run(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    // Red goes to the low byte and blue to the third, so pure blue gives 0xFF0000.
    return static_cast<ui::Color>(c.red()) | static_cast<ui::Color>(c.green()) << 8 |
           static_cast<ui::Color>(c.blue()) << 16;
}

} // namespace qtfe
