/*
 * Keeps a text element's contents within one panel line and its size in step with them. The limit
 * depends on the double size flag, so that flag is set before any text is cut or measured.
 */
#include "core/model/edit/text_rules.h"

#include "core/model/edit/element_bounds.h"
#include "core/support/gbk.h"

namespace pelmo {

namespace {

/// True when a text had to be cut.
bool CutTexts(CTextElement& element)
{
    const CTextElement before = element;
    element.SetText(std::string(GbkPrefix(element.GetText(), MaxTextBytes(element))));
    // Only the size of the prefix is used, so each item is shortened in place.
    for (DynamicTextItem& item : element.m_items)
        item.content.resize(GbkPrefix(item.content, MaxTextBytes(element)).size());
    return element != before;
}

} // namespace

std::size_t MaxTextBytes(const CTextElement& element)
{
    return kPanelWidth / TextSize(1, element.IsDoubleSize()).width;
}

void FitWidthToText(CTextElement& element)
{
    Resize(element, {element.GetNaturalSize().width, element.GetSize().height});
}

void ChangeStaticText(CTextElement& element, std::string_view text)
{
    element.SetText(std::string(GbkPrefix(text, MaxTextBytes(element))));
    FitWidthToText(element);
}

void ChangeTextDouble(CTextElement& element, bool doubleSize)
{
    if (doubleSize == element.IsDoubleSize())
        return;
    const Size size = element.GetSize();
    element.SetDoubleSize(doubleSize);
    if (!doubleSize)
        return element.SetSize({size.width / 2, size.height / 2});
    // A box of 40 by 16 becomes 80 by 32. Once a text has been cut, twice the old width no longer
    // matches it, so the natural width is taken instead.
    const int width = CutTexts(element) ? element.GetNaturalSize().width : size.width * 2;
    Resize(element, {width, size.height * 2});
}

} // namespace pelmo
