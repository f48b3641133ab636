// The report engine: one run ("generation") walks the data, prints title, page headers and
// footers, column headers, group headers and footers, detail and summary bands with their
// child bands, breaks pages, keeps running totals and collects the page items.
#include "platform/report/ReportRun.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/Barcode.h"
#include "platform/report/PageRenderer.h"

namespace report {

namespace {

bool IsDateField(data::FieldType t) {
    return t == data::FieldType::Date || t == data::FieldType::Time ||
           t == data::FieldType::DateTime;
}

// Shrinks the text's font a point at a time, down to floor, until it fits its box: on one line
// when it does not wrap, within the box's height when it does.
void ShrinkToFit(PageItem& it, int floor) {
    // Empty text and text already at or below the floor keep their size, so a floor above the
    // designed font never enlarges it.
    if (it.Text.empty() || it.Font.Size <= floor)
        return;
    // The current size is tried first, so text that fits is untouched. With size 10 and floor 7
    // the sizes tried are 10, 9, 8 and 7; if even 7 is too big, the text stays at 7.
    for (int size = it.Font.Size; size >= floor; --size) {
        it.Font.Size = size;
        const TextExtent e = MeasureText(it.Font, it.Text, it.WordWrap ? it.Width : 0);
        if (it.WordWrap ? e.Height <= it.Height + 1 : e.Width <= it.Width + 0.5)
            return;
    }
}

std::string PageOfPagesText(int page, int count) {
    return "Страница " + std::to_string(page) + " от " + std::to_string(count);
}

} // namespace

// Holds the state of a single run and is discarded with it. Execute sorts the bands in Setup,
// walks the records and sends each band through PrintBand, then Place, which composes its items
// and adds them to the last page at y_. Printed then resets totals and goes on to the child band.
// Page breaks happen inside PrintBand and Place, so the record walkers need not know about pages.
class ReportRun {
public:
    ReportRun(Report& r, PreparedPages& pages, int base, int countGroup, RunOutput* output)
        : r_(r), pages_(pages), base_(base), countGroup_(countGroup), output_(output) {}

    RunResult Execute() {
        // A report carries its run state in its own members, so a second run started from one of
        // its events is refused. The check comes before Stop exists, so the refused call leaves
        // the outer run's flag alone.
        if (r_.running_)
            throw core::Error("Отчетът " + r_.Name() + " вече се подготвя");
        r_.generation_++;
        r_.running_ = true;
        r_.runPages_ = &pages_;
        r_.pageNumber_ = base_;
        r_.recordNumber_ = 0;
        // Clears the running state on each way out, including the early returns and exceptions
        // from data access or event handlers; otherwise the report could not be run again.
        struct Stop {
            Report& r;
            ~Stop() {
                r.running_ = false;
                r.runPages_ = nullptr;
            }
        } stop{r_};

        Setup();
        bool print = true;
        // A handler that clears print ends the run with zero pages, and AfterPrint is not called.
        // Setup has already read the page size and margins, so changes made to them here do not
        // reach this run.
        if (r_.BeforePrint)
            r_.BeforePrint(r_, print);
        RunResult result;
        if (!print)
            return result;

        data::DataSet* ds = r_.DataSet();
        bool needDataMore = false;
        bool hasData = true;
        if (ds) {
            if (!ds->Active())
                ds->Open();
            ds->First();
            hasData = !ds->Eof();
        } else if (r_.OnNeedData) {
            // Asks for the first record ahead of the walk, to learn whether there is data.
            // WalkNeedData takes over this answer and does not ask again for the same record.
            r_.OnNeedData(r_, needDataMore);
            hasData = needDataMore;
        }
        // With PrintIfEmpty the run goes on without records: page bands, list bands and summaries
        // still print, but no details or group bands.
        if (!hasData && !r_.PrintIfEmpty)
            return result;

        StartPage(true);
        for (QRBand* b : leading_)
            WalkList(*b, *b->ListDataSet());
        if (hasData) {
            if (ds)
                WalkDataSet(*ds);
            else if (r_.OnNeedData)
                WalkNeedData(needDataMore);
            else
                PrintRecord(); // a report without data source prints its detail once
        }
        // Runs after the walk has put the main dataset back on its last record, so summary fields
        // show that record. Summaries and list bands share one list to keep the order in which
        // they were added.
        for (QRBand* b : trailing_) {
            if (data::DataSet* list = b->ListDataSet())
                WalkList(*b, *list);
            else
                PrintBand(*b, false);
        }
        EndPage(true);
        if (r_.AfterPrint)
            r_.AfterPrint(r_);
        result.PagesAdded = localPage_;
        result.Deferred = std::move(deferred_);
        return result;
    }

private:
    // One grouping level, outermost first in groups_. last is the text of the expression for the
    // group now open, and a different text starts a new group.
    struct GroupState {
        QRGroup* group;
        Expression expr;
        std::string last;
    };

    // Reads the page geometry, fills the expression scope and sorts the bands by how they are
    // reached. The scope has to be complete before the band loop, which binds the expressions to
    // it.
    void Setup() {
        const double wPx = r_.PageWidthPx(), hPx = r_.PageHeightPx();
        pageWidthMm_ = PixelsToMm(wPx);
        pageHeightMm_ = PixelsToMm(hPx);
        left_ = r_.MarginPx(r_.Page.LeftMargin);
        top_ = r_.MarginPx(r_.Page.TopMargin);
        pageBottom_ = hPx - r_.MarginPx(r_.Page.BottomMargin);
        width_ = r_.PrintableWidth();
        // Taken once, so date and time texts agree on every page however long the run takes.
        moment_ = core::Now();

        if (data::DataSet* ds = r_.DataSet())
            scope_.AddDataSet(ds->Name, ds);
        for (const auto& [name, ds] : r_.DataSets())
            scope_.AddDataSet(name, ds);
        Report* rep = &r_;
        // The getters read the report when an expression is evaluated, so the page number is the
        // one current at that moment and not the one at binding.
        scope_.SetVariable("PAGENUMBER", [rep] { return ExprValue::Number(rep->PageNumber()); });
        scope_.SetVariable("COLUMNNUMBER", [] { return ExprValue::Number(1); });
        scope_.SetVariable("REPORTTITLE", [rep] { return ExprValue::Text(rep->ReportTitle); });
        for (const auto& [name, getter] : r_.Variables())
            scope_.SetVariable(name, getter);

        for (QRBand* b : r_.Bands()) {
            if (auto* g = dynamic_cast<QRGroup*>(b)) {
                GroupState st{g, Expression(g->Expression()), {}};
                st.expr.Bind(scope_);
                groups_.push_back(std::move(st));
            } else if (b->Type() == BandType::Detail && b->ListDataSet()) {
                (b->ListFirst() ? leading_ : trailing_).push_back(b);
            } else if (b->Type() != BandType::Child && b->Type() != BandType::GroupFooter) {
                // Child bands and group footers are left out because their parent band or group
                // prints them; listing them here would print them twice.
                ofType_[b->Type()].push_back(b);
                if (b->Type() == BandType::Summary)
                    trailing_.push_back(b);
            }
            // Covers the expressions of all bands, child bands and group footers included, so
            // their totals are also bound, cleared from an earlier run and fed by PrintRecord.
            for (QRPrintable* p : b->Printables())
                if (auto* e = dynamic_cast<QRExpr*>(p)) {
                    e->Expr().Bind(scope_);
                    e->Expr().ResetAggregates();
                    exprs_.push_back(e);
                }
        }
    }

    // ------------------------------------------------------------ records

    void WalkDataSet(data::DataSet& ds) {
        bool first = true;
        while (!ds.Eof()) {
            // Read while the dataset stands on the new record, before the step back for the
            // footers below.
            std::vector<std::string> values = GroupValues();
            int level = -1;
            if (first) {
                level = 0;
            } else {
                // The outermost changed group decides the level, and every group inside it
                // restarts too. With two groups going from (A, X) to (A, Y), level is 1 and just
                // the inner group closes and opens; going to (B, Y) gives level 0 and both do. A
                // level of -1 means the record continues the open groups.
                for (std::size_t i = 0; i < values.size(); ++i)
                    if (values[i] != groups_[i].last) {
                        level = static_cast<int>(i);
                        break;
                    }
                if (level >= 0) {
                    // The footers show the last record of their group.
                    ds.Prior();
                    // Comes before PrintRecord adds the new record to the aggregates, so the
                    // footer totals cover just the records of the group being closed.
                    PrintGroupFooters(level);
                    ds.Next();
                }
            }
            if (level >= 0 && !groups_.empty()) {
                // Groups outside level have not changed, so their stored values still hold.
                for (std::size_t i = static_cast<std::size_t>(level); i < groups_.size(); ++i)
                    groups_[i].last = values[i];
                PrintGroupHeaders(level);
            }
            first = false;
            PrintRecord();
            ds.Next();
        }
        // The loop ends past the data; going back to the last record gives the final footers, and
        // the bands printed after the walk, a record to show.
        ds.Last();
        if (!first)
            PrintGroupFooters(0);
    }

    // A list band over its own dataset: once per record, the dataset left on its last.
    void WalkList(QRBand& b, data::DataSet& ds) {
        // Unlike the report's main dataset, a list's dataset is not opened here: an inactive one
        // prints nothing.
        if (!ds.Active())
            return;
        for (ds.First(); !ds.Eof(); ds.Next())
            PrintBand(b, false);
        ds.Last();
    }

    void WalkNeedData(bool more) {
        bool first = true;
        // Follows the same level rule as WalkDataSet, but a callback cannot be stepped back: group
        // footers print when OnNeedData has already moved to the new record.
        while (more) {
            std::vector<std::string> values = GroupValues();
            int level = first ? 0 : -1;
            if (!first)
                for (std::size_t i = 0; i < values.size(); ++i)
                    if (values[i] != groups_[i].last) {
                        level = static_cast<int>(i);
                        break;
                    }
            if (!first && level >= 0)
                PrintGroupFooters(level);
            if (level >= 0 && !groups_.empty()) {
                for (std::size_t i = static_cast<std::size_t>(level); i < groups_.size(); ++i)
                    groups_[i].last = values[i];
                PrintGroupHeaders(level);
            }
            first = false;
            PrintRecord();
            // Cleared before each call, so a handler that does not set it ends the walk.
            more = false;
            r_.OnNeedData(r_, more);
        }
        if (!first)
            PrintGroupFooters(0);
    }

    std::vector<std::string> GroupValues() {
        std::vector<std::string> v;
        v.reserve(groups_.size());
        for (GroupState& g : groups_)
            v.push_back(g.expr.Evaluate().ToText());
        return v;
    }

    // Whether a collapsed drill-down group among the first `count` groups hides what is under it.
    bool CollapsedAbove(std::size_t count) const {
        // Callers choose through count whether a group hides itself. A header passes its own index
        // i and checks just the groups outside it, so a collapsed group still shows its header; a
        // footer passes i + 1 and disappears with its group.
        for (std::size_t j = 0; j < count && j < groups_.size(); ++j)
            if (groups_[j].group->Collapsed())
                return true;
        return false;
    }

    void PrintGroupHeaders(int from) {
        for (std::size_t i = static_cast<std::size_t>(from); i < groups_.size(); ++i)
            if (!CollapsedAbove(i))
                PrintBand(*groups_[i].group, false);
    }

    // Goes from the innermost group outwards, the reverse of the headers, so that the bands nest.
    // Groups without a footer band are passed over.
    void PrintGroupFooters(int downTo) {
        for (int i = static_cast<int>(groups_.size()) - 1; i >= downTo; --i)
            if (QRBand* f = groups_[static_cast<std::size_t>(i)].group->FooterBand())
                if (!CollapsedAbove(static_cast<std::size_t>(i) + 1))
                    PrintBand(*f, false);
    }

    void PrintRecord() {
        // Counts and aggregates come before the collapsed check, so totals include records whose
        // details are hidden, and before the detail bands, so a running total printed in a detail
        // already includes its own record.
        r_.recordNumber_++;
        for (QRExpr* e : exprs_)
            e->Expr().Aggregate();
        if (CollapsedAbove(groups_.size()))
            return;
        for (QRBand* b : ofType_[BandType::Detail])
            PrintBand(*b, false);
    }

    // ------------------------------------------------------------ pages

    void StartPage(bool first) {
        // The count before adding is the 0-based index of the new page, which deferred page-count
        // texts use to find it again.
        page_ = pages_.PageCount();
        pages_.AddPage(pageWidthMm_, pageHeightMm_).Items.reserve(256);
        ++localPage_;
        // With a base of 5 the first page of this run is numbered 6. Set before OnStartPage and
        // the headers, which can both read it.
        r_.pageNumber_ = base_ + localPage_;
        y_ = top_;
        if (r_.OnStartPage)
            r_.OnStartPage(r_);
        // The bands below print as headers, which never break the page, so StartPage cannot call
        // itself through them. On the first page the title comes between page header and column
        // header.
        if (!first || r_.Options.FirstPageHeader)
            for (QRBand* b : ofType_[BandType::PageHeader])
                PrintBand(*b, true);
        if (first)
            for (QRBand* b : ofType_[BandType::Title])
                PrintBand(*b, true);
        for (QRBand* b : ofType_[BandType::ColumnHeader])
            PrintBand(*b, true);
        // Set after the headers, so the page counts as empty until the first body band is placed.
        atTop_ = true;
    }

    void EndPage(bool last) {
        if (!last || r_.Options.LastPageFooter) {
            // The footers are asked first and placed afterwards, because their start depends on
            // the total height of those that will print. Two footers of 20 and 30 above a page
            // bottom of 1000 start at 950.
            std::vector<QRBand*> printing;
            int total = 0;
            for (QRBand* b : ofType_[BandType::PageFooter]) {
                if (!b->Enabled())
                    continue;
                bool print = true;
                if (b->BeforePrint)
                    b->BeforePrint(*b, print);
                if (!print) {
                    if (b->AfterPrint)
                        b->AfterPrint(*b, false);
                    continue;
                }
                printing.push_back(b);
                total += b->Height();
            }
            y_ = pageBottom_ - total;
            for (QRBand* b : printing) {
                Place(*b);
                Printed(*b, true);
            }
        }
        if (r_.OnEndPage)
            r_.OnEndPage(r_);
    }

    // The lowest position body bands may reach. It reserves room for each enabled page footer,
    // even one whose BeforePrint later declines, because that handler does not run until the page
    // ends.
    double BottomLimit() const {
        double reserved = 0;
        for (QRBand* b : ofType_.at(BandType::PageFooter))
            if (b->Enabled())
                reserved += b->Height();
        return pageBottom_ - reserved;
    }

    // ------------------------------------------------------------ bands

    bool PrintBand(QRBand& b, bool header) {
        if (!b.Enabled())
            return false;
        bool print = true;
        if (b.BeforePrint)
            b.BeforePrint(b, print);
        // A declined band still gets AfterPrint, with false, and its child band is not printed
        // either.
        if (!print) {
            if (b.AfterPrint)
                b.AfterPrint(b, false);
            return false;
        }
        // On a page with no body band yet the forced break is skipped, since it would leave a page
        // of headers only.
        if (!header && b.ForceNewPage() && !atTop_) {
            EndPage(false);
            StartPage(false);
        }
        Place(b, header);
        if (!header)
            atTop_ = false;
        Printed(b, header);
        return true;
    }

    // The steps after a band is placed. Totals marked to reset are cleared once their value is on
    // the page, so a group footer's sum starts again for the next group. The child band goes
    // through PrintBand, so it has its own events and may land on the next page, and a chain of
    // children is followed to its end.
    void Printed(QRBand& b, bool header) {
        for (QRPrintable* p : b.Printables())
            if (auto* e = dynamic_cast<QRExpr*>(p); e && e->ResetAfterPrint())
                e->Expr().ResetAggregates();
        if (b.AfterPrint)
            b.AfterPrint(b, true);
        if (QRChildBand* c = b.ChildBand())
            PrintBand(*c, header);
    }

    // Tells Place whether the height is known before composing. One enabled, wrapping,
    // auto-stretching label is enough to make it depend on the text.
    bool Stretches(const QRBand& b) const {
        for (const QRPrintable* p : b.Printables())
            if (auto* l = dynamic_cast<const QRCustomLabel*>(p);
                l && l->Enabled() && l->WordWrap() && l->AutoStretch())
                return true;
        return false;
    }

    // Composes the band and puts it on the page at y_, breaking the page first when it does
    // not fit (headers and footers are placed where they stand).
    void Place(QRBand& b, bool header = true) {
        std::vector<PageItem> items;
        std::vector<std::pair<std::size_t, QRSysData*>> sys;
        double height = b.Height();
        const bool stretch = Stretches(b);
        // A band of fixed height breaks the page before it is composed, so its expressions are
        // evaluated with the new page's number. A stretching band must be composed first, as its
        // height comes from its texts, and is then tested with that height.
        if (!header && !stretch)
            BreakIfNeeded(height);
        height = Compose(b, items, sys);
        if (!header && stretch)
            BreakIfNeeded(height);
        // Fetched after any page break; a reference taken earlier would belong to the page just
        // ended.
        PreparedPage& page = pages_.LastPage();
        const std::size_t base = page.Items.size();
        for (PageItem& it : items) {
            // Compose works relative to the band's corner; this moves the items to their place on
            // the page.
            it.Left += left_;
            it.Top += y_;
            page.Items.push_back(std::move(it));
        }
        // Done once the items are on their final page, so page numbers are right even when a
        // stretching band moved to a new page. The indexes count from the band's first item, hence
        // the added base.
        for (const auto& [index, s] : sys)
            FillSysData(page, base + index, *s);
        y_ += height;
    }

    void BreakIfNeeded(double height) {
        // A band taller than the whole page is placed at the top and runs over, since breaking
        // again would never make room. With a limit of 960, a band of 30 at 930 still fits; the
        // small tolerance absorbs rounding in the sums.
        if (!atTop_ && y_ + height > BottomLimit() + 0.001) {
            EndPage(false);
            StartPage(false);
        }
    }

    // Builds the band's items in positions relative to the band and returns its height after
    // stretching. System-data components are added without text and listed in sys for Place to
    // fill. The order counts: fill first, so it lies beneath, then the components, then the frame,
    // which needs the final height.
    double Compose(QRBand& b, std::vector<PageItem>& items,
                   std::vector<std::pair<std::size_t, QRSysData*>>& sys) {
        double height = b.Height();
        // A colour with any bit set in its top byte produces no fill item.
        if ((b.GetColor() & 0xFF000000u) == 0) {
            PageItem fill;
            fill.Kind = ItemKind::Fill;
            fill.Name = b.Name();
            fill.Width = width_;
            fill.Height = height;
            fill.Background = b.GetColor();
            items.push_back(std::move(fill));
        }
        // Remembers the fill so its height can follow a stretch; at this point it can only be the
        // first item.
        const std::size_t fillIndex = items.empty() ? std::size_t(-1) : 0;
        double extra = 0;
        for (QRPrintable* p : b.Printables()) {
            if (!p->Enabled())
                continue;
            PageItem it;
            it.Source = p->Kind();
            it.Name = p->Name();
            it.Left = p->Left();
            it.Top = p->Top();
            it.Width = p->Width();
            it.Height = p->Height();
            if (auto* l = dynamic_cast<QRCustomLabel*>(p)) {
                it.Kind = ItemKind::Text;
                it.Font = l->GetFont();
                it.Alignment = l->Alignment();
                it.WordWrap = l->WordWrap();
                it.Clip = !l->AutoSize();
                if (!l->Transparent())
                    it.Background = l->GetColor();
                if (auto* s = dynamic_cast<QRSysData*>(p)) {
                    sys.emplace_back(items.size(), s);
                    items.push_back(std::move(it));
                    // Skips the value, OnPrint and fitting steps below; FillSysData or
                    // FinishPageTexts calls OnPrint once the text is known.
                    continue;
                }
                LabelValue(*l, it);
                if (l->OnPrint) {
                    const std::string before = it.Text;
                    l->OnPrint(*l, it.Text);
                    // Once a handler has changed the text, the number behind it no longer matches,
                    // so the item is left as plain text.
                    if (it.Text != before)
                        it.Number.reset();
                }
                // Shrinking comes before the stretch measurement, so a label with both settings
                // first reduces its font and grows only by what still does not fit.
                if (l->ShrinkFloor() > 0)
                    ShrinkToFit(it, l->ShrinkFloor());
                if (l->WordWrap() && l->AutoStretch()) {
                    const double h = MeasureTextHeight(it.Font, it.Text, it.Width);
                    if (h > it.Height) {
                        // The largest overflow counts, not the sum. In a band of 40, labels 20
                        // high that need 35 and 50 give an extra of 30 and a final height of 70.
                        extra = std::max(extra, h - it.Height);
                        it.Height = h;
                    }
                }
            } else if (auto* s = dynamic_cast<QRShape*>(p)) {
                it.Kind = ItemKind::Shape;
                it.Shape = s->Shape();
                it.PenWidth = s->PenWidth();
                it.PenColor = s->PenColor();
                it.BrushColor = s->BrushColor();
            } else if (auto* im = dynamic_cast<QRImage*>(p)) {
                // An empty image adds no item at all, where an empty barcode keeps its place
                // without bars.
                if (im->Empty())
                    continue;
                it.Kind = ItemKind::Image;
                it.Image = im->GetPicture();
                it.Stretch = im->Stretch();
                it.Center = im->Center();
                it.KeepProportions = im->KeepProportions();
            } else if (auto* bc = dynamic_cast<QRBarcode*>(p)) {
                it.Kind = ItemKind::Barcode;
                it.Font = bc->GetFont();
                std::string text = bc->Text();
                if (bc->OnPrint)
                    bc->OnPrint(*bc, text);
                if (!text.empty()) {
                    try {
                        BarcodePattern pattern = EncodeBarcode(bc->Type(), text);
                        it.Modules = std::move(pattern.Modules);
                        // The text under the bars comes from the encoder and can differ from the
                        // text passed in.
                        if (bc->ShowText())
                            it.Text = pattern.HumanText;
                    } catch (const core::Error&) {
                        // A text the symbology cannot carry prints as text, without bars.
                        if (bc->ShowText())
                            it.Text = text;
                    }
                }
            }
            items.push_back(std::move(it));
        }
        // Shapes that end at the band's laid-out bottom (row boxes, column lines) grow with it.
        if (extra > 0)
            for (PageItem& it : items)
                if (it.Kind == ItemKind::Shape && std::abs(it.Top + it.Height - height) < 0.5)
                    it.Height += extra;
        height += extra;
        if (fillIndex != std::size_t(-1))
            items[fillIndex].Height = height;
        const Frame& f = b.GetFrame();
        if (f.Any()) {
            // Lines are set in by half the pen width so the stroke stays inside the band: with a
            // width of 2 the top line runs at 1 and the bottom one at height - 1. A width below 1
            // is inset as if it were 1.
            const double pw = std::max(1, f.Width);
            auto line = [&](double l, double t, double w, double h, ShapeKind k) {
                PageItem it;
                it.Kind = ItemKind::Shape;
                it.Name = b.Name();
                it.Shape = k;
                it.Left = l;
                it.Top = t;
                it.Width = w;
                it.Height = h;
                it.PenWidth = f.Width;
                it.PenColor = f.FrameColor;
                items.push_back(std::move(it));
            };
            if (f.Top)
                line(0, pw / 2, width_, 0, ShapeKind::HorLine);
            if (f.Bottom)
                line(0, height - pw / 2, width_, 0, ShapeKind::HorLine);
            if (f.Left)
                line(pw / 2, 0, 0, height, ShapeKind::VertLine);
            if (f.Right)
                line(width_ - pw / 2, 0, 0, height, ShapeKind::VertLine);
        }
        return height;
    }

    // Gives the item its text and, for numeric values, also the raw number and mask, so the value
    // is kept beside its formatted form.
    void LabelValue(QRCustomLabel& l, PageItem& it) {
        switch (l.Kind()) {
        case PrintableKind::DBText: {
            auto& t = static_cast<QRDBText&>(l);
            data::Field* f = FieldOf(t);
            // A null field, or a label without a field name, prints empty and carries no number.
            if (!f || f->IsNull())
                return;
            const data::FieldType type = f->DataType();
            const std::string& mask = l.Mask();
            if (data::IsNumericFieldType(type)) {
                const double v = f->AsFloat();
                it.Number = v;
                it.Mask = mask;
                it.Text = mask.empty() ? f->AsString() : core::FormatFloat(mask, v);
            } else if (IsDateField(type) && !mask.empty()) {
                it.Text = core::FormatDateTime(mask, f->AsDateTime());
            } else {
                it.Text = f->AsString();
            }
            return;
        }
        case PrintableKind::Expr: {
            ExprValue v = static_cast<QRExpr&>(l).Value();
            it.Text = v.ToText(l.Mask());
            if (v.IsNumber()) {
                it.Number = v.NumberValue();
                it.Mask = l.Mask();
            }
            return;
        }
        default:
            it.Text = l.Caption();
            return;
        }
    }

    // Resolves a label's field on first use and keeps it for the run, so the search by name is not
    // repeated for each record. A label without a field name is remembered as null; a missing
    // dataset or an unknown field name stops the run with an error.
    data::Field* FieldOf(QRDBText& t) {
        auto found = fields_.find(&t);
        if (found != fields_.end())
            return found->second;
        data::Field* f = nullptr;
        if (!t.DataField().empty()) {
            data::DataSet* ds = t.DataSet() ? t.DataSet() : r_.DataSet();
            if (!ds)
                throw core::Error("Полето " + t.Name() + " на отчета " + r_.Name() +
                                  " няма набор от данни");
            f = ds->FindField(t.DataField());
            if (!f)
                throw core::Error("Няма поле \"" + t.DataField() + "\" в " +
                                  (ds->Name.empty() ? std::string("набора от данни") : ds->Name) +
                                  " (" + t.Name() + ")");
        }
        fields_.emplace(&t, f);
        return f;
    }

    // Writes straight into the item on the page. OnPrint sees the finished text, whichever way
    // that text is obtained.
    void FillSysData(PreparedPage& page, std::size_t index, QRSysData& s) {
        PageItem& it = page.Items[index];
        switch (s.Data()) {
        case SysDataKind::PageNumber:
            it.Text = s.Text() + std::to_string(r_.pageNumber_);
            break;
        case SysDataKind::Date:
            it.Text = s.Text() + core::DateToStr(moment_);
            break;
        case SysDataKind::Time:
            it.Text = s.Text() + core::TimeToStr(moment_);
            break;
        case SysDataKind::DateTime:
            it.Text = s.Text() + core::DateToStr(moment_) + " " + core::TimeToStr(moment_);
            break;
        case SysDataKind::ReportTitle:
            it.Text = s.Text() + r_.ReportTitle;
            break;
        case SysDataKind::PageCount:
        case SysDataKind::PageOfPages:
            // The count is known only in the second run of WritePages. Otherwise the text is
            // deferred with the page number of this page, because pageNumber_ will have moved on
            // by the time it is filled.
            if (output_ && output_->KnownCount) {
                const int count = output_->KnownCount(countGroup_);
                it.Text = s.Text() + (s.Data() == SysDataKind::PageCount
                                          ? std::to_string(count)
                                          : PageOfPagesText(r_.pageNumber_, count));
                break;
            }
            // Set while the page is still being built, so WritePages already holds back the page
            // that contains this text.
            if (output_)
                output_->Waiting = true;
            deferred_.push_back({page_, index, &s, r_.pageNumber_, countGroup_});
            // Leaves before OnPrint, which FinishPageTexts calls when the count is there; calling
            // it here too would run the handler twice for one text.
            return;
        }
        if (s.OnPrint)
            s.OnPrint(s, it.Text);
    }

    Report& r_;
    PreparedPages& pages_;
    const int base_;
    const int countGroup_;
    RunOutput* output_;
    ExprScope scope_;
    std::vector<GroupState> groups_;
    std::vector<QRExpr*> exprs_;
    // Summary and list bands in the order they were added.
    std::vector<QRBand*> trailing_;
    std::vector<QRBand*> leading_; // list bands printed before the records
    // Every type looked up has an entry from the start: BottomLimit is const and uses at(), which
    // throws for a missing key.
    std::unordered_map<BandType, std::vector<QRBand*>> ofType_{
        {BandType::Title, {}},  {BandType::PageHeader, {}}, {BandType::ColumnHeader, {}},
        {BandType::Detail, {}}, {BandType::Summary, {}},    {BandType::PageFooter, {}}};
    std::unordered_map<const QRDBText*, data::Field*> fields_;
    std::vector<DeferredPageText> deferred_;
    double pageWidthMm_ = 0, pageHeightMm_ = 0;
    double left_ = 0, top_ = 0, pageBottom_ = 0, y_ = 0;
    int width_ = 0;
    int page_ = 0;
    int localPage_ = 0;
    // True until a body band is placed on the current page. It guards both the forced and the
    // overflow page break against empty pages.
    bool atTop_ = true;
    core::DateTime moment_;
};

RunResult RunReport(Report& report, PreparedPages& pages, int pageNumberBase, int countGroup,
                    RunOutput* output) {
    ReportRun run(report, pages, pageNumberBase, countGroup, output);
    return run.Execute();
}

// The first run writes pages until a page-count text has to wait. If the count stands only in a
// summary on the last of 10 pages, 9 pages are written and then written again after the second
// Begin. In a page footer it stops the output from page 1.
int WritePages(PageWriter& out,
               const std::function<CountedRun(PreparedPages& pages, RunOutput& output)>& run) {
    RunOutput output;
    // Each run gets fresh pages but shares output, which is how the second run learns the counts.
    // The data is walked and the report's events fire again in that run.
    const auto once = [&] {
        PreparedPages pages;
        pages.SetPageFinished([&](const PreparedPage& page) {
            if (!output.Waiting)
                out.Write(page);
        });
        out.Begin();
        CountedRun r = run(pages, output);
        // Has to come before the function returns, while pages and its callback are alive, so that
        // pages still open are handed over too.
        pages.FinishPages();
        return r;
    };
    CountedRun first = once();
    if (first.Waited) {
        // Both are set before the second run: with KnownCount in place no text waits, so Waiting
        // stays false and every page is written.
        output.KnownCount = first.Count;
        output.Waiting = false;
        first = once();
    }
    out.End();
    return first.Pages;
}

void FinishPageTexts(PreparedPages& pages, const std::vector<DeferredPageText>& deferred,
                     const std::function<int(int countGroup)>& pageCount) {
    for (const DeferredPageText& d : deferred) {
        const int count = pageCount(d.CountGroup);
        QRSysData& s = *d.Source;
        std::string text =
            s.Text() + (s.Data() == SysDataKind::PageCount ? std::to_string(count)
                                                           : PageOfPagesText(d.PageNumber, count));
        // The handler runs here for deferred texts, after the whole layout, so page and record
        // numbers it reads from the report are those of the end of the run.
        if (s.OnPrint)
            s.OnPrint(s, text);
        pages.SetItemText(d.Page, d.Item, std::move(text));
    }
}

int Report::WriteTo(PageWriter& out) {
    return WritePages(out, [this](PreparedPages& pages, RunOutput& output) {
        // A single report numbers from 1 and has one count group, so the count function ignores
        // its argument. The count is captured by value because it is used after this lambda has
        // returned.
        RunResult r = RunReport(*this, pages, 0, 0, &output);
        const int count = r.PagesAdded;
        return CountedRun{count, !r.Deferred.empty(), [count](int) { return count; }};
    });
}

std::shared_ptr<PreparedPages> Report::Prepare() {
    const std::optional<PageSpool> spool = CurrentPageSpool();
    auto pages =
        spool ? std::make_shared<PreparedPages>(*spool) : std::make_shared<PreparedPages>();
    // Runs without a RunOutput, so each page-count text is deferred and filled in below from the
    // finished total.
    RunResult result = RunReport(*this, *pages, 0, 0);
    const int count = result.PagesAdded;
    FinishPageTexts(*pages, result.Deferred, [count](int) { return count; });
    // Stored last, so a run that throws leaves the previously prepared pages in place.
    prepared_ = pages;
    return pages;
}

} // namespace report
