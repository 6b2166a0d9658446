#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The object names of the given controls in the order the window's focus
// chain reaches them, going round from the window back to it.
QStringList tabOrder(const QWidget& window, const QList<const QWidget*>& controls);
