#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every data file. Each byte is one character
// and back, the five unassigned bytes included (as C1 controls), so offsets
// in the decoded text are byte offsets in the file.
namespace Cp1252 {

QString decode(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray encode(const QString& text);

} // namespace Cp1252
