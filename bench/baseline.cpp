// The floor no Qt Widgets program goes under: a window of the Tumblex's
// shape (a menu bar, four line edits, a push button, six labels, a fixed
// size) with no code of its own behind it.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&About"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget(&window);
    client->setFixedSize(225, 230);
    window.setCentralWidget(client);
    for (int i = 0; i < 4; ++i)
        (new QLineEdit(client))->setGeometry(8, 8 + 48 * i, 97, 19);
    for (int i = 0; i < 6; ++i)
        (new QLabel(QStringLiteral("Label"), client))->setGeometry(120, 20 + 36 * i, 97, 17);
    (new QPushButton(QStringLiteral("Button"), client))->setGeometry(16, 200, 81, 25);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
