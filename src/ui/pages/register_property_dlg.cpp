/*
 * Builds the pane for a register element in four columns: place and look, the register itself, the
 * number's format and layout, and the limits. What some controls allow depends on the element or
 * the project, so loaders set the station ID's range, the number of password levels and the
 * enabled limit fields again after every change.
 */
#include "ui/pages/register_property_dlg.h"

#include "core/model/edit/register_rules.h"
#include "core/support/messages.h"
#include "ui/widgets/access_level_field.h"
#include "ui/widgets/register_fields.h"

namespace pelmo {

CRegisterPropertyDlg::CRegisterPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : NumberPane(document, "Register Property", parent)
{
    AddCoordinates();
    AddGroup("Speciality");
    AddCheck("&Double", &CRegisterElement::IsDouble, ChangeRegisterDouble);
    AddCheck("&Reverse", &CRegisterElement::IsReverse, &CRegisterElement::SetReverse);

    AddColumn();
    // The device is fetched when the edit runs, not when the pane is built.
    AddRegister([&document](CRegisterElement& element, const DeviceBinding& binding) {
        ChangeBinding(element, binding, document.GetDevice());
    });
    StationIdField* stationId = AddStationId();
    stationId->SetRangeMessage(msg::kStationIdOutOfRange);
    OnLoad([stationId](const CRegisterElement& element) {
        // The lowest ID depends on the element, so a range set once in the constructor would not
        // do.
        stationId->SetRange(GetLowestStationId(element), kMaxStationId);
    });
    AddRegisterCount();

    AddColumn();
    AddNumberFormat();
    AddGroup("&Show");
    Bind(AddRow({}, new DigitFields), GetSettings, SetSettings);
    AddGroup("Indent Manner");
    AddRadios<IndentManner>(
        "indentManner",
        {{IndentManner::Right, "Right Indent"}, {IndentManner::Left, "Left Indent"}},
        &CRegisterElement::GetIndentManner, ChangeIndentManner);

    AddColumn();
    AddLimitSet();
}

void CRegisterPropertyDlg::AddLimitSet()
{
    AddGroup("&Limit Set");
    AddCheck("Set", &CRegisterElement::IsSettable,
             [this](CRegisterElement& element, bool settable) {
                 // The rule is given all current elements besides this one, fetched at the time of
                 // the edit.
                 ChangeSettable(element, settable, GetDocument().GetCurElements());
             });
    AddKeyLevel();
    Bind(AddRow({}, new ChoiceCombo<bool>("dataSource",
                                          {{false, "Original Data"}, {true, "Project Data"}})),
         &CRegisterElement::HasProjectScaling, &CRegisterElement::SetProjectScaling);
    LimitFields* limits = Bind(AddRow({}, new LimitFields), GetSettings, SetSettings);
    OnLoad([limits](const CRegisterElement& element) {
        const bool scaled = element.HasProjectScaling();
        // Project data gives (true, true), whether or not the element is settable. A settable
        // element with original data gives (true, false), and one with neither gives (false,
        // false).
        limits->SetPairsEnabled(scaled || element.IsSettable(), scaled);
    });
}

void CRegisterPropertyDlg::AddKeyLevel()
{
    auto* access = new AccessLevelField("Ecrypt");
    // The level count comes from the project and not from the element, hence AddLoader. It is
    // added before Bind, so that the field knows its levels before a later loader sets the stored
    // one.
    AddLoader([this, access] {
        access->SetLevelCount(GetDocument().GetProject().GetPasswordLevelCount());
    });
    Bind(access, &CRegisterElement::m_access, Assign(&CRegisterElement::m_access));
    // The field is bound, but the box around it is what gets enabled, so title and content go grey
    // together.
    EnableWhen(AddRow({}, Boxed("&Key Level", access)), &CRegisterElement::IsSettable);
}

} // namespace pelmo
