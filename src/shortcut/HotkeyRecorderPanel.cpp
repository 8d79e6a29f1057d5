#include "shortcut/HotkeyRecorderPanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "shortcut/HotkeyBinding.h"
#include "ui/Frame.h"
#include "ui/KeyEventTranslation.h"
#include "ui/StatusColors.h"
#include "ui/SystemColors.h"
#include "ui/WindowLook.h"

namespace {

constexpr int margin = 20;

void setTextColor(QLabel& label, const QColor& color) {
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

}  // namespace

HotkeyRecorderPanel::HotkeyRecorderPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      label_(new QLabel(tr("Press new shortcut…  (Esc to cancel)"), this)),
      refusalLabel_(new QLabel(this)),
      noteLabel_(new QLabel(this)) {
    // Not the program's bare name, which marks the picker (see PickerPanel).
    setWindowTitle(tr("Shortcut"));
    label_->setObjectName("promptLabel");
    // The window background colour of the current scheme, with the label in its text colour.
    setAutoFillBackground(true);
    QFont font = label_->font();
    font.setPixelSize(13);
    label_->setFont(font);
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    // A prompt longer than the design's (a translation) widens the panel, keeping its margins.
    const int width = std::max(panelWidth, label_->sizeHint().width() + 2 * margin);
    setFixedSize(width, panelHeight);
    place(*label_, Frame{margin, 30, width - 2 * margin, 30});

    // Under the prompt, on up to two lines: a refusal, in red, and until one comes, where the
    // desktop's settings will hold the shortcut (GNOME's).
    font.setPixelSize(12);
    for (QLabel* line : {refusalLabel_, noteLabel_}) {
        line->setFont(font);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::NoTextInteraction);
        place(*line, Frame{margin, 2, width - 2 * margin, 32});
    }
    refusalLabel_->setObjectName("refusalLabel");
    setTextColor(*refusalLabel_, statusRed);
    noteLabel_->setObjectName("noteLabel");
    setSecondaryTextColor(*noteLabel_, palette());
    noteLabel_->hide();
}

void HotkeyRecorderPanel::centerOnActiveScreen() {
    const QScreen* screen = screenUnderPointer();
    if (screen == nullptr) {
        return;
    }
    const QRect visible = screen->availableGeometry();
    move(visible.left() + visible.width() / 2 - width() / 2,
         visible.top() + visible.height() / 2 - height() / 2);
}

void HotkeyRecorderPanel::showAndActivate() {
    const std::optional<QString> note = HotkeyBinding::noteBeforeRecording();
    noteLabel_->setText(note.value_or(QString()));
    noteLabel_->setVisible(note.has_value() && refusalLabel_->text().isEmpty());
    keepOnAllDesktops(*this);
    bringToFront(*this);
}

void HotkeyRecorderPanel::keyDown(const platform::KeyEvent& event) {
    const std::uint32_t mask = Hotkey::carbonModifiersFrom(event.modifierFlags);
    if (event.keyCode == platform::keyCode::escape && mask == 0) {
        finish(std::nullopt);
        return;
    }
    const std::optional<HotkeyCandidate> candidate = HotkeyCandidate::recorded(event, take);
    if (!candidate) {
        return;
    }
    if (candidate->refusal) {
        noteLabel_->hide();
        refusalLabel_->setText(
            QString::fromStdString(refusalMessage(*candidate->refusal, candidate->hotkey.name)));
        return;
    }
    finish(candidate->hotkey);
}

void HotkeyRecorderPanel::finish(std::optional<Hotkey> hotkey) {
    hide();
    // Cleared before the call: the owner may drop the panel from inside its completion.
    const auto done = std::exchange(completion, nullptr);
    if (done) {
        done(std::move(hotkey));
    }
}

bool HotkeyRecorderPanel::event(QEvent* event) {
    // Every key is a candidate shortcut: Tab must not move the focus, nor an application
    // shortcut take the key first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void HotkeyRecorderPanel::keyPressEvent(QKeyEvent* event) {
    keyDown(keyEventFrom(*event));
}

void HotkeyRecorderPanel::mousePressEvent(QMouseEvent* event) {
    moveByBackground(*this, *event);
}

void HotkeyRecorderPanel::paintEvent(QPaintEvent*) {
    // Without a window frame or shadow, a thin outline keeps the panel apart from a window of
    // the same colour behind it.
    QPainter painter(this);
    painter.setPen(systemColor(SystemColor::separator, palette()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
