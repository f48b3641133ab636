// The components that print on report bands: labels, data texts, expressions, system data,
// memos, shapes, images and barcodes. They are owned by a form or report (by name, with Tag)
// and sit on a band, at positions in layout pixels from the band's top-left corner.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Expression.h"
#include "platform/report/ReportTypes.h"
#include "platform/ui/Component.h"

namespace data {
class DataSet;
}

namespace report {

class QRBand;
class Picture;

enum class PrintableKind { Label, DBText, Expr, SysData, Memo, Shape, Image, Barcode };

class QRPrintable : public ui::Component {
public:
    // Registers with the owner under the name and sits on the band (when given).
    QRPrintable(ui::Component* owner, std::string name, QRBand* parent);
    ~QRPrintable() override;

    virtual PrintableKind Kind() const = 0;

    QRBand* Parent() const { return parent_; }
    // Moves the component to another band; nullptr takes it off the report.
    void SetParent(QRBand* band);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { left_ = v; }
    void SetTop(int v) { top_ = v; }
    void SetWidth(int v) { width_ = v; }
    void SetHeight(int v) { height_ = v; }
    void SetBounds(int left, int top, int width, int height);

    // A disabled component does not print.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }

private:
    friend class QRBand;
    QRBand* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 65, height_ = 17;
    bool enabled_ = true;
};

using PrintEvent = std::function<void(QRPrintable& sender, std::string& value)>;

// What the text components share: caption, font, alignment, sizing, colour, mask and OnPrint.
class QRCustomLabel : public QRPrintable {
public:
    using QRPrintable::QRPrintable;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }

    const ui::Font& GetFont() const { return font_; }
    void SetFont(const ui::Font& f) { font_ = f; }
    ui::Font& FontRef() { return font_; }

    ui::TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TextAlignment a) { alignment_ = a; }
    // The text prints whole, anchored by the alignment, instead of being cut at the width.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    // Lines break at the width.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    // A wrapped text taller than the component makes its band taller.
    bool AutoStretch() const { return autoStretch_; }
    void SetAutoStretch(bool v) { autoStretch_ = v; }
    // A text that does not fit the component prints smaller, a point at a time down to this
    // size, before it wraps or is cut; 0 keeps the font.
    int ShrinkFloor() const { return shrinkFloor_; }
    void SetShrinkFloor(int points) { shrinkFloor_ = points; }
    // Background colour; clDefault prints none, and neither does a transparent label.
    ui::Color GetColor() const { return color_; }
    void SetColor(ui::Color c) { color_ = c; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    // Number mask (FormatFloat) for numbers, date mask for dates, of data and expression values.
    const std::string& Mask() const { return mask_; }
    void SetMask(std::string m) { mask_ = std::move(m); }

    // Called with the text about to print; may replace it.
    PrintEvent OnPrint;

private:
    std::string caption_;
    ui::Font font_;
    ui::TextAlignment alignment_ = ui::TextAlignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool autoStretch_ = false;
    int shrinkFloor_ = 0;
    ui::Color color_ = ui::clDefault;
    bool transparent_ = false;
    std::string mask_;
};

// A fixed caption.
class QRLabel : public QRCustomLabel {
public:
    QRLabel(ui::Component* owner, std::string name, QRBand* parent);
    PrintableKind Kind() const override { return PrintableKind::Label; }
};

// The value of a dataset field; without a dataset, the report's own.
class QRDBText : public QRCustomLabel {
public:
    using QRCustomLabel::QRCustomLabel;
    PrintableKind Kind() const override { return PrintableKind::DBText; }
    data::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(data::DataSet* ds) { dataSet_ = ds; }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(std::string f) { dataField_ = std::move(f); }

private:
    data::DataSet* dataSet_ = nullptr;
    std::string dataField_;
};

// The value of an expression. SUM and COUNT run over the records of the run; with
// ResetAfterPrint they start again after each print (totals per group).
class QRExpr : public QRCustomLabel {
public:
    using QRCustomLabel::QRCustomLabel;
    PrintableKind Kind() const override { return PrintableKind::Expr; }
    const std::string& ExpressionText() const { return expr_.Text(); }
    // Parses at once; throws core::Error naming the expression when it does not parse.
    void SetExpression(std::string text);
    bool ResetAfterPrint() const { return resetAfterPrint_; }
    void SetResetAfterPrint(bool v) { resetAfterPrint_ = v; }
    // The expression with its running totals (the engine binds and feeds it).
    Expression& Expr() { return expr_; }
    ExprValue Value() const { return expr_.Evaluate(); }

private:
    Expression expr_;
    bool resetAfterPrint_ = false;
};

// Page number, page count, "Страница X от Y", date, time or report title, after Text.
class QRSysData : public QRCustomLabel {
public:
    QRSysData(ui::Component* owner, std::string name, QRBand* parent);
    PrintableKind Kind() const override { return PrintableKind::SysData; }
    SysDataKind Data() const { return data_; }
    void SetData(SysDataKind k) { data_ = k; }
    // Printed before the value.
    const std::string& Text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

private:
    SysDataKind data_ = SysDataKind::PageNumber;
    std::string text_;
};

// Lines of text; wraps by default.
class QRMemo : public QRCustomLabel {
public:
    QRMemo(ui::Component* owner, std::string name, QRBand* parent);
    PrintableKind Kind() const override { return PrintableKind::Memo; }
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
};

class QRShape : public QRPrintable {
public:
    using QRPrintable::QRPrintable;
    PrintableKind Kind() const override { return PrintableKind::Shape; }
    ShapeKind Shape() const { return shape_; }
    void SetShape(ShapeKind s) { shape_ = s; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w) { penWidth_ = w; }
    ui::Color PenColor() const { return penColor_; }
    void SetPenColor(ui::Color c) { penColor_ = c; }
    // Fill colour; clDefault fills nothing.
    ui::Color BrushColor() const { return brushColor_; }
    void SetBrushColor(ui::Color c) { brushColor_ = c; }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    int penWidth_ = 1;
    ui::Color penColor_ = ui::clBlack;
    ui::Color brushColor_ = ui::clDefault;
};

class QRImage : public QRPrintable {
public:
    using QRPrintable::QRPrintable;
    PrintableKind Kind() const override { return PrintableKind::Image; }
    // BMP, JPEG or PNG. On failure the picture stays as it was and core::Error is thrown.
    void LoadFromFile(const std::string& path);
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    void Clear() { picture_.reset(); }
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    bool Empty() const { return !picture_; }
    // Scaled to the component's size (else drawn at its own size from the top-left corner).
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }
    // Centred in the component when not stretched.
    bool Center() const { return center_; }
    void SetCenter(bool v) { center_ = v; }
    // Keeps the picture's proportions when stretched.
    bool KeepProportions() const { return keepProportions_; }
    void SetKeepProportions(bool v) { keepProportions_ = v; }

private:
    std::shared_ptr<const Picture> picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool keepProportions_ = false;
};

// Code 128, GS1-128 or EAN-13 bars of Text, optionally with the text under them.
class QRBarcode : public QRPrintable {
public:
    using QRPrintable::QRPrintable;
    PrintableKind Kind() const override { return PrintableKind::Barcode; }
    BarcodeType Type() const { return type_; }
    void SetType(BarcodeType t) { type_ = t; }
    const std::string& Text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    bool ShowText() const { return showText_; }
    void SetShowText(bool v) { showText_ = v; }
    const ui::Font& GetFont() const { return font_; }
    void SetFont(const ui::Font& f) { font_ = f; }
    // Called with the text about to be encoded; may replace it.
    PrintEvent OnPrint;

private:
    BarcodeType type_ = BarcodeType::GS1_128;
    std::string text_;
    bool showText_ = true;
    ui::Font font_;
};

} // namespace report
