#include "picker/DrawableEmoji.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <unordered_set>

#include "ui/EmojiGlyphs.h"

namespace DrawableEmoji {
namespace {

// A cache far larger than this is not one of ours.
constexpr qint64 maximumCacheSize = 1024 * 1024;
// Changes whenever what is asked of the font changes, so an older cache is asked afresh.
constexpr QByteArrayView findingsVersion = "2";

struct Findings {
    std::unordered_set<std::string> hidden;   // not drawn as one glyph
    std::unordered_set<std::string> untoned;  // drawn, but not in every tone
};

// What the findings hold good for: the font, the shaper and the texts asked about.
QByteArray cacheKey(const EmojiGlyphs& glyphs, const std::vector<EmojiEntry>& entries) {
    QCryptographicHash texts(QCryptographicHash::Sha256);
    for (const EmojiEntry& entry : entries) {
        texts.addData(
            QByteArrayView(entry.emoji().data(), static_cast<qsizetype>(entry.emoji().size())));
        texts.addData(entry.supportsSkinTone() ? QByteArrayView("\n1\n") : QByteArrayView("\n0\n"));
    }
    return findingsVersion.toByteArray() + ' ' + glyphs.fontIdentity() + ' ' +
           texts.result().toHex();
}

Findings ask(const EmojiGlyphs& glyphs, const std::vector<EmojiEntry>& entries) {
    Findings findings;
    for (const EmojiEntry& entry : entries) {
        if (!glyphs.oneGlyph(QString::fromStdString(entry.emoji()))) {
            findings.hidden.insert(entry.emoji());
            continue;
        }
        if (!entry.supportsSkinTone()) {
            continue;
        }
        for (const SkinTone tone : SkinTone::allCases) {
            if (tone != SkinTone::none &&
                !glyphs.oneGlyph(QString::fromStdString(entry.glyph(tone)))) {
                findings.untoned.insert(entry.emoji());
                break;
            }
        }
    }
    return findings;
}

std::unordered_set<std::string> stringSet(const QJsonValue& value) {
    std::unordered_set<std::string> strings;
    for (const QJsonValue& item : value.toArray()) {
        strings.insert(item.toString().toStdString());
    }
    return strings;
}

QJsonArray sorted(const std::unordered_set<std::string>& strings) {
    QStringList list;
    for (const std::string& text : strings) {
        list.append(QString::fromStdString(text));
    }
    list.sort();
    return QJsonArray::fromStringList(list);
}

std::optional<Findings> readCache(const std::filesystem::path& path, const QByteArray& key) {
    QFile file(QString::fromStdString(path.string()));
    if (QFileInfo(file).size() > maximumCacheSize || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonObject cache = QJsonDocument::fromJson(file.readAll()).object();
    if (cache.value("key").toString().toUtf8() != key) {
        return std::nullopt;
    }
    return Findings{stringSet(cache.value("hidden")), stringSet(cache.value("untoned"))};
}

// A cache that cannot be written costs the next start a few milliseconds, nothing more.
void writeCache(const std::filesystem::path& path, const QByteArray& key,
                const Findings& findings) {
    const QString file = QString::fromStdString(path.string());
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return;
    }
    const QJsonObject cache{{"key", QString::fromUtf8(key)},
                            {"hidden", sorted(findings.hidden)},
                            {"untoned", sorted(findings.untoned)}};
    out.write(QJsonDocument(cache).toJson());
    out.commit();
}

}  // namespace

std::vector<EmojiEntry> filtered(const std::vector<EmojiEntry>& entries,
                                 const std::optional<std::filesystem::path>& cacheFile) {
    const EmojiGlyphs glyphs;
    if (!glyphs.available()) {
        return entries;
    }
    const QByteArray key = cacheKey(glyphs, entries);
    std::optional<Findings> findings = cacheFile ? readCache(*cacheFile, key) : std::nullopt;
    if (!findings) {
        findings = ask(glyphs, entries);
        if (cacheFile) {
            writeCache(*cacheFile, key, *findings);
        }
    }
    std::vector<EmojiEntry> shown;
    shown.reserve(entries.size());
    for (const EmojiEntry& entry : entries) {
        if (findings->hidden.contains(entry.emoji())) {
            continue;
        }
        shown.push_back(findings->untoned.contains(entry.emoji()) ? entry.withoutSkinTones()
                                                                  : entry);
    }
    return shown;
}

}  // namespace DrawableEmoji
