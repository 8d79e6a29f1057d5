#include "windows/WelcomeWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "shortcut/HotkeyBinding.h"
#include "ui/CopyableLineView.h"
#include "ui/EmojiFont.h"
#include "ui/Frame.h"
#include "ui/SystemColors.h"
#include "ui/WindowLook.h"
#include "windows/ShortcutField.h"

namespace {

constexpr int windowWidth = 420;
constexpr int windowHeight = 560;
constexpr int previewWidth = 372;
constexpr double previewTintAlpha = 0.4;
constexpr double previewCornerRadius = 12;
// Between the skip button and the preview, until a shortcut is recorded.
constexpr Frame bindingNoteFrame{40, 206, 340, 26};
// Up to four lines, from where the skip button stands before a shortcut is recorded down to the
// line to add.
constexpr Frame bindingInstructionFrame{40, 168, 340, 64};

// Twelve sample emoji between single spaces. The heart (U+2764) and the star (U+2B50) carry
// the emoji presentation selector, so that no font draws them as text symbols.
constexpr char sampleEmoji[] =
    "\U0001F600 \U0001F602 \u2764\uFE0F \U0001F389 \U0001F525 \U0001F680 \U0001F44D "
    "\U0001F355 \U0001F3A8 \U0001F308 \U0001F436 \u2B50\uFE0F";

// The sample line as rich text: each emoji in the colour emoji font, the spaces between them
// in the label's own font. The colour font's spaces are nearly as wide as its emoji and would
// push the line onto a third row.
QString sampleEmojiHtml() {
    QStringList emoji;
    for (const QString& glyph : QString::fromUtf8(sampleEmoji).split(u' ')) {
        emoji << QStringLiteral("<span style=\"font-family: '%1'\">%2</span>")
                     .arg(emojiFont(30).family(), glyph);
    }
    return emoji.join(u' ');
}

// The rounded box under the sample emoji, tinted with the text background of the palette in use.
class PreviewBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(palette().color(QPalette::Base), previewTintAlpha));
        painter.drawRoundedRect(QRectF(rect()), previewCornerRadius, previewCornerRadius);
    }
};

}  // namespace

WelcomeWindow::WelcomeWindow()
    : shortcutField_(new ShortcutField(this)),
      skipButton_(
          new QPushButton(QCoreApplication::translate("WelcomeWindow", "Skip for now"), this)) {
    setFixedSize(windowWidth, windowHeight);
    fillWithWindowBackground(*this);

    auto* icon = new QLabel(this);
    icon->setObjectName("applicationIcon");
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QGuiApplication::windowIcon().pixmap(96, 96));
    place(*icon, Frame{162, 424, 96, 96});

    setWindowTitle(QCoreApplication::translate("WelcomeWindow", "Welcome to Zembril"));
    auto* title = makeLabel(windowTitle(), systemFont(20, QFont::Bold), Qt::AlignHCenter, this);
    title->setObjectName("title");
    place(*title, Frame{20, 384, 380, 28});

    auto* subtitle = makeWrappingLabel(
        QCoreApplication::translate(
            "WelcomeWindow",
            "Choose a global shortcut to open Zembril from anywhere on your desktop."),
        systemFont(13), Qt::AlignHCenter, this);
    subtitle->setObjectName("subtitle");
    placeWrapping(*subtitle, Frame{40, 340, 340, 36});

    shortcutField_->setObjectName("shortcutField");
    place(*shortcutField_, Frame{80, 268, 260, 44});
    QPointer<WelcomeWindow> window(this);
    shortcutField_->onRecorded = [window](const Hotkey& hotkey) {
        if (window) {
            window->recorded(hotkey);
        }
    };

    skipButton_->setObjectName("skipButton");
    skipButton_->setFlat(true);
    skipButton_->setCursor(Qt::PointingHandCursor);
    skipButton_->setFont(systemFont(12));
    place(*skipButton_, Frame{150, 234, 120, 20});
    connect(skipButton_, &QPushButton::clicked, this, [this] { skipClicked(); });

    auto* preview = new PreviewBox(this);
    preview->setObjectName("preview");
    place(*preview, Frame{24, 24, previewWidth, 180});
    preview_ = preview;

    auto* emojiLine =
        makeWrappingLabel(sampleEmojiHtml(), systemFont(30), Qt::AlignHCenter, preview);
    emojiLine->setTextFormat(Qt::RichText);
    emojiLine->setObjectName("emojiLine");
    placeWrapping(*emojiLine, Frame{16, 56, previewWidth - 32, 90});

    auto* caption = makeLabel(
        QCoreApplication::translate("WelcomeWindow", "Search hundreds of emoji instantly"),
        systemFont(11), Qt::AlignHCenter, preview);
    caption->setObjectName("caption");
    place(*caption, Frame{16, 16, previewWidth - 32, 20});

    // Where the desktop's settings will hold the shortcut; set when the window is presented.
    bindingNote_ = makeWrappingLabel(QString(), systemFont(11), Qt::AlignHCenter, this);
    bindingNote_->setObjectName("bindingNote");
    bindingNote_->hide();

    // In the preview's place once a shortcut is recorded on a desktop that binds it itself.
    bindingInstruction_ = makeWrappingLabel(QString(), systemFont(12), Qt::AlignHCenter, this);
    bindingInstruction_->setObjectName("bindingInstruction");
    placeWrapping(*bindingInstruction_, bindingInstructionFrame);
    bindingLine_ = new CopyableLineView(this);
    bindingLine_->setObjectName("bindingLine");
    place(*bindingLine_, Frame{24, 96, previewWidth, CopyableLineView::height});
    doneButton_ =
        new QPushButton(buttonTitle(QCoreApplication::translate("WelcomeWindow", "Done")), this);
    doneButton_->setObjectName("doneButton");
    doneButton_->setFont(systemFont(13));
    place(*doneButton_, Frame{150, 36, 120, 32});
    connect(doneButton_, &QPushButton::clicked, this, [this] { complete(recorded_); });
    for (QWidget* view :
         std::initializer_list<QWidget*>{bindingInstruction_, bindingLine_, doneButton_}) {
        view->hide();
    }

    addSecondaryText(*subtitle);
    addSecondaryText(*skipButton_);
    addSecondaryText(*caption);
    addSecondaryText(*bindingInstruction_);
    addSecondaryText(*bindingNote_);
}

void WelcomeWindow::recorded(const Hotkey& hotkey) {
    const std::optional<HotkeyBinding> binding = HotkeyBinding::forHotkey(hotkey);
    if (!binding) {
        complete(hotkey);
        return;
    }
    recorded_ = hotkey;
    showBinding(*binding);
}

void WelcomeWindow::showBinding(const HotkeyBinding& binding) {
    preview_->hide();
    skipButton_->hide();
    bindingNote_->hide();
    bindingInstruction_->setText(binding.instruction);
    placeWrapping(*bindingInstruction_, bindingInstructionFrame);
    bindingLine_->setText(binding.text);
    for (QWidget* view :
         std::initializer_list<QWidget*>{bindingInstruction_, bindingLine_, doneButton_}) {
        view->show();
    }
    // Space copies the line, Return finishes. Where the desktop's buttons take Return as a
    // press too (GNOME's), the button would copy instead: the window takes Return first.
    QWidget* copyButton = bindingLine_->findChild<QWidget*>("copyButton");
    copyButton->installEventFilter(this);
    copyButton->setFocus(Qt::OtherFocusReason);
}

bool WelcomeWindow::finishes(const QKeyEvent& event) const {
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return isReturn && recorded_ && !shortcutField_->isRecording();
}

void WelcomeWindow::keyPressEvent(QKeyEvent* event) {
    if (finishes(*event)) {
        complete(recorded_);
        return;
    }
    TitledWindow::keyPressEvent(event);
}

bool WelcomeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && finishes(*static_cast<QKeyEvent*>(event))) {
        complete(recorded_);
        return true;
    }
    return TitledWindow::eventFilter(watched, event);
}

void WelcomeWindow::present(TakeHotkey take,
                            std::function<void(std::optional<Hotkey>)> completion) {
    shortcutField_->take = std::move(take);
    completion_ = std::move(completion);
    const std::optional<QString> note = HotkeyBinding::noteBeforeRecording();
    bindingNote_->setText(note.value_or(QString()));
    placeWrapping(*bindingNote_, bindingNoteFrame);
    bindingNote_->setVisible(note.has_value() && !recorded_);
    centerOnPrimaryScreen(*this);
    bringToFront(*this);
    shortcutField_->beginRecording();
}

void WelcomeWindow::skipClicked() {
    complete(std::nullopt);
}

void WelcomeWindow::complete(std::optional<Hotkey> value) {
    if (didComplete_) {
        return;
    }
    didComplete_ = true;
    if (auto completion = std::exchange(completion_, nullptr)) {
        completion(std::move(value));
    }
    // When the window is already closing this close meets Qt's own guard and does nothing.
    close();
}

void WelcomeWindow::closeEvent(QCloseEvent* event) {
    // A shortcut recorded is taken already: closing the window only ends it.
    complete(recorded_);
    QWidget::closeEvent(event);
}
