/*
 * Builds the pane for a function key element: its place, its look, the key it stands for and what
 * that key does. Hide governs the other look checks, and the list of keys is made again at each
 * load.
 */
#include "ui/pages/function_key_property_dlg.h"

#include "core/model/edit/free_keys.h"
#include "core/model/edit/key_look.h"
#include "ui/widgets/key_function_field.h"

namespace pelmo {

using Key = CFunctionKeyElement;

CFunctionKeyPropertyDlg::CFunctionKeyPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ElementPane(document, "Function Key Property", parent)
{
    AddCoordinates();
    AddGroup("Speciality");
    AddLook();

    AddWideColumn();
    AddGroup("Function Key");
    AddKeyList();
    AddFunction();
}

void CFunctionKeyPropertyDlg::AddLook()
{
    const auto addUnlessHidden = [this](const QString& text, auto get, auto set) {
        // A hidden key shows these checks as off and disabled, whatever it stores: one that is
        // both hidden and double has "Double" unchecked.
        const auto shows = [get](const Key& key) { return !key.IsHide() && (key.*get)(); };
        EnableWhen(AddCheck(text, shows, set), std::not_fn(&Key::IsHide));
    };
    addUnlessHidden("Hand", &Key::IsHand, ChangeKeyHand);
    addUnlessHidden("&Double", &Key::IsDouble, ChangeKeyDouble);
    addUnlessHidden("&Reverse", &Key::IsReverse, &Key::SetReverse);
    // Hide stays enabled at all times, or a hidden key could not be brought back from this pane.
    AddCheck("Hide", &Key::IsHide, ChangeKeyHide);
}

void CFunctionKeyPropertyDlg::AddKeyList()
{
    auto* list = AddRow("&KEY:", new ChoiceCombo<PanelKeyCode>("key", {}));
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    OnLoad([this, list](const Key& key) {
        const CRZ42TextDoc& document = GetDocument();
        // The free keys depend on the other elements and the project, so a list made once in the
        // constructor would go stale.
        list->SetChoices(
            KeyChoices(FreeFunctionKeys(key, document.GetCurElements(), document.GetProject())));
        // A file may give two elements one key. It is then shown, but not offered.
        list->setPlaceholderText(KeyChoices({key.GetKey()}).front().text);
    });
    Bind(list, &Key::GetKey, &Key::SetKey);
}

void CFunctionKeyPropertyDlg::AddFunction()
{
    const auto get = [](const Key& key) {
        return KeySettings{KeyOwner::FunctionKey, key.m_function, key.GetStationId()};
    };
    // Function and station ID change in one edit. The owner is not written back, as it is fixed
    // for this pane.
    const auto set = [](Key& key, const KeySettings& settings) {
        key.m_function = settings.function;
        key.SetStationId(settings.stationId);
    };
    Bind(AddRow({}, new KeyFunctionField(KeyOwner::FunctionKey, GetDocument().GetProject())), get,
         set);
}

} // namespace pelmo
