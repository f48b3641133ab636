// Report components: their bounds and the few behaviours of their own (memo lines, expression
// parsing, picture loading). Placing them on bands is the bands' part, in Report.cpp.
#include "platform/report/Printables.h"

#include "platform/core/Text.h"
#include "platform/report/Picture.h"

namespace report {

void QRPrintable::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

QRLabel::QRLabel(ui::Component* owner, std::string name, QRBand* parent)
    : QRCustomLabel(owner, std::move(name), parent) {
    SetAutoSize(true);
}

void QRExpr::SetExpression(std::string text) {
    expr_ = Expression(std::move(text));
}

QRSysData::QRSysData(ui::Component* owner, std::string name, QRBand* parent)
    : QRCustomLabel(owner, std::move(name), parent) {
    SetAutoSize(true);
}

QRMemo::QRMemo(ui::Component* owner, std::string name, QRBand* parent)
    : QRCustomLabel(owner, std::move(name), parent) {
    SetWordWrap(true);
}

std::vector<std::string> QRMemo::Lines() const {
    return core::SplitLines(Caption());
}

void QRMemo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines[i];
    }
    SetCaption(std::move(text));
}

void QRImage::LoadFromFile(const std::string& path) {
    picture_ = Picture::FromFile(path);
}

void QRImage::LoadFromBytes(std::vector<std::uint8_t> bytes) {
    picture_ = Picture::FromBytes(std::move(bytes));
}

} // namespace report
