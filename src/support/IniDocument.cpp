#include "support/IniDocument.h"

#include "support/Cp1252.h"
#include "support/StringOps.h"

#include <QStringDecoder>

namespace {

// What an editor puts before the text of a file it saves as UTF-8.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

} // namespace

IniDocument::IniDocument(QByteArray bytes) : bytes_(std::move(bytes)) {
    decode();
    parse();
}

void IniDocument::decode() {
    if (!bytes_.startsWith(kUtf8Mark)) {
        text_ = Cp1252::decode(bytes_);
        return;
    }
    utf8_ = true;
    // A second mark is text: the text then encodes back to the same bytes.
    // Stateless: a character cut off by the end of the file is broken like
    // one in mid-file, not held back for more bytes that never come.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    text_ = decoder.decode(QByteArrayView(bytes_).sliced(kUtf8Mark.size()));
    // Broken sequences give no byte offsets to write at.
    writable_ = !decoder.hasError();
}

QByteArray IniDocument::encode(const QString& text) const {
    return utf8_ ? text.toUtf8() : Cp1252::encode(text);
}

qsizetype IniDocument::byteOffset(qsizetype textOffset) const {
    // In Windows-1252 one character is one byte. In UTF-8 the text before the offset is encoded
    // again and counted: offset 2 in "ä=1" is byte 3 + 3 = 6, the mark included.
    if (!utf8_)
        return textOffset;
    return kUtf8Mark.size() + QStringView(text_).left(textOffset).toUtf8().size();
}

QStringView IniDocument::trimBlanks(QStringView text) {
    const QChar* data = text.data();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(data[begin]))
        ++begin;
    while (end > begin && isBlank(data[end - 1]))
        --end;
    return QStringView(data + begin, end - begin);
}

QString IniDocument::foldName(QStringView name) {
    return NameIndex::fold(trimBlanks(name));
}

QStringView IniDocument::lineText(qsizetype line) const {
    const Line& l = lines_.at(line);
    return QStringView(text_).mid(l.start, l.length);
}

void IniDocument::parse() {
    // Lines end in CR LF, LF or a lone CR.
    const qsizetype n = text_.size();
    const QChar* data = text_.constData();
    qsizetype start = 0;
    // A line break at the very end starts no further empty line. "a\r\nb" gives the lines {0, 1,
    // 2} and {3, 1, 0}.
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != QLatin1Char('\n') && data[end] != QLatin1Char('\r'))
            ++end;
        qsizetype endLength = 0;
        if (end < n) {
            endLength = (data[end] == QLatin1Char('\r') && end + 1 < n &&
                         data[end + 1] == QLatin1Char('\n'))
                            ? 2
                            : 1;
        }
        lines_.append(Line{start, end - start, endLength});
        start = end + endLength;
    }

    // Names are matched without regard to case: the file's names are folded
    // once, on the way into the indexes.
    Section* current = nullptr;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QStringView raw = lineText(i);
        // Tested before trimming: an indented header still opens a section below but is not found
        // by keysUnderExactHeader.
        if (!raw.isEmpty() && raw.front() == QLatin1Char('[')) {
            const QString header = raw.toString();
            if (!exactHeaderLine_.contains(header))
                exactHeaderLine_.insert(header, i);
        }
        const QStringView t = trimBlanks(raw);
        if (t.isEmpty())
            continue;
        // t is a view into raw, so the pointer difference is the number of leading blanks.
        const qsizetype offset = lines_.at(i).start + (t.data() - raw.data());
        if (t.front() == QLatin1Char('[')) {
            // The last "]" closes the name, so "[a]b] x" names the section "a]b". Without a "]"
            // the result is -1 and the line is handled as a key line.
            const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
            if (close > 0) {
                Section section;
                section.name = trimBlanks(t.mid(1, close - 1)).toString();
                section.headerLine = i;
                sections_.append(std::move(section));
                // An append can move the sections, so the pointer is taken anew after each one.
                current = &sections_.last();
                sectionIndex_.add(current->name, int(sections_.size() - 1));
                continue;
            }
        }
        if (!current)
            continue; // lines before the first header belong to no section
        // Any line that is neither blank nor a header counts, a ";" line too, so a new key is
        // placed below it.
        current->lastKeyLine = i;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        KeyEntry entry;
        entry.line = i;
        QStringView key = t;
        // For the line `a = "x"` at offset 10, eq is 2 and equals 12; the write range starts at 14
        // with length 3, the value at 15 with length 1.
        if (eq >= 0) {
            key = trimBlanks(t.left(eq));
            entry.equals = offset + eq;
            // An all-blank rest trims to an empty view at its far end; the write position is then
            // set right behind the "=" instead.
            const QStringView raw = trimBlanks(t.mid(eq + 1));
            // A write replaces the value with its quotes; a read leaves them out.
            entry.writeStart = raw.isEmpty() ? entry.equals + 1 : offset + (raw.data() - t.data());
            entry.writeLength = raw.size();
            QStringView value = raw;
            // The length test keeps a lone quote character from counting as both ends of a pair.
            if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            entry.valueStart = offset + (value.data() - t.data());
            entry.valueLength = value.size();
        } else {
            key = trimBlanks(t);
            // A key without "=" reads as empty; planWrite supplies the "=" when it writes here.
            entry.writeStart = offset + t.size();
            entry.writeLength = 0;
            entry.valueStart = entry.writeStart;
            entry.valueLength = 0;
        }
        // The index gets the position the entry is about to take, so the size is read before the
        // push. A repeated key is not stored: its first line wins.
        if (current->keyIndex.add(key, int(current->keys.size())))
            current->keys.push_back(entry);
    }
}

const IniDocument::KeyEntry* IniDocument::find(const QString& section, const QString& key) const {
    const int s = sectionIndex_.find(trimBlanks(section));
    return s < 0 ? nullptr : find(sections_.at(s), key);
}

const IniDocument::KeyEntry* IniDocument::find(const Section& section, const QString& key) const {
    const int k = section.keyIndex.find(trimBlanks(key));
    return k < 0 ? nullptr : &section.keys[std::size_t(k)];
}

std::optional<QStringView> IniDocument::value(const QString& section, const QString& key) const {
    const KeyEntry* entry = find(section, key);
    // A line without "=" takes its key's place for a write, but holds no key
    // the lookup sees.
    if (!entry || entry->equals < 0)
        return std::nullopt;
    return QStringView(text_).mid(entry->valueStart, entry->valueLength);
}

QStringList IniDocument::sectionNames() const {
    QStringList names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.append(s.name);
    return names;
}

QStringList IniDocument::keysUnderExactHeader(const QString& section) const {
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    const auto found = exactHeaderLine_.constFind(header);
    if (found == exactHeaderLine_.constEnd())
        return {};
    const qsizetype headerLine = *found;
    const auto cached = keysByHeaderLine_.constFind(headerLine);
    if (cached != keysByHeaderLine_.constEnd())
        return *cached;

    QStringList keys;
    for (qsizetype i = headerLine + 1; i < lines_.size(); ++i) {
        const QStringView line = lineText(i);
        if (!line.isEmpty() && line.front() == QLatin1Char('['))
            break;
        if (StringOps::TrimView(line).isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        keys.append(StringOps::TrimView(eq < 0 ? line : line.left(eq)).toString());
    }
    keysByHeaderLine_.insert(headerLine, keys);
    return keys;
}

QByteArray IniDocument::lineEnd() const {
    // The first line that has an end sets the style for added lines; a file without line breaks
    // gets CR LF.
    for (const Line& l : lines_) {
        if (l.endLength > 0)
            return text_.mid(l.start + l.length, l.endLength).toLatin1();
    }
    return QByteArrayLiteral("\r\n");
}

IniDocument::WritePlan IniDocument::planWrite(const QString& section, const QString& key) const {
    WritePlan plan;
    const QByteArray eol = lineEnd();
    const QByteArray keyBytes = encode(trimBlanks(key).toString());
    // Text offsets first; bytes at the end.
    qsizetype start = text_.size();
    qsizetype length = 0;

    const int s = sectionIndex_.find(trimBlanks(section));
    if (s >= 0) {
        const Section& sec = sections_.at(s);
        const KeyEntry* k = find(sec, key);
        if (k) {
            start = k->writeStart;
            length = k->writeLength;
            if (k->equals < 0)
                plan.prefix = QByteArrayLiteral("=");
        } else {
            // A new key goes below the section's last key line.
            const Line& after = lines_.at(sec.lastKeyLine >= 0 ? sec.lastKeyLine : sec.headerLine);
            start = after.start + after.length + after.endLength;
            plan.prefix = (after.endLength == 0 ? eol : QByteArray()) + keyBytes + '=';
            // It ends as the line above it does: the file's first line end, a
            // lone CR, could join an LF that follows into one line end.
            plan.suffix = text_.mid(after.start + after.length, after.endLength).toLatin1();
        }
    } else {
        // A new section goes at the end of the file.
        const bool needsBreak = !lines_.isEmpty() && lines_.last().endLength == 0;
        plan.prefix = (needsBreak ? eol : QByteArray()) + '[' +
                      encode(trimBlanks(section).toString()) + ']' + eol + keyBytes + '=';
        plan.suffix = eol;
    }
    plan.replaceStart = byteOffset(start);
    plan.replaceLength = byteOffset(start + length) - plan.replaceStart;
    return plan;
}
