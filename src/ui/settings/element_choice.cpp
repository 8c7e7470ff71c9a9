#include "ui/settings/element_choice.h"

#include "core/model/document.h"
#include "ui/widgets/binding_picker.h"

namespace pelmo {

void MarkModifiedOnElementChoice(QWidget& dialog, CRZ42TextDoc& document)
{
    for (const BindingPicker* picker : dialog.findChildren<BindingPicker*>()) {
        QObject::connect(picker, &BindingPicker::ElementChosen,
                         [&document] { document.SetModified(); });
    }
}

} // namespace pelmo
