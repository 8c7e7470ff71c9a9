/*
 * Creates new elements for the placing tools and adds elements to a screen's list. PlaceElement
 * builds an element with its tool's defaults, positions it, binds it to a device address and hands
 * it to AppendElement. Pasting also goes through AppendElement, so number, key and selection are
 * settled in one place. The end of the list is the top of the screen.
 */
#include "core/model/edit/placement.h"

#include "core/model/edit/binding.h"
#include "core/model/edit/dynamic_text_rules.h"
#include "core/model/edit/element_bounds.h"
#include "core/model/edit/element_numbers.h"
#include "core/model/edit/free_keys.h"
#include "core/model/edit/register_rules.h"
#include "core/model/edit/selection.h"
#include "core/model/element/bitmap_element.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr int kMaxGraphs = 10;

template <class Element>
ElementRef AtSize(Element element, Size size)
{
    element.SetSize(size);
    return element;
}

template <class Element>
ElementRef AtNaturalSize(const Element& element)
{
    return AtSize(element, element.GetNaturalSize());
}

ElementRef NewFunctionKey()
{
    CFunctionKeyElement key;
    key.SetKey(PanelKeyCode::Left);
    key.m_function.numberFormat = NumberFormat::Unsigned;
    return AtNaturalSize(key);
}

ElementRef NewStaticText()
{
    CTextElement text(false);
    text.SetText("TEXT");
    return AtNaturalSize(text);
}

ElementRef NewDynamicText()
{
    CTextElement text(true);
    // The width is set here because BindToDevice later looks for the first address of just this
    // width.
    text.m_binding.width = ElementWidth::Bit;
    text.m_items = {{"DYNAMIC TEXT", 0}};
    text.SetNumberFormat(NumberFormat::Unsigned);
    return AtNaturalSize(text);
}

ElementRef NewBitmap(const Picture& picture)
{
    CBitmapElement bitmap;
    bitmap.m_picture = picture;
    return AtSize(bitmap, picture.GetSize());
}

ElementRef NewElement(const ElementTool& tool)
{
    switch (tool.kind) {
    case ElementKind::FunctionKey:
        return NewFunctionKey();
    case ElementKind::Light:
        return AtNaturalSize(CLightElement());
    case ElementKind::Register:
        return AtNaturalSize(CRegisterElement());
    case ElementKind::StaticText:
        return NewStaticText();
    case ElementKind::DynamicText:
        return NewDynamicText();
    case ElementKind::Histogram:
        return AtSize(CChartElement(false), {16, 48});
    case ElementKind::Graph:
        return AtSize(CChartElement(true), {56, 48});
    // Bitmap leaves the switch, so that the function returns a value on every path.
    case ElementKind::Bitmap:
        break;
    }
    return NewBitmap(tool.picture);
}

void BindToDevice(ElementRef& element, const Project& project)
{
    DeviceBinding* binding = element->GetMutableBinding();
    // An element without a binding gets no station or preset either.
    if (!binding)
        return;
    *binding = FirstBinding(project.GetAddressList(), binding->width);
    element->SetStationId(project.m_defaultStationId);
    // The binding must be in place by now, as the preset is looked up by it.
    if (auto* text = element.As<CTextElement>())
        ApplyTextPreset(*text, project.m_device);
    else if (auto* field = element.As<CRegisterElement>())
        ApplyPresetRegister(*field, project.m_device);
}

} // namespace

bool HasRoomFor(ElementKind kind, const ElementList& elements)
{
    const auto count = std::ranges::count(elements, kind, &CScreenElement::GetKind);
    // There is room for one function key per panel key, so each can have its own.
    if (kind == ElementKind::FunctionKey)
        return count < kPanelKeyCount;
    return kind != ElementKind::Graph || count < kMaxGraphs;
}

Rect PlacementRect(const ElementTool& tool, Point point)
{
    // Builds an element just to measure it, so the rectangle has the size that PlaceElement starts
    // from. A preset can still change that size afterwards.
    const Size size = NewElement(tool)->GetSize();
    const auto [x, y] = KeepOnPanel(point, size);
    return {x, y, x + size.width, y + size.height};
}

// Does not ask HasRoomFor; that is up to the caller.
void PlaceElement(ElementList& elements, const ElementTool& tool, Point point,
                  const Project& project)
{
    ElementRef element = NewElement(tool);
    // Positioned before binding: if a register's preset makes it larger, the refit pulls it back
    // from this position.
    element->SetPosition(KeepOnPanel(point, element->GetSize()));
    BindToDevice(element, project);
    DeselectAll(elements);
    AppendElement(elements, std::move(element), project);
}

// Leaves the other elements selected, so that several can be appended as one selection. Callers
// that want only the new ones selected call DeselectAll first.
void AppendElement(ElementList& elements, ElementRef element, const Project& project)
{
    element->m_selected = true;
    // Chosen before the element joins the list; otherwise the number that a pasted element brings
    // along would count as taken.
    element->m_number = LowestFreeNumber(elements, element->GetKind());
    if (auto* key = element.As<CFunctionKeyElement>())
        TakeFreeKey(*key, elements, project);
    // The key pointer above refers to the element, so the move has to come last.
    elements.push_back(std::move(element));
}

} // namespace pelmo
