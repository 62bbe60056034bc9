#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// What a modal message box showed, captured while it was open.
struct SeenMessageBox
{
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QString okText;
};

// Waits (up to about five seconds) for the next modal message box, lets `whileOpen` look at the
// program behind it, records the box and presses its OK button.
inline void AnswerNextMessageBox(SeenMessageBox* seen, std::function<void()> whileOpen = {})
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, seen, whileOpen, polls = 0]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && ++polls < 1000)
            return;
        poll->stop();
        poll->deleteLater();
        if (box == nullptr)
            return;
        seen->shown = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen->buttons.append(box->standardButton(button));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            seen->okText = ok->text();
        if (whileOpen)
            whileOpen();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start();
}
