/*
 * Builds the pane for a lamp element in three columns: its place and size, the bit it is bound to,
 * and its shape and logic.
 */
#include "ui/pages/light_property_dlg.h"

#include "core/model/edit/light_rules.h"

namespace pelmo {

CLightPropertyDlg::CLightPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ElementPane(document, "Light Property", parent)
{
    AddCoordinates();
    AddGroup("Speciality");
    AddCheck("&Double", IsDoubleLight, ChangeLightDouble);

    AddColumn();
    AddGroup("Coil");
    // Bits are the one width on offer. The binding is simply assigned, whereas the text and
    // register panes pass theirs to ChangeBinding.
    AddBinding({.widths = {ElementWidth::Bit}, .warnOfModelSpecificGroups = true},
               Assign(&CLightElement::m_binding));
    AddStationId();

    AddColumn();
    AddGroup("Show");
    AddChoice<LampShape>(
        "&Shape:", {{LampShape::Round, "Rotundity"}, {LampShape::Square, "Squareness"}},
        &CLightElement::GetShape, &CLightElement::SetShape);
    AddChoice<LampLogic>(
        "&Logic:",
        {{LampLogic::Positive, "Positive Logic"}, {LampLogic::Negative, "Negative Logic"}},
        &CLightElement::GetLogic, &CLightElement::SetLogic);
}

} // namespace pelmo
