/*
 * Declares the pane for dynamic text, with private helpers for its value list and the canvas
 * preview.
 */
#pragma once

#include "core/model/element/text_element.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

class CDynamicTextPropertyDlg : public ElementPane<CTextElement>
{
public:
    CDynamicTextPropertyDlg(CRZ42TextDoc& document, QWidget* parent);

private:
    void AddValueList();
    void ShowOnCanvas(std::size_t row);
};

} // namespace pelmo
