#pragma once

#include <QString>
#include <QStringView>

// Numbers read the lenient way of the data files: a decimal number from the
// start of the text, blanks anywhere in it skipped, up to the first character
// that cannot continue the number. "&H" and "&O" start hexadecimal and octal
// numbers. A text without a leading number reads as 0, and so does a number
// of any form too large for a double.
namespace LenientNumber {

double read(const QString& text);

// read(), rounded to the nearest whole number, halves to even.
int readWhole(const QString& text);
int readWhole(QStringView text);

} // namespace LenientNumber
