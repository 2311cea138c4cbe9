// The yardstick for start-up: the least a Qt Widgets program does to show a
// window of Pennaventa's size. Built a second time with MINIMAL_WITH_TEXT, it
// also shows one line of text, which is what first loads the system's font
// configuration: the share of start-up that any window with text pays.
#include <QApplication>
#include <QWidget>
#ifdef MINIMAL_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(314, 271);
#ifdef MINIMAL_WITH_TEXT
    QLabel text(QStringLiteral("Kreditsumme:"), &window);
    text.move(8, 8);
#endif
    window.show();
    return QApplication::exec();
}
