/*
 * Reads positions and descriptions out of INI values: a value is fetched as a view, its
 * comma-separated fields are picked out, and a field "#" sends the reader to another section for
 * the same key. Each link is followed one step, so links in a circle come to an end. The section
 * and key lists are read by path, the values from the file taken at construction.
 */
#include "support/RegionData.h"

#include "support/Language.h"
#include "support/LenientNumber.h"
#include "support/StringOps.h"

namespace {

const QChar kComma = QLatin1Char(',');
const QString kInfo = QStringLiteral("info");

// A piece of a file's text as a key or section name to look up, without a
// copy: the file, held by the caller, outlives it.
QString within(QStringView piece) {
    return QString::fromRawData(piece.data(), piece.size());
}

// x and y: the first and second fields (the last field when there are
// fewer), each its leading number or 0.
QPoint lenientPoint(QStringView value) {
    // "512,384" gives (512, 384), while "512" gives (512, 512).
    return QPoint(LenientNumber::readWhole(StringOps::FieldView(value, 1, kComma)),
                  LenientNumber::readWhole(StringOps::FieldView(value, 2, kComma)));
}

} // namespace

RegionData::RegionData(const QString& dataFile)
    : path_(dataFile), file_(IniOps::TakeFile(dataFile)) {
}

QStringList RegionData::kinds() const {
    return IniOps::ReadIniSectionNames(path_);
}

QStringList RegionData::entities(const QString& kind) const {
    return IniOps::ReadIniKeys(path_, kind);
}

QStringView RegionData::value(const QString& kind, const QString& key) const {
    return IniOps::ReadIniValueView(file_.get(), kind, key);
}

QPoint RegionData::viewPosition(const QString& key, QStringView value) const {
    // For "#,Dorf" the same key is read in section "Dorf", and whatever stands there is read as
    // numbers, even another "#".
    if (StringOps::TrimView(StringOps::FieldView(value, 1, kComma)) != QLatin1String("#"))
        return lenientPoint(value);
    const QString target = within(StringOps::TrimView(StringOps::FieldView(value, 2, kComma)));
    return lenientPoint(IniOps::ReadIniValueView(file_.get(), target, key));
}

QPoint RegionData::viewPosition(const QString& kind, const QString& key) const {
    return viewPosition(key, value(kind, key));
}

std::optional<QPoint> RegionData::searchPosition(const QString& key, QStringView value) const {
    // The two ways of splitting part at a bare "#": here the second field is empty, whereas
    // viewPosition() gets "#" again as the section's name.
    if (StringOps::TrimView(StringOps::SplitFieldView(value, 1, kComma)) != QLatin1String("#"))
        return lenientPoint(value);
    const QStringView linked =
        IniOps::ReadIniValueView(file_.get(), within(searchLinkTarget(value)), key);
    // A missing key and a value such as ",5" both count as broken.
    if (StringOps::TrimView(StringOps::FieldView(linked, 1, kComma)).isEmpty())
        return std::nullopt;
    // A link to a link thus stands at 0, 0.
    return lenientPoint(linked);
}

QStringView RegionData::searchLinkTarget(QStringView value) {
    return StringOps::TrimView(StringOps::SplitFieldView(value, 2, kComma));
}

bool RegionData::isMarked(QStringView value) {
    return StringOps::TrimView(StringOps::FieldView(value, 3, kComma)) == QLatin1String("*");
}

std::shared_ptr<const IniDocument> RegionData::takeDescriptions(const QString& infoFile) {
    return IniOps::TakeFile(infoFile);
}

QStringView RegionData::description(const IniDocument* infoFile, const QString& key,
                                    KeyOf keyOfTarget) {
    QStringView text = IniOps::ReadIniValueView(infoFile, kInfo, key);
    // The "#" must be the very first character: " #name" is shown as plain text.
    if (!text.startsWith(QLatin1Char('#')))
        return text;
    const QString target = within(StringOps::TrimView(text.mid(1)));
    if (!keyOfTarget)
        return IniOps::ReadIniValueView(infoFile, kInfo, target);
    return IniOps::ReadIniValueView(infoFile, kInfo, keyOfTarget(target));
}

QString RegionData::description(const QString& infoFile, const QString& key, KeyOf keyOfTarget) {
    const auto file = takeDescriptions(infoFile);
    // The file may go when this function returns, so the text is copied out of it first.
    return description(file.get(), key, keyOfTarget).toString();
}

QString RegionData::displayedName(const QString& key) {
    return GermanInEffect() ? key : TranslateEntityName(key);
}

QString RegionData::keyOfDisplayed(const QString& name) {
    return GermanInEffect() ? name : UntranslateEntityName(name);
}
