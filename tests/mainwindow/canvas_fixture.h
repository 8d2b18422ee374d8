#pragma once
// The real main window, loaded, with mouse events sent to its canvas at
// points given in page inches, and palette buttons found by caption.
#include "mainwindow/canvas_events.h"
#include "usersymbols/create_symbol.h"
#include "mainwindow/form_fixture.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "palette/device_buttons.h"
#include "platform/control_array.h"
#include "render/cursor_preview.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QTest>

namespace testsupport {

// The box around the pixels where two images of the same size differ: the
// ink that one drawing added to the other.
inline QRect inkAdded(const QImage& before, const QImage& after)
{
    QRect box;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// The box around the text a label control shows, in its parent's pixels.
inline QRect labelInk(QLabel* label)
{
    const QImage shown = label->grab().toImage();
    const QRgb background = shown.pixel(0, 0);
    QRect box;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box.translated(label->pos());
}

class CanvasTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        mainwindow::canvasState() = mainwindow::CanvasState{};
        usersymbols::creation() = usersymbols::CreationState{};
        render::currentElement() = render::CurrentElement{};
        load();
    }

    QPointF at(float x, float y) const
    {
        return {form->picVT->toDeviceX(x), form->picVT->toDeviceY(y)};
    }
    void send(QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF p = at(x, y);
        QMouseEvent ev(type, p, form->picVT->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(form->picVT, &ev);
    }
    void move(float x, float y, Qt::MouseButtons buttons = Qt::NoButton)
    {
        send(QEvent::MouseMove, x, y, Qt::NoButton, buttons);
    }
    void press(float x, float y, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, x, y, b, b); }
    void release(float x, float y, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    // A move to the point, then a click there, as a user's hand does it.
    void clickAt(float x, float y, Qt::MouseButton b = Qt::LeftButton)
    {
        move(x, y);
        press(x, y, b);
        release(x, y, b);
    }
    void doubleClickAt(float x, float y)
    {
        clickAt(x, y);
        send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
        release(x, y);
    }
    int indexOf(const QString& caption) const
    {
        for (int i = 0; i <= 91; ++i)
            if (form->cmdSym->isLoaded(i) && palette::Tag((*form->cmdSym)(i)) == caption) return i;
        return -1;
    }
    // Presses the palette button with that caption.
    void arm(const QString& caption)
    {
        const int i = indexOf(caption);
        ASSERT_GE(i, 0) << caption.toStdString();
        (*form->cmdSym)(i)->click();
    }
    // A text placed with the Text tool: typed into the text box with the
    // pointer at (x, y), then Enter.
    void placeText(const char* text, float x, float y)
    {
        arm(QStringLiteral("Text"));
        move(x, y);
        form->txtEdit->setText(QString::fromLatin1(text));
        QTest::keyClick(form->txtEdit, Qt::Key_Return);
        settle();
    }
    static model::Drawing& d() { return model::drawing(); }
};

}  // namespace testsupport
