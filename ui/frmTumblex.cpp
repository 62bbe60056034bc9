#include "ui/frmTumblex.h"

#include "roll/roll_command.h"
#include "ui/desktop.h"
#include "ui/frmAbout.h"
#include "ui/fit_font.h"
#include "ui/layout.h"
#include "window_icon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <limits>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The widest text a result can show: the most negative total.
const QString widestResult = QStringLiteral("-1073709057");

QLineEdit* AddEntry(QWidget* parent, std::string_view name, const QString& toolTip)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(FromUtf8(name));
    entry->setToolTip(toolTip);
    entry->setMaxLength(std::numeric_limits<int>::max());
    // Qt aligns an entry's text by the direction of the text itself, which
    // for a number is left to right: in a right-to-left window it would
    // stand at the left. It starts where the window's reading starts, and
    // still reads left to right.
    entry->setAlignment(QStyle::visualAlignment(parent->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    entry->setGeometry(PlaceOf(parent, places::mainWindow, name));
    return entry;
}

QLabel* AddLabel(QWidget* parent, std::string_view name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(FromUtf8(name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(PlaceOf(parent, places::mainWindow, name));
    return label;
}

// The book, in 16 and 32 pixels, from pixels compiled in: decoding the
// pictures would cost more at start-up than all the rest of the window.
QIcon WindowIcon()
{
    const auto picture = [](const unsigned int* pixels, int size) {
        return QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(pixels), size, size, QImage::Format_ARGB32));
    };
    QIcon icon;
    icon.addPixmap(picture(windowIcon16, 16));
    icon.addPixmap(picture(windowIcon32, 32));
    return icon;
}

const QString resultsNotice = QStringLiteral("ntcResults");

// Each roll's results are told to screen readers through a hidden object
// of the Notification role (see Announce), spoken without moving the focus
// and after what they are saying. Orca of Debian 12 knows no announcements.
QAccessibleInterface* AccessibleNotice(const QString& /*className*/, QObject* object)
{
    if (object->isWidgetType() && object->objectName() == resultsNotice)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

frmTumblex::frmTumblex(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(title());
    setWindowIcon(WindowIcon());
    setWindowFlags(Qt::Window | fixedFrame);
    createControls();
    createResultsNotice();
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FitFont(centralWidget(), widestResult);
    AddOwnTitleBar(this);
}

frmTumblex::~frmTumblex() = default;

QString frmTumblex::title()
{
    return QStringLiteral("The Tumblex");
}

void frmTumblex::createControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize(places::mainWindow));
    setCentralWidget(client);

    // Created in tab order; the labels take no focus.
    auto* txtNum = AddEntry(client, roll::txtNum, tr("Number of Dice"));
    AddLabel(client, "lblNum", tr("Number of Dice"))->setBuddy(txtNum);
    auto* txtSides = AddEntry(client, roll::txtSides, QString());
    AddLabel(client, "lblSides", tr("Number of Sides"))->setBuddy(txtSides);
    auto* txtDieMod = AddEntry(client, roll::txtDieMod, tr("Die Modification"));
    AddLabel(client, "lblDieMod", tr("Die Modification"))->setBuddy(txtDieMod);
    auto* txtRollMod =
        AddEntry(client, roll::txtRollMod, tr("Total Modification"));
    AddLabel(client, "lblRollMod", tr("Total Modification"))->setBuddy(txtRollMod);

    auto* cmdRoll = new QPushButton(tr("Roll the Dice"), client);
    cmdRoll->setObjectName(QStringLiteral("cmdRoll"));
    cmdRoll->setToolTip(tr("Roll the Dice"));
    cmdRoll->setGeometry(PlaceOf(client, places::mainWindow, "cmdRoll"));
    // Default: Enter on the focused button clicks it, even outside a dialog.
    cmdRoll->setDefault(true);
    connect(cmdRoll, &QPushButton::clicked, this, &frmTumblex::cmdRoll_Click);
    for (QLineEdit* entry : {txtNum, txtSides, txtDieMod, txtRollMod})
        connect(entry, &QLineEdit::returnPressed, cmdRoll, &QPushButton::click);

    //: The caption under the total, in a box as wide as "Total" and a half.
    AddLabel(client, roll::lblTotal, QString())->setToolTip(tr("Total"));
    AddLabel(client, "lblTotalExpl", tr("Total"));
    AddLabel(client, roll::lblHalf, QString())->setToolTip(tr("Half the Total"));
    //: As narrow as the caption "Total".
    AddLabel(client, "lblHalfExpl", tr("Half"));
    AddLabel(client, roll::lblQuarter, QString())
        ->setToolTip(tr("1/4 the Total"));
    AddLabel(client, "lblQuarterExpl", tr("Quarter"));

    txtNum->setFocus();
}

// Never on screen: it is only for screen readers, told that it shows to
// have each roll's results read out. Showing a widget for real would lay
// out the window again at every roll.
void frmTumblex::createResultsNotice()
{
    QAccessible::installFactory(AccessibleNotice);
    // Named before it joins the window: its accessible interface, made by
    // name, may be made as it joins.
    auto* ntcResults = new QWidget;
    ntcResults->setObjectName(resultsNotice);
    ntcResults->setParent(this);
    ntcResults->hide();
}

void frmTumblex::createMenu()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // The menu bar's item is the menu's action: UI Automation takes its AutomationId from its name.
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->installEventFilter(this);
    QAction* mnuFileAbout = mnuFile->addAction(tr("&About"), this, &frmTumblex::mnuFileAbout_Click);
    mnuFileAbout->setObjectName(QStringLiteral("mnuFileAbout"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar"));
    QAction* mnuFileExit = mnuFile->addAction(tr("E&xit"), this, &frmTumblex::mnuFileExit_Click);
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
}

QLineEdit* frmTumblex::entry(std::string_view name) const
{
    return centralWidget()->findChild<QLineEdit*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

QLabel* frmTumblex::result(std::string_view name) const
{
    return centralWidget()->findChild<QLabel*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

std::string frmTumblex::entryText(std::string_view name) const
{
    return entry(name)->text().toStdString();
}

void frmTumblex::setEntryText(std::string_view name, std::string_view text)
{
    entry(name)->setText(FromUtf8(text));
}

void frmTumblex::focusEntry(std::string_view name)
{
    entry(name)->setFocus(Qt::OtherFocusReason);
}

void frmTumblex::setResultCaption(std::string_view name, std::string_view caption)
{
    result(name)->setText(FromUtf8(caption));
    resultsChanged = true;
}

void frmTumblex::showCriticalMessage(std::string_view message)
{
    const std::string english(message);
    const QString text = QCoreApplication::translate("modErrorCheck", english.c_str());
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, this);
    box.exec();
}

bool frmTumblex::eventFilter(QObject* watched, QEvent* event)
{
    return IsLateAltPress(watched, event) || QMainWindow::eventFilter(watched, event);
}

void frmTumblex::closeEvent(QCloseEvent* event)
{
    if (!EndProgramOnLastClose(this, event))
        QMainWindow::closeEvent(event);
}

void frmTumblex::mousePressEvent(QMouseEvent* event)
{
    if (!MoveByOwnTitleBar(this, event))
        QMainWindow::mousePressEvent(event);
}

void frmTumblex::cmdRoll_Click()
{
    resultsChanged = false;
    roll::cmdRoll_Click(*this, random);
    if (resultsChanged)
        announceResults();
}

void frmTumblex::announceResults()
{
    auto* ntcResults = findChild<QWidget*>(resultsNotice, Qt::FindDirectChildrenOnly);
    //: What screen readers say after each roll: the total, its half and its quarter.
    ntcResults->setAccessibleName(tr("Total %1, half %2, quarter %3")
                                      .arg(result(roll::lblTotal)->text(), result(roll::lblHalf)->text(),
                                           result(roll::lblQuarter)->text()));
    Announce(ntcResults);
}

void frmTumblex::mnuFileAbout_Click()
{
    if (!about)
        about = std::make_unique<frmAbout>();
    about->show();
    about->raise();
    about->activateWindow();
}

void frmTumblex::mnuFileExit_Click()
{
    QApplication::exit(0);
}
