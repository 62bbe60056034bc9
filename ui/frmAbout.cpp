#include "ui/frmAbout.h"

#include "ui/desktop.h"
#include "ui/fit_font.h"
#include "ui/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // At the start of the window's reading direction, whatever the text's
    // own (Qt would align the program's name and addresses, written left to
    // right, to the left of a right-to-left window), and centred up and down:
    // marks stacked above a line can reach beyond its font's ascent, and a
    // line set against the top would lose them.
    label->setAlignment(QStyle::visualAlignment(parent->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    label->setGeometry(PlaceOf(parent, places::aboutWindow, name));
    return label;
}

// Screen readers read a dialog's texts when it opens; the window keeps its
// own type, only its accessible role is that of a dialog.
QAccessibleInterface* AccessibleDialog(const QString& /*className*/, QObject* object)
{
    if (auto* about = qobject_cast<frmAbout*>(object))
        return new QAccessibleWidget(about, QAccessible::Dialog);
    return nullptr;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent)
{
    // First: the window's accessible interface is made at its first change.
    QAccessible::installFactory(AccessibleDialog);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(title());
    MakeOwnerlessWindow(this);
    // The client area, alone in a layout of fixed size, so that a title bar
    // of the program's own can stand above it.
    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize(places::aboutWindow));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    AddLabel(client, "Label1", tr("The Tumblex v%1").arg(QStringLiteral(TUMBLEX_VERSION)));
    AddLabel(client, "Label2", tr("By the Tumblex team"));
    AddLabel(client, "Label3", QStringLiteral("tumblex@example.org"));
    QLabel* label4 = AddLabel(client, "Label4", QStringLiteral("https://tumblex.example.org/"));
    label4->setWordWrap(true);
    label4->setFixedWidth(label4->width());

    // A sunken picture box; the picture is drawn unscaled from its top-left
    // corner inside the border, in a right-to-left window too (a picture is
    // not mirrored, so it is cut alike in every language), and whatever does
    // not fit is cut off.
    auto* picture1 = new QLabel(client);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setLineWidth(2);
    picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    picture1->setPixmap(QPixmap(QStringLiteral(":/about-dice.png")));
    picture1->setGeometry(PlaceOf(client, places::aboutWindow, "Picture1"));

    FitFont(this, QString());
    label4->adjustSize();
    AddOwnTitleBar(this);
}

void frmAbout::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped: the moment to mark it again, since
    // the window manager drops these marks whenever the window is closed.
    if (!event->spontaneous())
        KeepOffTaskbar(this);
    QWidget::showEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    if (!EndProgramOnLastClose(this, event))
        QWidget::closeEvent(event);
}

void frmAbout::mousePressEvent(QMouseEvent* event)
{
    if (!MoveByOwnTitleBar(this, event))
        QWidget::mousePressEvent(event);
}

QString frmAbout::title()
{
    return tr("About The Tumblex");
}
