#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation in which every text is twice as long as its English source, as a wordy
// language's can be; it is in force while the object lives. Only texts that go through Qt's
// translation functions change.
class LongTranslation final : public QTranslator {
public:
    LongTranslation() { QCoreApplication::installTranslator(this); }
    ~LongTranslation() override { QCoreApplication::removeTranslator(this); }
    LongTranslation(const LongTranslation&) = delete;
    LongTranslation& operator=(const LongTranslation&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        const QString text = QString::fromUtf8(sourceText);
        return text + u' ' + text;
    }
};
