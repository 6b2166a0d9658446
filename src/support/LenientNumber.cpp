#include "support/LenientNumber.h"

#include "support/Rounding.h"

#include <cmath>

namespace LenientNumber {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// The characters of the text with every blank left out.
QString withoutBlanks(const QString& text) {
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text) {
        if (!isBlank(c))
            packed.append(c);
    }
    return packed;
}

int digitValue(QChar c) {
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// A number too large for a double reads as 0, whatever its form.
double inRangeOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

// Stops at the first character that is no digit of the radix, so "&O18" gives 1 and a bare "&H"
// gives 0. "&H1F" runs 1, then 1 * 16 + 15 = 31. Summing in a double lets an overlong number grow
// to infinity instead of wrapping, and infinity then becomes 0.
double readRadix(const QString& s, qsizetype start, int radix) {
    double value = 0;
    for (qsizetype i = start; i < s.size(); ++i) {
        const int digit = digitValue(s.at(i));
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return inRangeOrZero(value);
}

} // namespace

double read(const QString& text) {
    const QString s = withoutBlanks(text);
    // The prefix must come first: "-&H10" falls through to the decimal part, finds no digit after
    // the sign and gives 0.
    if (s.size() >= 2 && s.at(0) == QLatin1Char('&')) {
        const QChar kind = s.at(1).toUpper();
        if (kind == QLatin1Char('H'))
            return readRadix(s, 2, 16);
        if (kind == QLatin1Char('O'))
            return readRadix(s, 2, 8);
    }

    // The longest prefix of the form [sign] digits [. digits] [e|d [sign] digits].
    qsizetype i = 0;
    const auto digitAt = [&](qsizetype at) {
        return at < s.size() && s.at(at) >= QLatin1Char('0') && s.at(at) <= QLatin1Char('9');
    };
    QString number;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        number.append(s.at(i++));
    bool anyDigit = false;
    while (digitAt(i)) {
        number.append(s.at(i++));
        anyDigit = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append(s.at(i++));
        while (digitAt(i)) {
            number.append(s.at(i++));
            anyDigit = true;
        }
    }
    // A lone sign, a lone point and an empty text end here.
    if (!anyDigit)
        return 0;
    if (i < s.size() && QStringLiteral("eEdD").contains(s.at(i))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            exponent.append(s.at(j++));
        if (digitAt(j)) {
            while (digitAt(j))
                exponent.append(s.at(j++));
            number.append(exponent);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? inRangeOrZero(value) : 0;
}

namespace {

// The common case, a plain whole number, blanks allowed: read without going
// through a double. Anything else is left to read().
bool readPlainWhole(QStringView text, int* value) {
    bool negative = false;
    bool signSeen = false;
    int digits = 0;
    int number = 0;
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Nine digits reach at most 999,999,999, which an int holds. Leading zeros count too,
            // so a longer run goes to read() even when its value is small.
            if (++digits > 9)
                return false; // might not fit
            number = number * 10 + (c.unicode() - u'0');
        } else if (!signSeen && digits == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            signSeen = true;
            negative = c == QLatin1Char('-');
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    *value = negative ? -number : number;
    return true;
}

} // namespace

int readWhole(const QString& text) {
    return readWhole(QStringView(text));
}

int readWhole(QStringView text) {
    int value = 0;
    if (readPlainWhole(text, &value))
        return value;
    // Fractions, exponents, prefixes and trailing text arrive here: "2.5" gives 2 and "12 km"
    // gives 12.
    return RoundHalfEven(read(text.toString()));
}

} // namespace LenientNumber
