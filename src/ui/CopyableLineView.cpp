#include "ui/CopyableLineView.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Platform.h"
#include "ui/Frame.h"
#include "ui/WindowLook.h"

CopyableLineView::CopyableLineView(QWidget* parent)
    : QWidget(parent), line_(new QLineEdit(this)), copyButton_(new QPushButton(this)) {
    line_->setObjectName("line");
    line_->setReadOnly(true);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    line_->setFont(font);
    copyButton_->setObjectName("copyButton");
    copyButton_->setFont(systemFont(13));
    // As wide as the longer of its two titles, so that it keeps its place when it changes.
    for (const QString& title : {tr("Copied"), tr("Copy")}) {
        copyButton_->setText(title);
        buttonWidth_ = std::max(buttonWidth_, copyButton_->sizeHint().width());
    }
    connect(copyButton_, &QPushButton::clicked, this, [this] { copy(); });
}

void CopyableLineView::setText(const QString& text) {
    line_->setText(text);
    line_->setCursorPosition(0);
    copyButton_->setText(tr("Copy"));
}

QString CopyableLineView::text() const {
    return line_->text();
}

void CopyableLineView::copy() {
    platform::pasteboard().writeText(platform::Selection::clipboard, text().toStdString(), {});
    copyButton_->setText(tr("Copied"));
}

void CopyableLineView::resizeEvent(QResizeEvent*) {
    place(*line_, Frame{0, buttonHeight + spacing, width(), lineHeight});
    place(*copyButton_, Frame{width() - buttonWidth_, 0, buttonWidth_, buttonHeight});
}
