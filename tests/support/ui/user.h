#pragma once

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>

class QAbstractButton;
class QComboBox;

namespace pelmo::test {

/// The child with this object name. Of several, a visible one is preferred.
template <class Widget = QWidget>
Widget& Find(const QObject& parent, const QString& name)
{
    const auto matches = parent.findChildren<Widget*>(name);
    if (matches.isEmpty())
        throw std::runtime_error("no control named " + name.toStdString());
    for (Widget* match : matches) {
        if (const auto* widget = qobject_cast<QWidget*>(match); widget && widget->isVisible())
            return *match;
    }
    return *matches.front();
}

/// Shows a window and gives it the keyboard.
void ShowWindow(QWidget& window);

// Real mouse and key events. Each fails the test on a control that is hidden or disabled.
void Click(QAbstractButton& button);
void Click(QWidget& dialog, QDialogButtonBox::StandardButton button);
/// Selects the text of a field and types over it, key by key.
void Type(QWidget& field, const QString& text);
/// Opens the list and clicks the entry.
void Choose(QComboBox& box, const QString& entry);

/// Answers modal windows as they open, in the order in which they are expected. A message box
/// that only has OK needs no expectation: it is read and closed.
class User
{
public:
    User();
    ~User();

    /// `use` has to close the dialog.
    void ExpectDialog(std::function<void(QDialog&)> use);
    void ExpectQuestion(QMessageBox::StandardButton answer);
    /// The texts of the message boxes seen since the last call.
    QStringList TakeMessages() { return std::exchange(m_messages, {}); }

private:
    void Look();
    void Answer(QDialog& dialog);

    QTimer m_timer;
    std::deque<std::function<void(QDialog&)>> m_expected;
    QStringList m_messages;
    QList<QDialog*> m_inUse;
};

} // namespace pelmo::test

/// Lets GoogleTest print a QString.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
