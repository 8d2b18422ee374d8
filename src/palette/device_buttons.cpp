/*
 * Keeps a palette button's Tag and Picture as Qt dynamic properties and its tool tip as the
 * widget's own tool tip.
 */
#include "palette/device_buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>

namespace palette {

namespace {
constexpr char TagProperty[] = "Tag";
constexpr char PictureProperty[] = "Picture";
}  // namespace

QString Tag(const QPushButton* button) { return button->property(TagProperty).toString(); }
void setTag(QPushButton* button, const QString& tag) { button->setProperty(TagProperty, tag); }

QString ToolTipText(const QPushButton* button) { return button->toolTip(); }
void setToolTipText(QPushButton* button, const QString& text) { button->setToolTip(text); }

// An unset property converts to a null image.
QImage Picture(const QPushButton* button) { return button->property(PictureProperty).value<QImage>(); }

void setPicture(QPushButton* button, const QImage& picture)
{
    button->setProperty(PictureProperty, picture);
    // A null picture clears the icon. Otherwise the icon takes the image's device-independent
    // size, so a high-density image shows at its logical size.
    if (picture.isNull()) {
        button->setIcon(QIcon());
        return;
    }
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(picture.deviceIndependentSize().toSize());
}

}  // namespace palette
