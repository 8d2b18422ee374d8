#include "dialogs/dialog_window.h"

#include "platform/forms.h"
#include "platform/screen.h"

#include <QComboBox>
#include <QFont>
#include <QWidget>

namespace dialogs {

void setUpDialogWindow(QWidget* form, const QString& caption, double innerWidthTwips, double innerHeightTwips)
{
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(caption);
    form->setFont(QFont(QStringLiteral("Arial"), 8));
    form->setFixedSize(platform::twipsToPixelsX(innerWidthTwips), platform::twipsToPixelsY(innerHeightTwips));
    platform::noteFormLoaded(form);
}

QComboBox* placeEditableCombo(QWidget* form, const char* name, double left, double top, double width,
                              double height)
{
    auto* combo = placeControl<QComboBox>(form, name, left, top, width, height);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void showDialog(QWidget* form)
{
    form->show();
    form->raise();
    form->activateWindow();
}

}  // namespace dialogs
