#include "app/CatalogueLog.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <cstring>

namespace {

Q_LOGGING_CATEGORY(catalogueLog, "zembril.catalogue")

// Enough for whoever mends the file to find the first bad entries.
constexpr std::size_t positionsNamed = 10;

QString pathOf(const EmojiDataStore::LoadReport& report) {
    return QString::fromStdString(report.path.string());
}

QString positions(const std::vector<std::size_t>& skipped) {
    QStringList named;
    for (std::size_t i = 0; i < std::min(skipped.size(), positionsNamed); ++i) {
        named.append(QString::number(skipped[i]));
    }
    QString text = named.join(QStringLiteral(", "));
    if (skipped.size() > positionsNamed) {
        text += QStringLiteral(", …");
    }
    return text;
}

}  // namespace

void logCatalogueReport(const EmojiDataStore::LoadReport& report) {
    using Failure = EmojiDataStore::LoadReport::Failure;
    switch (report.failure) {
        case Failure::none:
            break;
        case Failure::notFound:
            qCWarning(catalogueLog,
                      "No emoji catalogue (emoji.json) among the program's resources: the picker "
                      "has no emoji");
            return;
        case Failure::unreadable:
            qCWarning(catalogueLog).noquote()
                << "Cannot read the emoji catalogue" << pathOf(report)
                << QStringLiteral("(%1): the picker has no emoji")
                       .arg(report.error != 0 ? QString::fromLocal8Bit(std::strerror(report.error))
                                              : QStringLiteral("not a regular file of a "
                                                               "catalogue's size"));
            return;
        case Failure::notACatalogue:
            qCWarning(catalogueLog).noquote()
                << "The emoji catalogue" << pathOf(report)
                << "is not a JSON array of entries: the picker has no emoji";
            return;
    }
    if (!report.skipped.empty()) {
        qCWarning(catalogueLog).noquote()
            << QStringLiteral(
                   "The emoji catalogue %1: left out %2 of its entries, which lack a "
                   "string emoji, name or category, a list of keywords or a Boolean "
                   "supportsSkinTone; their positions, from 0: %3")
                   .arg(pathOf(report))
                   .arg(report.skipped.size())
                   .arg(positions(report.skipped));
    }
}
