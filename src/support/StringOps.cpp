/*
 * Picks fields out of delimited text and trims spaces, working on views; GetField and Trim are
 * thin wrappers that turn the view into a string. Two ways of counting fields live side by side
 * and differ beyond the last field: for "512" and index 3, FieldView gives "512" and
 * SplitFieldView nothing.
 */
#include "support/StringOps.h"

#include <QStringList>

namespace StringOps {

QString GetField(const QString& text, int index, QChar delimiter) {
    return FieldView(text, index, delimiter).toString();
}

QString GetSplitField(const QString& text, int index, const QString& delimiter) {
    if (text.isEmpty() || index < 1)
        return {};
    // An empty delimiter is found at every position without moving on, so the whole text is taken
    // as the one field.
    if (delimiter.isEmpty())
        return index == 1 ? text : QString();
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = text.indexOf(delimiter, start);
        if (field == index)
            return end < 0 ? text.mid(start) : text.mid(start, end - start);
        if (end < 0)
            return {};
        start = end + delimiter.size();
    }
}

bool Contains(const QString& text, const QString& find) {
    // Qt finds an empty text even in an empty one; this check makes that false.
    if (text.isEmpty())
        return false;
    return text.contains(find);
}

QString Trim(const QString& text) {
    const QStringView trimmed = TrimView(text);
    // Untrimmed text keeps sharing its data.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView FieldView(QStringView text, int index, QChar delimiter) {
    QStringView rest = text;
    for (int i = 1; i < index; ++i) {
        const qsizetype at = rest.indexOf(delimiter);
        if (at < 0)
            break; // beyond the last field: stay on it
        rest = rest.mid(at + 1);
    }
    const qsizetype end = rest.indexOf(delimiter);
    return end < 0 ? rest : rest.left(end);
}

QStringView SplitFieldView(QStringView text, int index, QChar delimiter) {
    if (text.isEmpty() || index < 1)
        return {};
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = text.indexOf(delimiter, start);
        // In "a,,b" field 2 is empty but there, and "a," has an empty field 2 as well.
        if (field == index)
            return end < 0 ? text.mid(start) : text.mid(start, end - start);
        if (end < 0)
            return {};
        start = end + 1;
    }
}

QStringView TrimView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The bound on begin also ends the walk for a text of nothing but spaces, which leaves an
    // empty view.
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace StringOps
