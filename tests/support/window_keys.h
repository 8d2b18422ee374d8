#pragma once
// Keys as the keyboard gives them: to a window, which hands each to the
// control that has its focus (its shortcuts first), wherever that is.
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline void pressInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

inline void typeInWindow(QWidget& window, const QString& text)
{
    for (const QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
}

}  // namespace testsupport
