#pragma once

#include "support/IniOps.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

class IniDocument;

// The reading of the region data files, in one place. In a data file each
// section is a kind of entity, each key an entity (its German name) and each
// value "x,y" (a third field "*" marks it) or a coordinate link "#,section"
// to the same key in another section. The description file (section "info")
// is keyed by the same names; a description "#name" links to another one.
//
// A reader takes its file once (within a ReadScope: as the operation took
// it); the views it hands out are valid as long as the reader lives.
class RegionData {
public:
    // One state of every file for a whole operation.
    using ReadScope = IniOps::ReadScope;

    explicit RegionData(const QString& dataFile);

    // The kinds (section names) and the entities (keys) of a kind, in file
    // order; comments included.
    QStringList kinds() const;
    QStringList entities(const QString& kind) const;

    // The entity's own value, links not followed.
    QStringView value(const QString& kind, const QString& key) const;

    // The two readings of a position. The views read the fields by
    // searching: a link that leads nowhere stands at 0, 0.
    QPoint viewPosition(const QString& key, QStringView value) const;
    QPoint viewPosition(const QString& kind, const QString& key) const;
    // The search cache reads the link's fields by splitting, and a link
    // whose target has no x is broken: nothing.
    std::optional<QPoint> searchPosition(const QString& key, QStringView value) const;
    // The section a link names as the search cache reads it, for its message.
    static QStringView searchLinkTarget(QStringView value);

    // A key that starts with ";" is a comment: it keeps its place, unseen.
    static bool isComment(QStringView key) { return key.startsWith(QLatin1Char(';')); }
    // A key that starts with "*" is never found by a search.
    static bool isLeftOutOfSearch(QStringView key) { return key.startsWith(QLatin1Char('*')); }
    // The third field "*": the entity is marked in the all-markers view.
    static bool isMarked(QStringView value);

    // A description with its link followed once (a link to a link gives the
    // second link's text). keyOfTarget turns a link's target into the
    // file's key; none takes it as it stands.
    using KeyOf = QString (*)(const QString&);
    // The description file taken once for many descriptions.
    static std::shared_ptr<const IniDocument> takeDescriptions(const QString& infoFile);
    static QStringView description(const IniDocument* infoFile, const QString& key,
                                   KeyOf keyOfTarget = nullptr);
    static QString description(const QString& infoFile, const QString& key,
                               KeyOf keyOfTarget = nullptr);

    // An entity's name as shown in the language in effect, and back to its
    // key (the German name).
    static QString displayedName(const QString& key);
    static QString keyOfDisplayed(const QString& name);

private:
    QString path_;
    std::shared_ptr<const IniDocument> file_;
};
