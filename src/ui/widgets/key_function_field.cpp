/*
 * Edits one KeySettings through a group of controls that are all reloaded after each change. A
 * control's signal runs a small function that writes to m_settings, then SetValue shows the
 * resulting settings everywhere, and Changed goes out if they differ from before. Two stacked
 * layouts choose what is visible: the outer one shows a screen number or a device address, and the
 * inner one, beside the address, shows coil actions or register values. The controls are all built
 * in the constructor and only then connected.
 */
#include "ui/widgets/key_function_field.h"

#include "core/model/edit/binding.h"
#include "core/support/messages.h"
#include "platform/text.h"
#include "ui/widgets/access_level_field.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/number_format_field.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QStackedLayout>

namespace pelmo {

namespace {

constexpr int kColumnGap = 18;

// The list is indexed by the enumerator's number, so its order has to follow FunctionKind and not
// the order of the radio buttons. A number beyond the list gives an empty caption.
QString CaptionOf(FunctionKind kind)
{
    static const QStringList kCaptions{"Coil", "Register", "Screen", "Increase By Degrees",
                                       "Degression"};
    return kCaptions.value(static_cast<int>(kind));
}

QHBoxLayout* MakeColumns(QWidget* page)
{
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins({});
    columns->setSpacing(kColumnGap);
    return columns;
}

QFormLayout* AddForm(QHBoxLayout& columns)
{
    auto* column = new QWidget;
    // The column has one share of the width. The pages give two shares to what stands beside it,
    // or one to each of two columns.
    columns.addWidget(column, 1, Qt::AlignTop);
    auto* form = new QFormLayout(column);
    form->setContentsMargins({});
    return form;
}

/// For a control that now shows its widest contents, so that nothing moves when they change.
void KeepWidth(QWidget& control)
{
    control.setMinimumWidth(control.sizeHint().width());
}

NumberField* MakeValueField(const QString& name)
{
    auto* field = new NumberField(name);
    // SetType comes first because it marks the field as a device value, whose size hint has room
    // for 11 digits. KeepWidth then fixes that width as the minimum.
    field->SetType({.wide = true});
    KeepWidth(*field);
    return field;
}

} // namespace

/// The captions in which the function key pane and the chief button editor differ.
struct KeyFunctionField::Wording
{
    QString screen;
    QString setRegister;
    QString stepBox;
    QString limit;
};

// The owner picks the captions and is put into m_settings. SetValue later replaces those settings
// as a whole, the owner included.
KeyFunctionField::KeyFunctionField(KeyOwner owner, const Project& project, QWidget* parent)
    : QWidget(parent),
      m_project(project),
      m_settings{.owner = owner}
{
    setObjectName("function");
    const Wording wording =
        owner == KeyOwner::FunctionKey
            ? Wording{"Screen", "Register", "Adding Or Subtract Value Set", "&U/L Limit:"}
            : Wording{"Screen Jump", "Set Register", "Set Value Of Adding Or Subtract",
                      "&U/D Limit:"};

    m_kind = new RadioGroup<FunctionKind>("kind",
                                          {{FunctionKind::Screen, wording.screen},
                                           {FunctionKind::Coil, "Coil"},
                                           {FunctionKind::Register, wording.setRegister},
                                           {FunctionKind::Increase, "Increase"},
                                           {FunctionKind::Degression, "Degression"}},
                                          Qt::Horizontal, this);
    m_kind->layout()->setSpacing(kColumnGap);
    MakeKindBox(wording);
    auto* accessBox = new QGroupBox("Key &Level", this);
    m_access = new AccessLevelField("Encrypt");
    (new QVBoxLayout(accessBox))->addWidget(m_access, 0, Qt::AlignLeft);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->addWidget(m_kind, 0, Qt::AlignLeft);
    rows->addWidget(m_kindBox);
    rows->addWidget(accessBox);

    // This has to come last: the pages above create the controls, and until then their pointers
    // are null.
    ConnectControls();
}

// Serves the owner and also OnChange, which passes m_settings itself. It loads the controls
// without emitting Changed on its own account.
void KeyFunctionField::SetValue(const KeySettings& settings)
{
    m_settings = settings;
    RefreshFunction();
    LoadBinding();
    LoadValues();
    // The count is read from the project at each load, so a change in its passwords shows up at
    // the next SetValue.
    m_access->SetLevelCount(m_project.GetPasswordLevelCount());
    m_access->SetValue(m_settings.function.access);
}

void KeyFunctionField::MakeKindBox(const Wording& wording)
{
    m_kindBox = new QGroupBox(this);
    m_kindBox->setObjectName("kindBox");
    m_targetPages = new QStackedLayout;
    (new QVBoxLayout(m_kindBox))->addLayout(m_targetPages);
    // RefreshFunction selects the pages by index, so the jump page has to stay 0 and the device
    // page 1.
    m_targetPages->addWidget(MakeJumpPage());
    m_targetPages->addWidget(MakeDevicePage(wording));
}

QWidget* KeyFunctionField::MakeJumpPage()
{
    auto* page = new QWidget;
    QHBoxLayout* columns = MakeColumns(page);
    m_jumpScreen = new NumberField("jumpScreen", 1, kMaxScreenNumber);
    m_jumpScreen->SetRangeMessage(msg::kSettingScreenRange);
    AddForm(*columns)->addRow("&Jump To Screen:", m_jumpScreen);
    // One share for the form and two for the gap repeat the split of the device page, so the first
    // column takes a similar place on both.
    columns->addStretch(2);
    return page;
}

QWidget* KeyFunctionField::MakeDevicePage(const Wording& wording)
{
    auto* page = new QWidget;
    QHBoxLayout* columns = MakeColumns(page);
    QFormLayout* address = AddForm(*columns);
    m_binding = new BindingPicker(
        m_project.m_device, {.widths = {ElementWidth::Dword}, .warnOfModelSpecificGroups = true});
    // The width is measured while the picker has the Dword width. LoadBinding sets other widths
    // later, and the combo box then keeps at least this room.
    KeepWidth(*m_binding->GetTypeCombo());
    address->addRow(m_binding);
    m_stationId = new StationIdField;
    m_stationId->SetRangeMessage(msg::kStationIdOutOfRange);
    address->addRow("&ID:", m_stationId);
    // Only labels that exist by now are measured, so both rows have to be added before this call.
    AlignLabels(*address->parentWidget());

    m_writePages = new QStackedLayout;
    columns->addLayout(m_writePages, 2);
    m_coilAction = new RadioGroup<CoilAction>("coilAction",
                                              {{CoilAction::SetOn, "SET ON"},
                                               {CoilAction::SetOff, "SET OFF"},
                                               {CoilAction::Reverse, "REVERSE"},
                                               {CoilAction::InstantaneousOn, "INSTANTANEOUS ON"},
                                               {CoilAction::InstantaneousOff, "INSTANTANEOUS OFF"}},
                                              Qt::Vertical);
    m_coilAction->layout()->setAlignment(Qt::AlignTop);
    m_coilAction->layout()->setSpacing(2);
    // The coil actions are page 0 and the register page is 1, as RefreshFunction expects.
    m_writePages->addWidget(m_coilAction);
    m_writePages->addWidget(MakeRegisterPage(wording));
    return page;
}

QWidget* KeyFunctionField::MakeRegisterPage(const Wording& wording)
{
    auto* page = new QWidget;
    QHBoxLayout* columns = MakeColumns(page);
    m_numberFormat = new ChoiceCombo<NumberFormat>("numberFormat", NumberFormatChoices());
    // The range stays 1 to 2 for good; LoadBinding only moves the ceiling for stepping.
    m_registerCount = new NumberField("registerNum", 1, 2);
    m_parameter = MakeValueField("parameter");
    m_registerRows = AddForm(*columns);
    m_registerRows->addRow("Number For&mat:", m_numberFormat);
    m_registerRows->addRow("Register Num:", m_registerCount);
    m_registerRows->addRow("P&arameter:", m_parameter);

    m_stepBox = new QGroupBox(wording.stepBox);
    // A hidden widget normally gives up its place in the layout. Retaining it keeps the column
    // beside it from widening when the kind does not step a register.
    QSizePolicy keepsRoom = m_stepBox->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_stepBox->setSizePolicy(keepsRoom);
    columns->addWidget(m_stepBox, 1, Qt::AlignTop);
    m_step = MakeValueField("step");
    m_limit = MakeValueField("limit");
    auto* stepRows = new QFormLayout(m_stepBox);
    stepRows->addRow("A/&S Value:", m_step);
    stepRows->addRow(wording.limit, m_limit);
    return page;
}

/// Applies a control's change, and shows what became of it and of the other settings.
void KeyFunctionField::OnChange(auto* control, auto change)
{
    using Control = std::remove_pointer_t<decltype(control)>;
    connect(control, &Control::Changed, this, [this, change] {
        // The copy shows whether the change had any effect. If m_settings ends up as it was, no
        // signal is sent, but SetValue still runs and puts the control back to the stored state.
        const KeySettings before = m_settings;
        change();
        // The setters of NumberField emit no Changed, so this reload does not come back here
        // through the number fields. They also leave the text alone while the stored number is the
        // same, so typing can go on.
        SetValue(m_settings);
        if (m_settings != before)
            emit Changed();
    });
}

void KeyFunctionField::ConnectControls()
{
    // Kind, binding, number format, register count and access go through methods of KeySettings,
    // three of which also need the address list. The remaining settings are assigned directly, and
    // SetValue reloads the controls in both cases.
    OnChange(m_kind, [this] { m_settings.ChangeKind(m_kind->GetValue(), GetAddressList()); });
    OnChange(m_jumpScreen, [this] { m_settings.function.jumpScreen = m_jumpScreen->GetInt(); });
    OnChange(m_binding,
             [this] { m_settings.ChangeBinding(m_binding->GetValue(), GetAddressList()); });
    OnChange(m_stationId, [this] { m_settings.stationId = m_stationId->GetInt(); });
    OnChange(m_coilAction, [this] { m_settings.function.coilAction = m_coilAction->GetValue(); });
    OnChange(m_numberFormat, [this] { m_settings.ChangeNumberFormat(m_numberFormat->GetValue()); });
    OnChange(m_registerCount, [this] {
        m_settings.ChangeRegisterCount(m_registerCount->GetInt(), GetAddressList());
    });
    // The bits are the low 32 of the number, so -1 is stored as 0xFFFFFFFF. LoadValues reads them
    // back under the current number type.
    OnChange(m_parameter, [this] { m_settings.function.setValue = m_parameter->GetBits(); });
    OnChange(m_step, [this] { m_settings.function.stepValue = m_step->GetBits(); });
    OnChange(m_limit, [this] { m_settings.function.limitValue = m_limit->GetBits(); });
    OnChange(m_access, [this] { m_settings.ChangeAccess(m_access->GetValue()); });
}

void KeyFunctionField::RefreshFunction()
{
    const FunctionKind kind = m_settings.function.kind;
    m_kind->SetValue(kind);
    m_kindBox->setTitle(CaptionOf(kind));
    m_targetPages->setCurrentIndex(kind == FunctionKind::Screen ? 0 : 1);
    m_writePages->setCurrentIndex(WritesRegister(kind) ? 1 : 0);
    // The parameter row and the step box exclude each other: a kind that steps a register shows
    // its step and limit, another kind that writes one shows the parameter.
    m_registerRows->setRowVisible(m_parameter, !StepsRegister(kind));
    m_stepBox->setVisible(StepsRegister(kind));
    m_jumpScreen->SetValue(m_settings.function.jumpScreen);
    m_coilAction->SetValue(m_settings.function.coilAction);
}

void KeyFunctionField::LoadBinding()
{
    const KeyFunction& function = m_settings.function;
    // Widths and register count go in before the binding, so that the picker already has the
    // limits of the current kind when the binding arrives. A coil takes bits, a register words or
    // double words.
    m_binding->SetWidths(WritesRegister(function.kind)
                             ? std::vector{ElementWidth::Word, ElementWidth::Dword}
                             : std::vector{ElementWidth::Bit});
    m_binding->SetRegisterCount(function.registerCount);
    m_binding->SetValue(function.binding);
    m_registerCount->SetValue(function.registerCount);
    // The ceiling stops the arrows only. With a ceiling of 1 a typed 2 is still in range and
    // reaches ChangeRegisterCount.
    m_registerCount->SetStepCeiling(GetMaxRegisterCount(GetAddressList(), function.binding));
    // The lowest ID depends on the settings, so it is worked out at each load. SetValue shows the
    // stored ID even if it lies outside the new range.
    m_stationId->SetRange(m_settings.GetLowestStationId(GetAddressList()), kMaxStationId);
    m_stationId->SetValue(m_settings.stationId);
}

void KeyFunctionField::LoadValues()
{
    const KeyFunction& function = m_settings.function;
    const NumberType type = function.GetNumberType();
    m_numberFormat->SetValue(function.numberFormat);
    m_parameter->SetBits(type, function.setValue);
    m_limit->SetBits(type, function.limitValue);
    m_step->SetBits(type, function.stepValue);
    // SetBits has just reset the range to the whole of the type, so narrowing it has to come
    // afterwards. A range of 0 to 65535 becomes 1 to 65535, and a stored step of 0 is still shown.
    m_step->SetRange(1, type.Max());
}

// Keeps the order of the keys and any duplicates; no keys give no choices.
Choices<PanelKeyCode> KeyChoices(const std::vector<PanelKeyCode>& keys)
{
    Choices<PanelKeyCode> choices;
    for (const PanelKeyCode key : keys)
        choices.push_back({key, FromGbk(KeyOf(key).name)});
    return choices;
}

} // namespace pelmo
