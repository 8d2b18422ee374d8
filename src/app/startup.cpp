#include "app/startup.h"

#include <QApplication>
#include <QMainWindow>

namespace app {

int Main()
{
    // Until the main window is built, an empty window stands in for it.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Voltrane"));
    window.showMaximized();
    return QApplication::exec();
}

}  // namespace app
