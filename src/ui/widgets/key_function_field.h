#pragma once

#include "core/model/edit/key_settings.h"
#include "core/model/project.h"
#include "ui/widgets/choice_controls.h"

class QFormLayout;
class QGroupBox;
class QStackedLayout;

namespace pelmo {

class AccessLevelField;
class BindingPicker;
class NumberField;

/// Everything that a key does: its kind, the controls of that kind, and its password. It takes
/// the same room whichever kind it shows.
class KeyFunctionField : public QWidget
{
    Q_OBJECT

public:
    /// The project, whose device and passwords are offered, has to outlive the control.
    KeyFunctionField(KeyOwner owner, const Project& project, QWidget* parent = nullptr);

    void SetValue(const KeySettings& settings);
    const KeySettings& GetValue() const { return m_settings; }

signals:
    void Changed();

private:
    struct Wording;

    void MakeKindBox(const Wording& wording);
    QWidget* MakeJumpPage();
    QWidget* MakeDevicePage(const Wording& wording);
    QWidget* MakeRegisterPage(const Wording& wording);
    void ConnectControls();
    void OnChange(auto* control, auto change);

    const AddressList& GetAddressList() const { return m_project.GetAddressList(); }
    void RefreshFunction();
    void LoadBinding();
    void LoadValues();

    const Project& m_project;
    KeySettings m_settings;

    RadioGroup<FunctionKind>* m_kind = nullptr;
    QGroupBox* m_kindBox = nullptr;
    QStackedLayout* m_targetPages = nullptr; ///< a screen, or a device value
    QStackedLayout* m_writePages = nullptr;  ///< for a coil, or for a register
    NumberField* m_jumpScreen = nullptr;
    BindingPicker* m_binding = nullptr;
    NumberField* m_stationId = nullptr;
    RadioGroup<CoilAction>* m_coilAction = nullptr;
    QFormLayout* m_registerRows = nullptr;
    ChoiceCombo<NumberFormat>* m_numberFormat = nullptr;
    NumberField* m_registerCount = nullptr;
    NumberField* m_parameter = nullptr;
    QGroupBox* m_stepBox = nullptr;
    NumberField* m_step = nullptr;
    NumberField* m_limit = nullptr;
    AccessLevelField* m_access = nullptr;
};

/// The keys under their names, such as "'F1'KEY".
Choices<PanelKeyCode> KeyChoices(const std::vector<PanelKeyCode>& keys);

} // namespace pelmo
