/*
 * Builds the serial settings dialog around one working copy, m_settings. Bind and EnableIf append
 * loaders to m_loaders, and ShowSettings runs them all, so a change in one control also refreshes
 * the values and enabled states of the others. The setters that a control is bound to may
 * therefore alter several fields at once without telling the controls concerned. The document
 * itself is edited only in OnOK.
 */
#include "ui/settings/serial_setting_dialog.h"

#include "platform/text.h"
#include "ui/settings/station_rows.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_field.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace pelmo {

namespace {

/// Numbers are only checked on OK, so more can be typed than any of them may be.
constexpr int kLargestTyped = 999'999;

// The position in this list is the stored index. MakeProtectBox numbers the texts from 0, and
// index 0 switches the other protection controls off, so moving or inserting a text changes what
// an existing index means.
QStringList ProtectTimeTexts()
{
    return {"None",
            "Afrer Three Minutes",
            "Afrer Five Minutes",
            "Afrer Ten Minutes",
            "Afrer Fifteen Minutes",
            "Afrer Twenty Minutes",
            "Afrer Thirty Minutes",
            "Afrer Forty-five Minutes",
            "Afrer One Hour"};
}

/// Has room for a usual name, so that the dialog keeps its size while elements are chosen.
QLabel* MakeDisplay(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // The label's default format would render an element name that looks like markup instead of
    // showing it literally.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance('0') * 20);
    return label;
}

QString Correspond(const std::string& elementName)
{
    return "Correspond  " + FromGbk(elementName);
}

} // namespace

CSerialSettingDlg::CSerialSettingDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("RZ42W Serial Setting", parent),
      m_document(document),
      m_list(document.GetAddressList()),
      m_settings(SettingsToEdit(document.GetProject()))
{
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(MakeParameterBox());
    boxes->addWidget(MakeControlBox());
    SetContents(boxes);

    // This has to come last, because making the boxes registers the loaders and creates the two
    // labels that ShowSettings writes to.
    ShowSettings();
}

// Registers a loader that copies the field into the control, then listens for Changed. A new value
// goes to store if there is one, else straight into m_settings. The type_identity_t keeps store
// out of template deduction, so Value comes from the field alone and a plain lambda can be passed.
template <class Control, class Value>
Control* CSerialSettingDlg::Bind(Control* control, Value Settings::*field,
                                 std::function<void(std::type_identity_t<Value>)> store)
{
    m_loaders.emplace_back([=, this] { control->SetValue(m_settings.*field); });
    connect(control, &Control::Changed, this, [=, this] {
        const auto value = static_cast<Value>(control->GetValue());
        if (store)
            store(value);
        else
            m_settings.*field = value;
        // This reloads the sending control too, so a value that store adjusted shows at once. A
        // control whose SetValue emitted Changed each time would recurse here without end.
        ShowSettings();
    });
    return control;
}

// The range goes only to the step limits, while the field itself takes 0 to 999,999. A number
// outside the range can thus sit in m_settings until OnOK checks it.
NumberField* CSerialSettingDlg::BindNumber(const QString& name, int Settings::*field,
                                           SettingRange range)
{
    auto* number = new NumberField(name, 0, kLargestTyped);
    number->SetStepFloor(range.min);
    number->SetStepCeiling(range.max);
    return Bind(number, field);
}

// The condition runs again on each ShowSettings, so it must read m_settings through this and not
// capture a value that was current when the control was made.
void CSerialSettingDlg::EnableIf(QWidget* control, std::function<bool()> condition)
{
    m_loaders.emplace_back(
        [control, condition = std::move(condition)] { control->setEnabled(condition()); });
}

QWidget* CSerialSettingDlg::MakeParameterBox()
{
    auto* box = new QGroupBox("RZ42W Serial Parameter", this);
    auto* form = new QFormLayout(box);
    form->addRow(MakeProtectBox());
    form->addRow(
        Bind(new CheckField("encryptProject", "&Encrypt Project"), &Settings::m_encryptProject));

    const auto addNumber = [&](const QString& text, NumberField* number, const QString& unit) {
        form->addRow(text, WithUnit(number, unit));
    };
    addNumber("C&hief Screen Num:",
              BindNumber("chiefScreen", &Settings::m_chiefScreenNumber, kScreenNumberRange), {});
    addNumber(
        "Co&mmnication Time:", BindNumber("commTime", &Settings::m_commTimeMs, kCommTimeRange),
        "ms  (10-50      ms )");
    addNumber("O&vertime Time:", BindNumber("overtime", &Settings::m_overtimeMs, kOvertimeRange),
              "ms  (100-1000 ms)");
    return box;
}

QWidget* CSerialSettingDlg::MakeProtectBox()
{
    Choices<int> times;
    // The size before each push is the index of the new entry, so "None" gets 0, the next text 1
    // and "Afrer One Hour" 8.
    for (const QString& text : ProtectTimeTexts())
        times.push_back({static_cast<int>(times.size()), text});
    auto* time = Bind(new ChoiceCombo<int>("protectTime", times), &Settings::m_screenProtectIndex,
                      [this](int index) { SetScreenProtectIndex(m_settings, index); });
    auto* backlight =
        Bind(new CheckField("backlightOff", "Shut &Background Light"), &Settings::m_backlightOff);
    auto* show =
        Bind(new CheckField("showScreen", "&Show Screen:"), &Settings::m_showScreenOnProtect);
    auto* number =
        BindNumber("showScreenNumber", &Settings::m_showScreenNumber, kScreenNumberRange);

    const auto protects = [this] { return m_settings.m_screenProtectIndex != 0; };
    EnableIf(backlight, protects);
    EnableIf(show, protects);
    EnableIf(number, [this] { return m_settings.m_showScreenOnProtect; });

    auto* box = new QGroupBox("Screen Protect");
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow("Screen &Protect Time:", time);
    form->addRow(backlight);
    // The check box stands in the label's place, beside the number that it enables.
    form->addRow(show, number);
    return box;
}

QWidget* CSerialSettingDlg::MakeControlBox()
{
    auto* box = new QGroupBox("RZ42W Serial Control", this);
    auto* rows = new QVBoxLayout(box);
    rows->addWidget(MakeRegisterRows());
    rows->addWidget(MakeAlternationBox());
    return box;
}

// Binds the three parts that say where the alternation register lies: the element, the station and
// the port. The picker offers word elements only, and its type row is left out because the type
// label is empty.
QWidget* CSerialSettingDlg::MakeRegisterRows()
{
    auto* picker = new BindingPicker(m_document.GetDevice(), {.widths = {ElementWidth::Word},
                                                              .typeLabel = {},
                                                              .groupLabel = "&Group name:",
                                                              .elementLabel = "Element &Name:"});
    Bind(picker, &Settings::m_altRegister,
         [this](const DeviceBinding& binding) { SetAltRegister(m_settings, binding, m_list); });
    auto* stationId = Bind(new StationIdField(Broadcast::Allowed), &Settings::m_altStationId);
    stationId->SetStepFloor(1);

    QWidget* rows = BesidePort({{{}, picker}, {"&ID:", stationId}},
                               Bind(new PortRadios(Qt::Vertical), &Settings::m_altPort));
    // Qt passes the disabled state on to child widgets, so this one condition covers the picker,
    // the station and the port together.
    EnableIf(rows, [this] { return m_settings.UsesAlternation(); });
    return rows;
}

// The two display labels made here have no loader. ShowSettings fills them itself, since their
// texts are derived from several settings and the address list.
QWidget* CSerialSettingDlg::MakeAlternationBox()
{
    auto* autoChange =
        Bind(new CheckField("autoChange", "&Auto-changer Screen:"), &Settings::m_autoChangeScreen,
             [this](bool on) { SetAutoChangeScreen(m_settings, on, m_list); });
    auto* clear = Bind(new CheckField("clearAfterChange", "C&lear After Changing"),
                       &Settings::m_clearAfterChange);
    auto* report =
        Bind(new CheckField("report", "&Report Current Screen:"), &Settings::m_reportCurScreen,
             [this](bool on) { SetReportCurScreen(m_settings, on, m_list); });
    m_autoChangeText = MakeDisplay("autoChangeText");
    m_reportText = MakeDisplay("reportText");
    auto* fromDevice = new QLabel("(RZ42W <- PLC)");
    auto* toDevice = new QLabel("(RZ42W -> PLC)");

    const auto changesScreen = [this] { return m_settings.m_autoChangeScreen; };
    EnableIf(fromDevice, changesScreen);
    EnableIf(clear, changesScreen);
    EnableIf(toDevice, [this] { return m_settings.m_reportCurScreen; });

    auto* box = new QGroupBox("Alternation Control");
    auto* grid = new QGridLayout(box);
    grid->addWidget(autoChange, 0, 0);
    grid->addWidget(m_autoChangeText, 0, 1);
    grid->addWidget(fromDevice, 0, 2);
    grid->addWidget(clear, 1, 0);
    grid->addWidget(report, 2, 0);
    grid->addWidget(m_reportText, 2, 1);
    grid->addWidget(toDevice, 2, 2);
    return box;
}

// Brings the bound controls, the enabled states and both labels in line with m_settings. It runs
// at the end of construction and after each change that arrives through Bind.
void CSerialSettingDlg::ShowSettings()
{
    for (const auto& load : m_loaders)
        load();

    m_autoChangeText->setText(m_settings.m_autoChangeScreen
                                  ? Correspond(m_settings.m_altRegister.elementName)
                                  : QString());
    // Clearing first leaves the label empty when reporting is off or no report register is found.
    // The register found is a pair of indices, first the group and then the element within that
    // group's items, and they are used only after the test.
    m_reportText->clear();
    if (const auto next = m_settings.FindReportRegister(m_list);
        next && m_settings.m_reportCurScreen)
        m_reportText->setText(
            Correspond(m_list.Groups()[next->groupIndex].items[next->elementIndex].name));
}

// If the check throws, the edit below is skipped and the document keeps its old settings. The edit
// replaces the settings as a whole, so they must have been copied complete in the constructor.
void CSerialSettingDlg::OnOK()
{
    CheckSystemSettings(m_settings);
    m_document.EditTables([this](Project& project) { project.m_settings = m_settings; });
}

} // namespace pelmo
