/*
 * Declares the pane for lamp elements, which its constructor sets up completely.
 */
#pragma once

#include "core/model/element/light_element.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

class CLightPropertyDlg : public ElementPane<CLightElement>
{
public:
    CLightPropertyDlg(CRZ42TextDoc& document, QWidget* parent);
};

} // namespace pelmo
