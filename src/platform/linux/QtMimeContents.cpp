#include "platform/linux/QtMimeContents.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include "platform/PasteboardFormats.h"

namespace platform {

PasteboardContents contentsOf(const QMimeData& data) {
    PasteboardContents contents;
    for (const QString& format : data.formats()) {
        const std::string name = format.toStdString();
        if (!isKeptFormat(name)) {
            continue;
        }
        const QByteArray bytes = data.data(format);
        contents.push_back(
            {name, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
    }
    return contents;
}

std::unique_ptr<QMimeData> mimeDataOf(const PasteboardContents& contents) {
    auto data = std::make_unique<QMimeData>();
    for (const auto& item : contents) {
        data->setData(QString::fromStdString(item.format),
                      QByteArray(item.data.data(), static_cast<qsizetype>(item.data.size())));
    }
    return data;
}

}  // namespace platform
