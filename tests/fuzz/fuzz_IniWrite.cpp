#include "FuzzScratch.h"

#include "support/Cp1252.h"
#include "support/IniDocument.h"
#include "support/IniOps.h"

#include <QByteArrayView>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Request {
    QString section;
    QString key;
    QString value;
};

// The lines of a file image, without their line ends; views into it.
QList<QByteArrayView> linesOf(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        lines.append(QByteArrayView(data + start, end - start));
        if (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Writes the program can make and read back as written: names with a
// character to find them by and no "=" or "[" to change their line's meaning;
// values without surrounding blanks or quotes, which the reader takes off.
bool readsBackAsWritten(const Request& r) {
    if (holdsLineBreak(r.section) || holdsLineBreak(r.key) || holdsLineBreak(r.value))
        return false;
    const QStringView section = IniDocument::trimBlanks(r.section);
    const QStringView key = IniDocument::trimBlanks(r.key);
    if (section.isEmpty() || key.isEmpty() || key.contains(QLatin1Char('=')) ||
        key.front() == QLatin1Char('['))
        return false;
    if (IniDocument::trimBlanks(r.value) != r.value || r.value.size() > 2047)
        return false;
    const QString& v = r.value;
    const bool quoted = v.size() >= 2 &&
                        (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
                        v.back() == v.front();
    return !quoted;
}

// What a write does to the lines of the file.
enum class Change { Line, NewKey, NewSection };

// A write changes one line (an existing key; none when it holds the value
// already), adds one line (a new key) or two (a new section); every other
// line keeps its bytes.
bool onlyTheWrittenLinesChanged(const QByteArray& before, const QByteArray& after, Change change) {
    // A UTF-8 file keeps its mark, which is no part of its first line.
    const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
    const qsizetype skip = before.startsWith(mark) ? mark.size() : 0;
    if (skip > 0 && !after.startsWith(mark))
        return false;
    const QList<QByteArrayView> a = linesOf(QByteArrayView(before).sliced(skip));
    const QList<QByteArrayView> b = linesOf(QByteArrayView(after).sliced(skip));
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const qsizetype changed = a.size() - prefix - suffix;
    const qsizetype added = b.size() - prefix - suffix - changed;
    switch (change) {
    case Change::Line:
        return changed <= 1 && added == 0;
    case Change::NewKey:
        return changed == 0 && added == 1;
    case Change::NewSection:
        return changed == 0 && added == 2;
    }
    return false;
}

// Told by the names the file holds, as the profile lookup finds them.
Change expectedChange(const IniDocument& document, const Request& r) {
    const QString section = IniDocument::foldName(r.section);
    bool hasSection = false;
    for (const QString& name : document.sectionNames())
        hasSection = hasSection || IniDocument::foldName(name) == section;
    if (!hasSection)
        return Change::NewSection;
    // A line of the key without "=" is written to like a key with a value:
    // its plan adds only the "=", where a new key's adds a line end too.
    const IniDocument::WritePlan plan = document.planWrite(r.section, r.key);
    const bool lineWithoutEquals = plan.prefix == "=" && plan.suffix.isEmpty();
    return document.value(r.section, r.key) || lineWithoutEquals ? Change::Line : Change::NewKey;
}

// What WriteIniValue refuses by design: a UTF-8 file whose broken sequences
// leave no byte offsets to write at, a name or value that would break its
// line, a section without a name.
bool refusedByDesign(const IniDocument& document, const Request& r) {
    return !document.writable() || holdsLineBreak(r.section) || holdsLineBreak(r.key) ||
           holdsLineBreak(r.value) || IniDocument::trimBlanks(r.section).isEmpty();
}

// document: the file image, parsed once for all its requests.
void writeAndReadBack(const QString& path, const IniDocument& document, const Request& r) {
    const QByteArray& image = document.bytes();
    FuzzScratch::write(path, image);
    const bool written = IniOps::WriteIniValue(path, r.section, r.key, r.value);
    const QByteArray after = FuzzScratch::read(path);
    if (!written) {
        // A refused write leaves the file as it was, and only such a file or
        // request is refused: the scratch folder takes every write.
        if (after != image || !refusedByDesign(document, r))
            std::abort();
        return;
    }
    if (!onlyTheWrittenLinesChanged(image, after, expectedChange(document, r)))
        std::abort();
    if (readsBackAsWritten(r) && IniOps::ReadIniValue(path, r.section, r.key, QString()) != r.value)
        std::abort();
}

} // namespace

// A file image, optionally followed by a NUL and a request
// "section<SOH>key<SOH>value". Without a request, the image's own names are
// written to: an existing key, a new key in an existing section, a new section.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    static const QString path = scratch.path(QStringLiteral("zorvat.ini"));

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QByteArray image = nul < 0 ? input : input.left(nul);

    const IniDocument document(image);
    QList<Request> requests;
    if (nul >= 0) {
        const QList<QByteArray> parts = input.mid(nul + 1).split('\x01');
        requests.append({Cp1252::decode(parts.value(0)), Cp1252::decode(parts.value(1)),
                         Cp1252::decode(parts.value(2))});
    } else {
        const QStringList sections = document.sectionNames();
        for (qsizetype i = 0; i < sections.size() && i < 3; ++i) {
            const QStringList keys = document.keysUnderExactHeader(sections[i]);
            if (!keys.isEmpty())
                requests.append({sections[i], keys.first(), QStringLiteral("fr")});
            requests.append({sections[i], QStringLiteral("NewKey"), QStringLiteral("1,2,*")});
        }
        requests.append(
            {QStringLiteral("zorvat new"), QStringLiteral("language"), QStringLiteral("Français")});
    }
    for (const Request& r : std::as_const(requests))
        writeAndReadBack(path, document, r);
    // Nothing kept for the next input: a cache that grows from run to run
    // makes the leak check run the input again.
    IniOps::resetForTests();
    return 0;
}
