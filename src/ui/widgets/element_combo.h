#pragma once

#include "core/device/address_list.h"
#include "ui/widgets/wheel_needs_focus.h"

#include <QComboBox>

#include <functional>

namespace pelmo {

class ElementNameModel;

/// Chooses an element of one group, from the list or by typing. Typing a whole name opens the list
/// at it, and the name is stored when the list closes, so "D1" is not stored on the way to "D10".
/// Any other text gives way to the stored name.
class ElementCombo : public WheelNeedsFocus<QComboBox>
{
    Q_OBJECT

public:
    /// The list has to outlive the control; its contents may be replaced at any time.
    ElementCombo(const QString& name, const AddressList& list, QWidget* parent = nullptr);

    /// Asked before a name is stored. After a refusal the stored one is shown again.
    void SetGuard(std::function<bool(const std::string&)> guard) { m_guard = std::move(guard); }

    /// A name that the group lacks is shown as it is, and marked.
    void SetValue(const std::string& groupName, const std::string& elementName);
    const std::string& GetValue() const { return m_elementName; }

signals:
    /// The user stored another name.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool OnKeyInOpenList(QKeyEvent& key);
    void OnElementNameEditChange(const QString& text);
    void OnElementNameCloseUp();
    void Store(int row);
    void ShowStored();

    ElementNameModel* m_names;
    std::string m_elementName;
    bool m_typed = false; ///< the text was edited since the stored name was shown
    std::function<bool(const std::string&)> m_guard;
};

} // namespace pelmo
