#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The saved settings of a user control, kept with the form that holds it:
// each has a name and a default; a value equal to its default is not written
// and a missing value reads as the default.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const {
        return values_.value(name, defaultValue);
    }

    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
        if (value == defaultValue)
            values_.remove(name);
        else
            values_.insert(name, value);
    }

    bool contains(const QString& name) const { return values_.contains(name); }
    QStringList names() const { return values_.keys(); }

private:
    QVariantMap values_;
};
