#pragma once
// Window controls are placed in twips (1440 to the inch). A control keeps the
// twips it was given, so that reading a position back gives the value set
// and not the value rounded to whole pixels; its widget is placed at the
// nearest pixels. A control moved by other means reads back from its pixels.
class QWidget;

namespace platform::twips {

double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);

void setLeft(QWidget* w, double value);
void setTop(QWidget* w, double value);
void setWidth(QWidget* w, double value);
void setHeight(QWidget* w, double value);
void move(QWidget* w, double left, double top, double width, double height);
void resize(QWidget* w, double width, double height);

// The inner size of a container in twips (its client area).
double ScaleWidth(const QWidget* w);
double ScaleHeight(const QWidget* w);

// A user scale on a picture box other than the canvas (kept with the widget).
struct UserScale {
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};
UserScale userScale(const QWidget* w);
void setUserScale(QWidget* w, const UserScale& scale);

}  // namespace platform::twips
