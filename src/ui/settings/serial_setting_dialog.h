#pragma once

#include "core/model/document.h"
#include "core/model/edit/system_settings.h"
#include "ui/widgets/ok_cancel_dialog.h"

class QLabel;

namespace pelmo {

class NumberField;

/// Edits a copy of the panel's system settings, which OK checks and writes back.
class CSerialSettingDlg : public OkCancelDialog
{
public:
    explicit CSerialSettingDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    using Settings = PanelSystemSettings;

    QWidget* MakeParameterBox();
    QWidget* MakeProtectBox();
    QWidget* MakeControlBox();
    QWidget* MakeRegisterRows();
    QWidget* MakeAlternationBox();

    /// The control shows this field from now on. Its changes go to `store`, or straight back.
    template <class Control, class Value>
    Control* Bind(Control* control, Value Settings::*field,
                  std::function<void(std::type_identity_t<Value>)> store = {});
    NumberField* BindNumber(const QString& name, int Settings::*field, SettingRange range);
    /// The control is enabled while `condition` holds.
    void EnableIf(QWidget* control, std::function<bool()> condition);

    void ShowSettings();
    void OnOK() override;

    CRZ42TextDoc& m_document;
    const AddressList& m_list;
    Settings m_settings;
    std::vector<std::function<void()>> m_loaders;
    QLabel* m_autoChangeText = nullptr;
    QLabel* m_reportText = nullptr;
};

} // namespace pelmo
