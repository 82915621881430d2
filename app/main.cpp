#include "AppIcon.h"
#include "AppIconImage.h"
#include "main_window.h"

#include <QApplication>
#include <QStringList>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName("org.isoparametric.Isoparametric");
    QIcon icon;
    for (int size : AppIconSizes) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    QApplication::setWindowIcon(icon);
    TForm1 Form1;
    Form1.show();
    // `isoparametric FILE`: a picture, as Open Picture opens it, or an element file.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) Form1.openFile(arguments.at(1));
    return application.exec();
}
