#include "windows/ShortcutField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/Frame.h"
#include "ui/KeyEventTranslation.h"
#include "ui/StatusColors.h"
#include "ui/SystemColors.h"

namespace {

constexpr double cornerRadius = 8;
constexpr double borderWidth = 2;

QFont systemFont(const QFont& base, int pixelSize, bool bold) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void setTextColor(QLabel& label, const QColor& color) {
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

}  // namespace

ShortcutField::ShortcutField(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), refusalLabel_(new QLabel(this)) {
    setFocusPolicy(Qt::ClickFocus);
    label_->setObjectName("shortcutLabel");
    label_->setFont(systemFont(font(), 14, false));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    // In place of the prompt, on up to two lines.
    refusalLabel_->setObjectName("refusalLabel");
    refusalLabel_->setFont(systemFont(font(), 12, false));
    refusalLabel_->setAlignment(Qt::AlignCenter);
    refusalLabel_->setWordWrap(true);
    refusalLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    setTextColor(*refusalLabel_, statusRed);
    refresh();
}

void ShortcutField::beginRecording() {
    isRecording_ = true;
    refusal_.clear();
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void ShortcutField::endRecording() {
    isRecording_ = false;
    refusal_.clear();
    refresh();
}

void ShortcutField::refresh() {
    const QPalette& colors = palette();
    if (isRecording_) {
        // The font stays as it was: regular the first time, bold over an earlier shortcut.
        label_->setText(tr("Press shortcut keys…"));
        setTextColor(*label_, systemColor(SystemColor::secondaryLabel, colors));
        borderColor_ = systemColor(SystemColor::controlAccent, colors);
        backgroundColor_ = withAlpha(systemColor(SystemColor::controlAccent, colors), 0.12);
    } else if (recordedHotkey_) {
        label_->setText(QString::fromStdString(recordedHotkey_->name));
        label_->setFont(systemFont(font(), 16, true));
        setTextColor(*label_, systemColor(SystemColor::label, colors));
        borderColor_ = withAlpha(systemColor(SystemColor::controlAccent, colors), 0.6);
        backgroundColor_ = systemColor(SystemColor::controlBackground, colors);
    } else {
        label_->setText(tr("Click to record shortcut"));
        label_->setFont(systemFont(font(), 14, false));
        setTextColor(*label_, systemColor(SystemColor::secondaryLabel, colors));
        borderColor_ = systemColor(SystemColor::tertiaryLabel, colors);
        backgroundColor_ = systemColor(SystemColor::controlBackground, colors);
    }
    refusalLabel_->setText(QString::fromStdString(refusal_));
    refusalLabel_->setVisible(!refusal_.empty());
    label_->setVisible(refusal_.empty());
    update();
}

bool ShortcutField::keyDown(const platform::KeyEvent& event) {
    if (!isRecording_) {
        return false;
    }
    if (event.keyCode == platform::keyCode::escape) {
        endRecording();
        return true;
    }
    const std::optional<HotkeyCandidate> candidate = HotkeyCandidate::recorded(event, take);
    if (!candidate) {
        return true;
    }
    if (candidate->refusal) {
        refusal_ = refusalMessage(*candidate->refusal, candidate->hotkey.name);
        refresh();
        return true;
    }
    recordedHotkey_ = candidate->hotkey;
    endRecording();
    if (onRecorded) {
        onRecorded(candidate->hotkey);
    }
    return true;
}

bool ShortcutField::event(QEvent* event) {
    // While recording every key is a candidate shortcut: Tab must not move the focus, nor an
    // application shortcut take the key first.
    if (isRecording_ && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (isRecording_ && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void ShortcutField::keyPressEvent(QKeyEvent* event) {
    if (!keyDown(keyEventFrom(*event))) {
        QWidget::keyPressEvent(event);
    }
}

void ShortcutField::mousePressEvent(QMouseEvent*) {
    beginRecording();
}

void ShortcutField::focusOutEvent(QFocusEvent* event) {
    // Only another view taking the focus ends recording; the window losing the keyboard to
    // another program, or a popup opening, leaves the field as it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        endRecording();
    }
    QWidget::focusOutEvent(event);
}

void ShortcutField::resizeEvent(QResizeEvent*) {
    place(*label_, Frame{12, (height() - 22) / 2, width() - 24, 22});
    place(*refusalLabel_, Frame{12, 4, width() - 24, height() - 8});
}

void ShortcutField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the bounds, over the background, as a layer draws it.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(outline, backgroundColor_);
    const double inset = borderWidth / 2;
    painter.setPen(QPen(borderColor_, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                            cornerRadius - inset, cornerRadius - inset);
}

void ShortcutField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        refresh();
    }
    QWidget::changeEvent(event);
}
