#pragma once

#include "roll/form.h"
#include "roll/random_source.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QLineEdit;
class frmAbout;

// The main window: four entries, the roll button, three results, File menu.
class frmTumblex : public QMainWindow, public roll::RollForm
{
    Q_OBJECT

public:
    explicit frmTumblex(QWidget* parent = nullptr);
    ~frmTumblex() override;

    // The window's caption, also the caption of its message boxes.
    static QString title();

    std::string entryText(std::string_view entry) const override;
    void setEntryText(std::string_view entry, std::string_view text) override;
    void focusEntry(std::string_view entry) override;
    void setResultCaption(std::string_view result, std::string_view caption) override;
    void showCriticalMessage(std::string_view message) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void cmdRoll_Click();
    void mnuFileAbout_Click();
    void mnuFileExit_Click();

private:
    void createControls();
    void createResultsNotice();
    void createMenu();
    void announceResults();
    QLineEdit* entry(std::string_view name) const;
    QLabel* result(std::string_view name) const;

    roll::RandomSource random;
    std::unique_ptr<frmAbout> about;
    bool resultsChanged = false;
};
