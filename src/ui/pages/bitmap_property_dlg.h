#pragma once

#include "core/model/element/bitmap_element.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

class CBitmapPropertyDlg : public ElementPane<CBitmapElement>
{
public:
    CBitmapPropertyDlg(CRZ42TextDoc& document, QWidget* parent);
};

} // namespace pelmo
