#include "platform/linux/X11Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGlobal>
#include <optional>
#include <utility>

#include "platform/PasteboardFormats.h"
#include "platform/linux/QtMimeContents.h"
#include "platform/linux/QtX11Connection.h"

namespace platform {
namespace {

QClipboard::Mode modeOf(Selection selection) {
    return selection == Selection::clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

const char* nameOf(Selection selection) {
    return selection == Selection::clipboard ? "clipboard" : "primary selection";
}

// What Qt can hand over without asking another program: the program's own data, or, off X11
// (the offscreen platform of the tools), whatever Qt's clipboard holds in the process.
std::optional<PasteboardContents> contentsInProcess(Selection selection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool own =
        selection == Selection::clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
    if (!own && qtX11Connection()) {
        return std::nullopt;
    }
    const QMimeData* data = clipboard->mimeData(modeOf(selection));
    return data != nullptr ? contentsOf(*data) : PasteboardContents{};
}

}  // namespace

void X11Pasteboard::readContents(Selection selection, ContentsHandler done) {
    read(
        selection, x11selection::Scope::everything,
        [done = std::move(done)](PasteboardContents contents, bool) { done(std::move(contents)); });
}

void X11Pasteboard::readText(Selection selection, TextHandler done) {
    read(selection, x11selection::Scope::text,
         [done = std::move(done)](PasteboardContents contents, bool) {
             done(plainTextOf(contents));
         });
}

void X11Pasteboard::read(Selection selection, x11selection::Scope scope,
                         SelectionSnapshot::Completion done) {
    if (auto inProcess = contentsInProcess(selection)) {
        PasteboardContents contents = std::move(*inProcess);
        if (scope == x11selection::Scope::text) {
            const auto text = plainTextOf(contents);
            contents = text ? PasteboardContents{{std::string(plainTextFormat), *text}}
                            : PasteboardContents{};
        }
        queue_.async([done = std::move(done), contents = std::move(contents)]() mutable {
            done(std::move(contents), true);
        });
        return;
    }
    reader_.read(selection, scope,
                 [selection, done = std::move(done)](PasteboardContents contents, bool complete) {
                     if (!complete) {
                         qWarning(
                             "The program holding the %s did not answer in time; kept %zu "
                             "of its formats",
                             nameOf(selection), contents.size());
                     }
                     done(std::move(contents), complete);
                 });
}

void X11Pasteboard::writeText(Selection selection, const std::string& text,
                              const PasteboardContents& extra) {
    PasteboardContents contents{{std::string(plainTextFormat), text}};
    contents.insert(contents.end(), extra.begin(), extra.end());
    QGuiApplication::clipboard()->setMimeData(mimeDataOf(contents).release(), modeOf(selection));
}

void X11Pasteboard::restore(Selection selection, const PasteboardContents& contents) {
    if (contents.empty()) {
        QGuiApplication::clipboard()->clear(modeOf(selection));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(mimeDataOf(contents).release(), modeOf(selection));
}

}  // namespace platform
