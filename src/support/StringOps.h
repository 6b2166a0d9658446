#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Fields of comma-separated values and substring tests. Indices count from 1;
// comparisons are exact (letter case included).
namespace StringOps {

// Field by searching: index - 1 times the text up to the first delimiter is
// dropped (nothing when there is none), then the text before the next
// delimiter is the field. An index of 1 or less gives the first field, an
// index beyond the last field the last one.
QString GetField(const QString& text, int index, QChar delimiter);

// Field by splitting: the field of that index, or the empty text when there
// is none (index below 1 or beyond the last field, or an empty text).
QString GetSplitField(const QString& text, int index, const QString& delimiter);

// Whether find occurs in text; an empty find is found in every non-empty text.
bool Contains(const QString& text, const QString& find);

// Without leading and trailing spaces; tabs and other white space stay.
QString Trim(const QString& text);

// The same three as views into the text, for the many lookups of a cache or
// a view: no text is copied.
QStringView FieldView(QStringView text, int index, QChar delimiter);      // GetField
QStringView SplitFieldView(QStringView text, int index, QChar delimiter); // GetSplitField
QStringView TrimView(QStringView text);                                   // Trim

} // namespace StringOps
