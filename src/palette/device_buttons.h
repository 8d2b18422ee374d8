#pragma once
// The properties of a palette device button that the libraries and the
// main window's handlers share: its Tag (the caption of its device kind),
// its tool tip and its Picture. The picture fills the whole button face.
#include <QImage>
#include <QString>

class QPushButton;

namespace palette {

QString Tag(const QPushButton* button);
void setTag(QPushButton* button, const QString& tag);

QString ToolTipText(const QPushButton* button);
void setToolTipText(QPushButton* button, const QString& text);

// The picture shown; an empty picture shows a blank face.
QImage Picture(const QPushButton* button);
void setPicture(QPushButton* button, const QImage& picture);

}  // namespace palette
