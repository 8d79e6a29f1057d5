// The pasting page of the settings window: how pasting works, the live permission state, the
// one button that moves it forward, and what stands in the way on this session.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "paste/Paste.h"
#include "paste/PastePermissionMonitor.h"
#include "paste/PastePermissionPrompt.h"
#include "ui/Frame.h"
#include "ui/PastePermissionStatusView.h"
#include "ui/WindowLook.h"
#include "windows/SettingsWindow.h"

namespace {

constexpr int buttonWidth = 220;

}  // namespace

using PastePermission::State;

QWidget* SettingsWindow::buildPastingView() {
    QWidget* page = makePage();
    page->setObjectName("pastingPage");
    const int width = page->width();
    pastingFrames_.emplace(page->height());

    auto* heading = makeLabel(tr("Pasting"), systemFont(15, QFont::Bold), Qt::AlignLeft, page);
    heading->setObjectName("heading");
    pastingFrames_->add(*heading, Frame{24, 244, width - 48, 20});

    QString explaining =
        tr("Zembril pastes by sending Ctrl+V to the app you were using, which your desktop "
           "session has to allow. Without it, picked emoji are copied instead.");
    if (!Paste::restoresClipboard()) {
        explaining += QLatin1Char(' ') + tr("This desktop can’t give the clipboard back what it "
                                            "held before a paste: the emoji stays on it.");
    }
    auto* explanation = makeWrappingLabel(explaining, systemFont(12), Qt::AlignLeft, page);
    explanation->setObjectName("explanation");
    pastingFrames_->addWrapping(*explanation, Frame{24, 200, width - 48, 36});
    addSecondaryText(*explanation);

    pasteStatusView_ = new PastePermissionStatusView(page);
    pasteStatusView_->setObjectName("pasteStatus");
    pastingFrames_->add(*pasteStatusView_, Frame{24, 154, width - 48, 24});

    pasteButton_ = new QPushButton(page);
    pasteButton_->setObjectName("pasteButton");
    pasteButton_->setFont(systemFont(13));
    // Half a point left of centre when the spare width is odd: frames are whole points.
    pastingFrames_->add(*pasteButton_, Frame{(width - buttonWidth) / 2, 108, buttonWidth, 28});
    connect(pasteButton_, &QPushButton::clicked, this, [this] { pasteButtonClicked(); });

    // What stands in the way on this session and what the user can do, under the button that
    // moves the permission forward.
    pasteHint_ = makeWrappingLabel(QString(), systemFont(12), Qt::AlignHCenter, page);
    pasteHint_->setObjectName("pasteHint");
    pastingFrames_->addWrapping(*pasteHint_, Frame{24, 40, width - 48, 60});
    addSecondaryText(*pasteHint_);

    applyPasteState(PastePermission::current());
    return page;
}

void SettingsWindow::applyPasteState(State state) {
    pasteState_ = state;
    const PastePermissionPrompt prompt = PastePermissionPrompt::forState(state);
    pasteStatusView_->display(prompt.statusSymbol, prompt.statusTone, prompt.statusText);
    pasteButton_->setText(buttonTitle(prompt.buttonTitle));
    pasteHint_->setText(prompt.hint);
    // Once nothing is left to do, only the status row remains.
    const bool needsAction = prompt.action != PastePermissionPrompt::Action::finish;
    pasteButton_->setVisible(needsAction);
    pasteHint_->setVisible(needsAction);
    layOutPages();
    // A hidden window gets no resize events yet: the row is laid out for its frame now.
    pasteStatusView_->layOut();
}

void SettingsWindow::pasteButtonClicked() {
    switch (PastePermissionPrompt::forState(pasteState_).action) {
        case PastePermissionPrompt::Action::finish:
            break;
        case PastePermissionPrompt::Action::requestAccess:
            PastePermission::requestAccess();
            applyPasteState(pasteState_);
            break;
        case PastePermissionPrompt::Action::restart:
            if (onRestart) {
                onRestart();
            }
            break;
    }
}

PastePermissionMonitor& SettingsWindow::pasteMonitor() {
    if (!pasteMonitor_) {
        QPointer<SettingsWindow> window(this);
        pasteMonitor_ = std::make_unique<PastePermissionMonitor>([window](State state) {
            if (window) {
                window->applyPasteState(state);
            }
        });
    }
    return *pasteMonitor_;
}
