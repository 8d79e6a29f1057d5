#pragma once

#include <QCoreApplication>
#include <QWidget>

class QLineEdit;
class QPushButton;

// A line for the user to put into another program's settings: the text in a read-only field
// that can be selected and scrolled, and under its right end a button that copies it to the
// clipboard and then says so.
class CopyableLineView final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CopyableLineView)

public:
    static constexpr int lineHeight = 28;
    /// The button's width, unless its titles need more.
    static constexpr int buttonWidth = 80;
    static constexpr int buttonHeight = 28;
    static constexpr int spacing = 8;
    /// The height the view needs.
    static constexpr int height = lineHeight + spacing + buttonHeight;

    explicit CopyableLineView(QWidget* parent = nullptr);

    /// Shows `text`, with the button ready to copy it.
    void setText(const QString& text);
    QString text() const;
    /// Puts the text on the clipboard, as the button does.
    void copy();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* line_;
    QPushButton* copyButton_;
    int buttonWidth_ = buttonWidth;
};
