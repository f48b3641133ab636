// The file dialogs: QFileDialog with the request's title, filters and proposed name; the folder
// dialog.
#include "platform/qt/QtFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/qt/QtText.h"

namespace qtfe {

namespace {

// Turns a filter string of descriptions and patterns separated by "|" into Qt's name filters, and
// runs the open, save and folder dialogs through a function the caller supplies. Each dialog is
// built and preset from its request, run, and answered with its first selected path, or with
// nullopt when it is cancelled or nothing is selected. Splitting keeps empty parts, so
// descriptions stay at even positions and patterns at odd ones; an empty string gives one empty
// part.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = s.find(sep, from);
        parts.emplace_back(s.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

// The extension of a type's first pattern ("*.PDF" -> "PDF"); empty for "*" or "*.*".
std::string PatternExtension(std::string_view filter, int index) {
    std::vector<std::string> parts = Split(filter, '|');
    // Types count from 1, so type 2 has its patterns in part 3. An index below 1 wraps to a huge
    // number here, but the next test rejects it before the position is used.
    const size_t at = static_cast<size_t>(index - 1) * 2 + 1;
    if (index < 1 || at >= parts.size())
        return {};
    // Split gives at least one part, so front() is valid even for empty patterns.
    const std::string first = Split(parts[at], ';').front();
    const size_t dot = first.rfind('.');
    // The last dot counts, so "*.tar.gz" gives "gz".
    if (dot == std::string::npos || first.compare(dot, std::string::npos, ".*") == 0)
        return {};
    return first.substr(dot + 1);
}

} // namespace

// The result keeps the order of the pairs, so type n stands at n - 1; RunSaveFileDialog relies on
// this to turn positions into type numbers and back.
std::vector<std::string> NameFilters(std::string_view filter) {
    std::vector<std::string> out;
    if (filter.empty())
        return out;
    std::vector<std::string> parts = Split(filter, '|');
    // A last description without patterns makes no pair and is dropped: "A|*.a|B" gives just "A
    // (*.a)".
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& p : Split(parts[i + 1], ';')) {
            if (p.empty())
                continue;
            if (!patterns.empty())
                patterns += ' ';
            patterns += p == "*.*" ? "*" : p;
        }
        // A type whose patterns are all empty shows any name, as "(*)".
        const std::string group = "(" + (patterns.empty() ? "*" : patterns) + ")";
        // A description that ends with its patterns already is not given them twice.
        if (parts[i].size() >= group.size() &&
            parts[i].compare(parts[i].size() - group.size(), group.size(), group) == 0)
            out.push_back(parts[i]);
        else
            out.push_back(parts[i] + " " + group);
    }
    return out;
}

std::optional<std::string> RunOpenFileDialog(const ui::OpenFileRequest& request,
                                             const DialogRun& run) {
    QFileDialog dialog(QApplication::activeWindow(), ToQ(request.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& f : NameFilters(request.Filter))
        filters << ToQ(f);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.FileName.empty()) {
        QFileInfo proposed(ToQ(request.FileName));
        // Just an absolute name moves the dialog to its folder; of "docs/a.txt" the dialog gets
        // "a.txt" and stays in the folder it opened in.
        if (proposed.isAbsolute())
            dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQ(dialog.selectedFiles().constFirst());
}

std::optional<ui::SaveFileAnswer> RunSaveFileDialog(const ui::SaveFileRequest& request,
                                                    const DialogRun& run) {
    QFileDialog dialog(QApplication::activeWindow(), ToQ(request.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& f : NameFilters(request.Filter))
        filters << ToQ(f);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // An extension is found for the type numbered from 1, in lower case: "*.PDF" gives "pdf". A
    // type without one, or a number outside the list, falls back to the request's default
    // extension.
    auto suffixOf = [&](int index) {
        const std::string ext = PatternExtension(request.Filter, index);
        return ToQ(ext.empty() ? request.DefaultExt : ext).toLower();
    };
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    dialog.setDefaultSuffix(suffixOf(request.FilterIndex));
    // The suffix follows the type the user picks. An unknown filter gives indexOf -1, hence type 0
    // and the default extension. The function refers to locals by reference, which holds because
    // the dialog lives and runs inside this call.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& f) {
        dialog.setDefaultSuffix(suffixOf(static_cast<int>(filters.indexOf(f)) + 1));
    });
    if (!request.FileName.empty()) {
        QFileInfo proposed(ToQ(request.FileName));
        if (proposed.isAbsolute())
            dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Back to a number counted from 1; when the selected filter is not in the list, the request's
    // own number is returned.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return ui::SaveFileAnswer{FromQ(dialog.selectedFiles().constFirst()),
                              index > 0 ? index : request.FilterIndex};
}

std::optional<std::string> RunSelectFolderDialog(const ui::SelectFolderRequest& request,
                                                 const DialogRun& run) {
    QFileDialog dialog(QApplication::activeWindow(), ToQ(request.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // AnswerFolderDialog recognises the folder dialog by this mode.
    dialog.setFileMode(QFileDialog::Directory);
    if (!request.Folder.empty())
        dialog.setDirectory(ToQ(request.Folder));
    if (run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQ(dialog.selectedFiles().constFirst());
}

} // namespace qtfe
