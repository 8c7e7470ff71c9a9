#pragma once

#include <QLineEdit>

#include <string>

namespace pelmo {

/// Four digits that are overwritten one at a time, and only shown while they have the focus.
class CPasswordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordEdit(const QString& name, QWidget* parent = nullptr);

    void SetValue(const std::string& password) { setText(QString::fromStdString(password)); }
    std::string GetValue() const { return text().toStdString(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnPasswordChange();
};

} // namespace pelmo
