/*
 * Sends mouse and key events to widgets, and answers modal dialogs while the code that opened them
 * waits for their end. A timer calls Look every millisecond; Look queues one Answer for the active
 * modal dialog, and Answer hands it to the oldest entry of m_expected. An expectation therefore
 * has to be made before the action that opens its window, and an event loop has to run for it to
 * be met.
 */
#include "support/ui/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pelmo::test {

namespace {

bool IsUsable(const QWidget& widget)
{
    const bool usable = widget.isVisible() && widget.isEnabled();
    EXPECT_TRUE(usable) << "cannot use " << widget.objectName().toStdString();
    return usable;
}

} // namespace

void ShowWindow(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(QAbstractButton& button)
{
    // A check box reacts only on its mark and its label, which are at the left.
    if (IsUsable(button))
        QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
}

void Click(QWidget& dialog, QDialogButtonBox::StandardButton button)
{
    Click(*dialog.findChild<QDialogButtonBox*>()->button(button));
}

void Type(QWidget& field, const QString& text)
{
    if (!IsUsable(field))
        return;
    field.setFocus();
    // The first key replaces the selection. An empty text has no such key, so Delete clears the
    // field.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&field, Qt::Key_Delete);
    for (const QChar character : text) {
        // Qt's codes for Latin letters are those of the capitals: "a" becomes Key_A, while the
        // text sent with it stays "a".
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &field, key, QString(character), Qt::NoModifier);
    }
}

void Choose(QComboBox& box, const QString& entry)
{
    if (!IsUsable(box))
        return;
    box.setFocus();
    box.showPopup();
    const int row = box.findText(entry);
    ASSERT_GE(row, 0) << "no entry " << entry.toStdString();
    QAbstractItemView& list = *box.view();
    const QModelIndex index = box.model()->index(row, 0);
    list.scrollTo(index);
    // A row can be wider than the list that shows it.
    const QRect shown = list.visualRect(index) & list.viewport()->rect();
    // A row 500 pixels wide in a list of 200 has its middle at 249, outside the list; the clipped
    // rectangle gives 99.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, shown.center());
}

User::User()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
    m_timer.start(1);
}

User::~User()
{
    EXPECT_TRUE(m_expected.empty()) << "an expected window never opened";
}

void User::ExpectDialog(std::function<void(QDialog&)> use)
{
    m_expected.push_back(std::move(use));
}

void User::ExpectQuestion(QMessageBox::StandardButton answer)
{
    ExpectDialog([answer](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A failed assertion leaves just this lambda; Answer then reports the window as still open
        // and rejects it.
        ASSERT_TRUE(box && box->button(answer));
        Click(*box->button(answer));
    });
}

void User::Look()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer ticks on while a dialog is being answered, and m_inUse keeps that dialog from
    // being answered twice.
    if (!dialog || m_inUse.contains(dialog))
        return;
    // Answered from a call of its own, so that the timer goes on for the windows that it opens.
    m_inUse.append(dialog);
    QTimer::singleShot(0, &m_timer, [this, dialog, alive = QPointer(dialog)] {
        if (alive && alive->isVisible())
            Answer(*alive);
        m_inUse.removeOne(dialog);
    });
}

void User::Answer(QDialog& dialog)
{
    // A window without buttons only shows progress, and goes away by itself.
    if (!dialog.findChild<QAbstractButton*>())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        m_messages.append(box->text());
        if (box->standardButtons() == QMessageBox::Ok)
            return box->accept();
    }
    const QPointer alive(&dialog);
    const std::string title = dialog.windowTitle().toStdString();
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected window: " << title;
        return dialog.reject();
    }
    const auto use = std::move(m_expected.front());
    // Taken off before the call, because a dialog that opens during it is answered meanwhile and
    // has to find its own expectation in front.
    m_expected.pop_front();
    ShowWindow(dialog);
    use(dialog);
    if (alive && alive->isVisible()) {
        ADD_FAILURE() << "still open: " << title;
        alive->reject();
    }
}

} // namespace pelmo::test
