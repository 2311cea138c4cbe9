// The yardstick for start-up: the least a Qt Widgets program does to show a
// window of Pennaventa's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(314, 271);
    window.show();
    return QApplication::exec();
}
