/*
 * Builds a reproducible INI file in memory, writes it to disk and returns it with what a benchmark
 * needs to know about it. One seeded generator drives all steps in turn: the shuffle of the
 * section names, the keys and values section by section, then the lookups. A draw added or dropped
 * therefore shifts what follows. Section and key names are kept both as QString and as bytes, so
 * readers of either kind need no conversion while timed.
 */
#include "IniFixture.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// splitmix64: the standard distributions differ between library vendors, this
// does not.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // The state moves on by a fixed odd step, wrapping at 64 bits; only the copy in z is mixed.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be above zero, as it is the divisor. The remainder is taken
    // unsigned, so the result cannot turn negative.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

constexpr std::uint64_t kSeed = 0x5A0E7A7ull;
// Ordinary sections only; the large one comes on top, so the file has 301.
constexpr int kSections = 300;
constexpr int kMinKeys = 70;
constexpr int kMaxKeys = 81;
constexpr int kBigSectionKeys = 5000;
constexpr int kLookups = 4096;

// Alone and joined with each of the 10 regions, these 40 kinds give 440 names. The number must not
// fall below kSections, or the resize in generate() would pad the list with empty names.
const std::array<const char16_t*, 40> kKinds = {
    u"merchants",
    u"NPC",
    u"teleporter stones",
    u"smiths",
    u"alchemists",
    u"trainers",
    u"quest givers",
    u"treasure chests",
    u"shrines",
    u"caves",
    u"bandit camps",
    u"wolves",
    u"bears",
    u"herbs",
    u"ore veins",
    u"fishing spots",
    u"inns",
    u"stables",
    u"boats",
    u"lore books",
    u"runes",
    u"altars",
    u"graves",
    u"waystones",
    u"bridges",
    u"towers",
    u"mills",
    u"ferries",
    u"beggars",
    u"guards",
    u"perk Schwertkampf",
    u"perk Bogenschießen",
    u"perk Schleichen",
    u"perk Taschendiebstahl",
    u"perk Schmieden",
    u"perk Alchemie",
    u"perk Heilkunde",
    u"perk Jagd",
    u"perk Axtkampf",
    u"perk Flüche",
};

const std::array<const char16_t*, 10> kRegions = {
    u"Hügelland", u"Mooräcker",  u"Weißtann", u"Grauufer",    u"Südmark",
    u"Nordöde",   u"Bärenklamm", u"Flußtal",  u"Krähenforst", u"Östliche Marsch",
};

const std::array<const char16_t*, 24> kFirstStart = {
    u"Brün", u"Ger", u"Wal", u"Ös", u"Hil", u"Sieg", u"Rü", u"Gun",  u"Lö",  u"Ul", u"Frö", u"Ma",
    u"Kä",   u"Jö",  u"Dö",  u"Ot", u"Ber", u"Wi",   u"Ha", u"Trau", u"Eck", u"Gö", u"Hä",  u"Ro",
};

const std::array<const char16_t*, 16> kFirstEnd = {
    u"hild",  u"trud", u"brecht", u"mar",  u"fried", u"win",  u"gard", u"mund",
    u"linde", u"bert", u"ke",     u"gund", u"rich",  u"wald", u"olf",  u"mut",
};

const std::array<const char16_t*, 18> kLastStart = {
    u"Eisen", u"Grau", u"Weiß",  u"Schwarz", u"Stein", u"Moos", u"Bären", u"Fuchs",  u"Krähen",
    u"Hügel", u"Tann", u"Bröck", u"Mühl",    u"Gröb",  u"Süß",  u"Rötel", u"Äschen", u"Wölfen",
};

const std::array<const char16_t*, 14> kLastEnd = {
    u"faust",   u"bach",  u"berg", u"hofer",  u"schläger", u"mann",   u"brück",
    u"stätter", u"grund", u"ling", u"weiler", u"fuß",      u"häuser", u"au",
};

const std::array<const char16_t*, 8> kTitles = {
    u"Hauptmann", u"Meisterin", u"Bruder", u"Schwester",
    u"Altvater",  u"Händler",   u"Köhler", u"Jäger",
};

// Both parts are drawn before the form is chosen, even where the last name goes unused. A bare
// first name comes up once in eight draws, the "von" form twice.
QString name(Rng& rng) {
    QString first =
        QString::fromUtf16(rng.pick(kFirstStart)) + QString::fromUtf16(rng.pick(kFirstEnd));
    QString last =
        QString::fromUtf16(rng.pick(kLastStart)) + QString::fromUtf16(rng.pick(kLastEnd));
    switch (rng.below(8)) {
    case 0:
        return first;
    case 1:
    case 2:
        return first + QStringLiteral(" von ") + last;
    case 3:
    case 4:
        return QString::fromUtf16(rng.pick(kTitles)) + u' ' + first + u' ' + last;
    case 5:
        return first + QStringLiteral(" zu ") + last;
    default:
        return first + u' ' + last;
    }
}

QString coordinates(Rng& rng) {
    return QString::number(rng.below(48000)) + u',' + QString::number(rng.below(36000));
}

// Every character used is in Latin-1, where Windows-1252 has the same bytes.
std::string bytesOf(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Key names unique within a section, as the readers compared here disagree
// about duplicates (first wins, last wins, joined).
void fillKeys(Rng& rng, IniFixture::Section& section, int count) {
    // Holds lower-case forms because firstMatch in the benchmark ignores case: keys differing only
    // in case would be duplicates to it.
    QSet<QString> seen;
    // A repeated name is drawn again, so the section ends with exactly count keys. This ends only
    // while name() can form that many: first and last names pair up in 384 x 252 = 96768 ways, far
    // above 5000.
    while (section.keys.size() < count) {
        QString key = name(rng);
        if (seen.contains(key.toLower()))
            continue;
        seen.insert(key.toLower());
        // keys and keyBytes grow together, so one index finds the same key in both.
        section.keyBytes.push_back(bytesOf(key));
        section.keys.append(key);
    }
}

} // namespace

// The ü of "Hügel" is the single byte FC, which is not valid UTF-8, so the result is H, U+FFFD,
// gel. ASCII passes unchanged.
QString settingsName(const std::string& cp1252Bytes) {
    return QString::fromUtf8(cp1252Bytes.data(), static_cast<qsizetype>(cp1252Bytes.size()));
}

IniFixture IniFixture::generate(const QString& dir) {
    Rng rng(kSeed);
    IniFixture fixture;

    // Section names: each kind alone, then kind and region, in a shuffled order.
    QStringList names;
    for (const char16_t* kind : kKinds)
        names.append(QString::fromUtf16(kind));
    for (const char16_t* kind : kKinds) {
        for (const char16_t* region : kRegions)
            names.append(QString::fromUtf16(kind) + u' ' + QString::fromUtf16(region));
    }
    // Fisher-Yates from the end: position i swaps with one of 0 to i, itself included, hence the i
    // + 1. The first 300 of the 440 shuffled names are then kept.
    for (qsizetype i = names.size() - 1; i > 0; --i)
        names.swapItemsAt(i, rng.below(static_cast<int>(i + 1)));
    names.resize(kSections);
    // The large one sits in the middle, so a reader that stops after it still
    // reads half the file.
    names.insert(kSections / 2, QStringLiteral("signposts Gesamtkarte"));

    // All sections are named before any text is built, so a link can point to a section further
    // down.
    for (const QString& sectionName : names) {
        Section section;
        section.name = sectionName;
        section.nameBytes = bytesOf(sectionName);
        fixture.sections.push_back(std::move(section));
    }
    fixture.bigSection = kSections / 2;

    QByteArray text;
    text.reserve(1 << 20);
    for (int s = 0; s < static_cast<int>(fixture.sections.size()); ++s) {
        Section& section = fixture.sections[static_cast<std::size_t>(s)];
        const bool big = s == fixture.bigSection;
        fillKeys(rng, section,
                 big ? kBigSectionKeys : kMinKeys + rng.below(kMaxKeys - kMinKeys + 1));

        text += '[';
        text += section.nameBytes;
        text += "]\r\n";
        for (const std::string& key : section.keyBytes) {
            // About three keys in a hundred get such a line above them. Its name stays out of
            // keys, so no lookup counts on it.
            if (rng.chance(3)) {
                // A switched-off entry, as the map editors leave them.
                text += ';' + bytesOf(name(rng)) + '=' + bytesOf(coordinates(rng)) + "\r\n";
                ++section.commentLines;
            }
            text += key;
            text += '=';
            // One draw splits the values: 0 to 7 make a link, 8 to 22 coordinates with a star, the
            // other 77 plain coordinates. A 15 could give "31200,870,*".
            const int kind = rng.below(100);
            if (kind < 8) {
                const auto& other =
                    fixture.sections[static_cast<std::size_t>(rng.below(kSections + 1))];
                text += "#," + other.nameBytes;
            } else {
                text += bytesOf(coordinates(rng));
                if (kind < 23)
                    text += ",*";
            }
            text += "\r\n";
        }
        fixture.keyLines += static_cast<int>(section.keys.size()) + section.commentLines;
        text += "\r\n";
    }

    fixture.path = QDir(dir).filePath(QStringLiteral("kartendaten.ini"));
    fixture.nativePath = QFile::encodeName(fixture.path).toStdString();
    QFile file(fixture.path);
    // Opened without the Text flag, so the line ends reach the disk as built and text.size() is
    // the file size.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + fixture.nativePath);
    file.close();
    fixture.fileSize = text.size();

    // The lookup sequence: mostly hits spread over the ordinary sections, some
    // keys a section lacks, some sections the file lacks.
    for (int i = 0; i < kLookups; ++i) {
        Lookup lookup;
        // A draw of the large section is sent to section 0, which therefore has twice the chance
        // of any other.
        int s = rng.below(kSections + 1);
        if (s == fixture.bigSection)
            s = 0;
        const Section& section = fixture.sections[static_cast<std::size_t>(s)];
        // 0 to 89 give a hit, 90 to 96 a missing key, 97 to 99 a missing section.
        const int kind = rng.below(100);
        if (kind < 90) {
            const int k = rng.below(static_cast<int>(section.keys.size()));
            lookup.section = section.name;
            lookup.key = section.keys[k];
            lookup.hit = true;
        } else if (kind < 97) {
            lookup.section = section.name;
            // name() cannot form this ending, so the lengthened key is a sure miss in a section
            // that exists.
            lookup.key = section.keys[rng.below(static_cast<int>(section.keys.size()))] +
                         QStringLiteral(" der Jüngere");
        } else {
            // No region has this name, so no section matches, though the key itself is real.
            lookup.section = section.name + QStringLiteral(" Nebelinsel");
            lookup.key = section.keys[0];
        }
        lookup.sectionBytes = bytesOf(lookup.section);
        lookup.keyBytes = bytesOf(lookup.key);
        lookup.settingsKey =
            settingsName(lookup.sectionBytes) + u'/' + settingsName(lookup.keyBytes);
        fixture.lookups.push_back(std::move(lookup));
    }
    return fixture;
}
