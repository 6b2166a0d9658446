/*
 * Splits a command line in one pass over its characters, with one flag for being inside quotes and
 * one for having begun a word. The first word becomes the program, the rest its arguments.
 */
#include "platform/CommandLine.h"

namespace platform {

CommandLine CommandLine::parse(const QString& commandLine) {
    QStringList words;
    QString word;
    bool inWord = false; // so that "" gives an empty word
    bool quoted = false;

    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (quoted) {
            // Only a backslash directly before a quote is special, so "C:\a b" keeps its
            // backslash, while "say \"hi\"" gives the single word say "hi".
            if (c == QLatin1Char('\\') && i + 1 < commandLine.size() &&
                commandLine.at(i + 1) == QLatin1Char('"')) {
                word += QLatin1Char('"');
                ++i;
            } else if (c == QLatin1Char('"')) {
                // Ends the quoting but not the word: "a b"c gives the one word a bc.
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it; an unclosed quote also ends here.
    if (inWord)
        words.append(word);

    CommandLine result;
    // takeFirst() needs a non-empty list; a blank line leaves program and arguments empty.
    if (!words.isEmpty())
        result.program = words.takeFirst();
    result.arguments = words;
    return result;
}

} // namespace platform
