/*
 * Declares the pane for static text, which its constructor sets up completely.
 */
#pragma once

#include "core/model/element/text_element.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

class CTextPropertyDlg : public ElementPane<CTextElement>
{
public:
    CTextPropertyDlg(CRZ42TextDoc& document, QWidget* parent);
};

} // namespace pelmo
