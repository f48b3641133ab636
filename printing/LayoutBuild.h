// Small helpers that lay out the components of the document layouts.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"

namespace printing {

inline void Cap(report::QRCustomLabel& l, std::string caption, int x, int y, int w, int h = 16,
                bool bold = false) {
    l.SetCaption(std::move(caption));
    l.SetBounds(x, y, w, h);
    if (bold)
        l.FontRef().Bold = true;
}

inline void Fld(report::QRDBText& d, data::DataSet* ds, std::string field, int x, int y, int w,
                int h = 16) {
    d.SetDataSet(ds);
    d.SetDataField(std::move(field));
    d.SetBounds(x, y, w, h);
}

inline void Expr(report::QRExpr& e, std::string text, int x, int y, int w, int h = 16) {
    e.SetExpression(std::move(text));
    e.SetBounds(x, y, w, h);
}

inline void RightAligned(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

// Fixed captions of a band, owned by the form: named after the band and their place on it.
struct CaptionAt {
    const char* Text;
    int X, Y, W;
};
void Captions(ui::Component& form, report::QRBand& band, std::initializer_list<CaptionAt> captions,
              bool bold = false);

// A boolean setting; false when it cannot be read.
bool Flag(int a, int b, int c, int d);
// A text setting, local to the workstation; "" when it cannot be read.
std::string LocalText(int a, int b, int c, int d);
// A text setting of the firm; "" when it cannot be read.
std::string FirmSettingText(int a, int b, int c, int d);

} // namespace printing
