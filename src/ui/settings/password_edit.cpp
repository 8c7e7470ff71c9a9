#include "ui/settings/password_edit.h"

#include "core/model/edit/passwords.h"
#include "ui/widgets/filter_validator.h"

#include <QKeyEvent>

namespace pelmo {

CPasswordEdit::CPasswordEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    setEchoMode(Password);
    setMaxLength(kPasswordLength);
    setValidator(new FilterValidator(IsPasswordText, FilterValidator::Letters::AsTyped, this));
    setFixedWidth(fontMetrics().horizontalAdvance('0') * 12);
    connect(this, &QLineEdit::textEdited, this, &CPasswordEdit::OnPasswordChange);
}

void CPasswordEdit::focusInEvent(QFocusEvent* event)
{
    setEchoMode(Normal);
    QLineEdit::focusInEvent(event);
}

void CPasswordEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setEchoMode(Password);
}

void CPasswordEdit::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys leave nothing selected, and the text has no room for a fifth digit.
    if (!hasSelectedText() && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        setSelection(cursorPosition(), 1);
    QLineEdit::keyPressEvent(event);
}

void CPasswordEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || hasSelectedText())
        return;
    const QPoint halfDigit(fontMetrics().horizontalAdvance('0') / 2, 0);
    const int digit = cursorPositionAt(event->pos() - halfDigit);
    setSelection(digit < text().size() ? digit : 0, 1);
}

void CPasswordEdit::OnPasswordChange()
{
    const int caret = cursorPosition();
    SetValue(CompletePassword(GetValue(), caret));
    setSelection(caret, 1);
}

} // namespace pelmo
